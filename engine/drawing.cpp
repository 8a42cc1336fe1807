/*
 * Moves cards from the stockpile to a seat's hand and handles what follows when a red three turns
 * up or the stockpile runs out. The draws all go through drawOneCard, which shows the card, lays
 * out a red three and calls itself for the replacement. deck.stockCount and turn.lastStockRedThree
 * tell the callers whether another card may be drawn. The remaining functions show the notices for
 * the last card, and decide whether the hand ends because the human has nothing more to meld or
 * cannot take the pile.
 */
#include "engine/drawing.h"

#include "computer/meld_planner.h"
#include "computer/pile_decision.h"
#include "engine/discarding.h"
#include "engine/laying_red_threes.h"
#include "engine/pile_counters.h"
#include "engine/pile_taking.h"
#include "engine/rule_text.h"
#include "model/hands.h"
#include "model/pile_facts.h"
#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "sound/sound_events.h"
#include "table/card_movement.h"
#include "table/hand_display.h"
#include "table/sprites.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

void showHumanDraw(GameState& g, Port& port, int slot, CardCode code) {
    const int sprite = cardSpriteIndex(g, code);
    port.moveSprite(sprite, g.layout.stockpile.left, g.layout.stockpile.top);
    port.showSprite(sprite, true);
    const Point place = handPosition(g, port, slot, kSlotResizing);
    moveCard(g, port, sprite, place.left, place.top, humanMoveSteps(g.settings.cardSpeed));
    logMove(g, sprite, g.playerCount, slot, kPlaceStockpile, 0, g.input.pickedCardLeft,
            g.input.pickedCardTop);
    giveDisplayPosition(g, slot);
    // The new place in the fan gets its key's label (a red three's replacement included).
    showFKeyLabels(g, port);
}

// The record never tells which card a computer seat drew: a back flies, and is logged.
void showComputerDraw(GameState& g, Port& port, int seat, int slot) {
    const int back = secondStockpileSprite(g);
    port.moveSprite(back, g.layout.stockpile.left, g.layout.stockpile.top);
    port.showSprite(back, true);
    const Point to = handPoint(g, seat);
    moveCard(g, port, back, to.left, to.top, computerMoveSteps(g.settings.cardSpeed));
    // The back served only for the flight; the redraw below shows the seat's larger hand.
    port.showSprite(back, false);
    logMove(g, back, seat, slot, kPlaceStockpile, 0, 0, 0);
    redrawTable(g, port, kRedrawBacks, seat);
}

// Steps 1 to 5 of a draw: the card, its display, and a red three's replacement.
void drawOneCard(GameState& g, Port& port, int seat) {
    // stockCount is both the number of cards left and the position of the next one: at 12 the card
    // comes from deckArray[12] and 11 remain. The last-card notice must come before the draw, as
    // it tests for a count of exactly 1.
    Deck& d = g.deck;
    if (d.stockCount < 1) return;
    if (d.stockCount == 1) lastStockCardNotice(g, port, seat);
    const CardCode code = d.deckArray[d.stockCount];
    const int slot = addToHand(g, seat, code);
    --d.stockCount;
    updatePileCounters(g, port);
    g.teams.pileTakes[teamOf(seat)] = 0;
    if (playsByHand(g, seat))
        showHumanDraw(g, port, slot, code);
    else
        showComputerDraw(g, port, seat, slot);
    if (d.stockCount == 0) port.showSprite(stockpileSprite(g), false);

    // The replacement may be a red three too, so the call repeats until another card comes or the
    // stockpile is empty. With red threes at positions 2 and 1, both are laid out, nothing
    // replaces the second, and lastStockRedThree is set.
    if (!isRedThree(code)) return;
    layDownRedThrees(g, port, seat);
    if (d.stockCount > 0) {
        drawOneCard(g, port, seat);
    } else {
        g.turn.lastStockRedThree = kTrue;
        lastStockRedThreeNotice(g, port, seat);
    }
}

std::string nameOf(const GameState& g, int seat) {
    return g.playerNames(1, seat);
}

}  // namespace

void drawFromStockpile(GameState& g, Port& port, int seat) {
    drawOneCard(g, port, seat);
    // Judged after the first card, whose red-three replacements may have used up the stockpile.
    // Setting cardsDrawnThisTurn below keeps a further call in the same turn to one card.
    const bool secondCard = g.settings.drawTwo != 0 && g.deck.stockCount > 0 &&
                            g.turn.cardsDrawnThisTurn == 0 && g.turn.lastStockRedThree == kFalse;
    if (!secondCard) return;
    g.turn.cardsDrawnThisTurn = 1;
    drawOneCard(g, port, seat);
}

// Leaves cardsDrawnThisTurn alone, so a replacement does not use up the second card of the
// draw-two rule.
void drawReplacementCard(GameState& g, Port& port, int seat) {
    drawOneCard(g, port, seat);
}

void replaceRedThreesAtTurnStart(GameState& g, Port& port, int seat) {
    // A red three drawn inside the loop is replaced by drawOneCard itself and never added to this
    // count. With two owed and one stockpile card left, one is drawn and the count stays at 1.
    g.turn.redThreesToReplace += layDownRedThrees(g, port, seat);
    while (g.turn.redThreesToReplace > 0 && g.deck.stockCount > 0 &&
           g.turn.lastStockRedThree == kFalse) {
        --g.turn.redThreesToReplace;
        drawOneCard(g, port, seat);
    }
}

void lastStockCardNotice(GameState& g, Port& port, int seat) {
    // A red three as the last card gets no notice here, because lastStockRedThreeNotice speaks for
    // it once it is drawn.
    if (g.deck.stockCount != 1 || isRedThree(g.deck.deckArray[1])) return;
    const int next = nextSeat(seat, g.playerCount);
    if (isHuman(g, next)) {
        port.showMessage(
            joinLines({"This is the last", "  card of the Stockpile.",
                       "   You (and each subsequent", "   player) have the opportunity",
                       "     to take the last Upcard", "        card to meld.",
                       "           Play stops when a Stockpile", "          card is needed."}));
    } else {
        port.showMessage(
            joinLines({"This is the last", "  card of the Stockpile.",
                       nameOf(g, next) + " (and each subsequent", "   player) has the opportunity",
                       "     to take the last Upcard", "        card to meld.",
                       "           Play stops when a Stockpile", "          card is needed."}));
    }
    if (!playsByHand(g, seat)) port.showSprite(stockpileSprite(g), false);
}

bool lastRedThreeLetsSeatMeld(const GameState& g) {
    return g.settings.red3LastCardMeldOut != 0;
}

void lastStockRedThreeNotice(GameState& g, Port& port, int seat) {
    // Only the wording depends on the setting here; ending the hand or letting the seat meld is
    // left to the callers.
    const bool meldOut = lastRedThreeLetsSeatMeld(g);
    if (isHuman(g, seat)) {
        if (meldOut) {
            port.showMessage(
                joinLines({"The last card from", " the Stockpile is a red 3,", "   so you may make",
                           "     all melds possible ", "    (without discarding).",
                           "        Then the game ends."}));
        } else {
            port.showMessage(joinLines(
                {"The last card from the Stockpile", " is a red 3, so there is no replacement ",
                 " card for the Red 3.   You have chosen ", "      that you finish immediately  ",
                 "      without the chance to meld cards."}));
        }
        return;
    }
    const std::string name = nameOf(g, seat);
    if (meldOut) {
        port.showMessage(
            joinLines({"The last card from the", "  Stockpile is a red 3, and you have",
                       "  chosen that " + name + " may make all", "    melds possible (and does",
                       "     not have to discard).", "      Then the game ends."}));
    } else {
        port.showMessage(joinLines({"The last card from the Stockpile",
                                    " is a red 3, so there is no replacement ",
                                    " card for the Red 3.   You have chosen ",
                                    "     that " + name + " finishes immediately  ",
                                    "     without the chance to meld cards."}));
    }
}

namespace {

// Runs the computer's planner on the human's seat and looks only at the plan text: an empty plan
// means nothing more to meld. The three numbers are required by the call and ignored.
bool humanHasMoreToMeld(GameState& g, Port& port) {
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string plan;
    planMelds(g, port, g.playerCount, cardsLeft, discardSlot, discardValue, plan);
    return !plan.empty();
}

}  // namespace

// False means the human plays on. Incomplete melds are raised only once the planner finds nothing
// more, so the recall question does not interrupt a human who can still meld.
bool humanMeldingAfterLastRedThreeDone(GameState& g, Port& port) {
    if (humanHasMoreToMeld(g, port)) return false;
    // A meld this turn left short must not be scored as a meld: the human recalls it (or
    // goes on to mend it), and the recalled cards may still meld some other way.
    if (!resolveIncompleteMelds(g, port) || humanHasMoreToMeld(g, port)) return false;
    port.showMessage(joinLines(
        {"This is the end", " of the game, as you", "    have completed", "     your melds."}));
    return true;
}

bool humanEmptyStockpileEndsHand(GameState& g, Port& port) {
    const int human = g.playerCount;
    // The pile is judged for the human as it lies now, after the red threes were replaced.
    computePileFrozen(g, human);
    PilePlan plan;
    // Any one of the three findings is enough to end the hand. The pair is asked for only when
    // naturalPairNeeded says so, and counts natural cards of the upcard's rank in the hand.
    const bool noPlan = pilePlannerVerdict(g, port, human, plan) != PileTakeVerdict::allowed;
    const bool noPair = naturalPairNeeded(g) &&
                        naturalsOfRank(g, human, cardRank(g, g.deck.discardTop)) < kNaturalPair;
    // The take's other refusals: with nothing to draw instead, the human could never move.
    const bool refused = g.turn.blackThreeOnPile == kTrue ||
                         checkFilledRidavezOnPickup(g, human) != kTrue || !pileFitsHand(g, human);
    if (!noPlan && !noPair && !refused) return false;
    port.showMessage(joinLines({"This is the end", "  of the game, as", "    you cannot pick up",
                                "    the Discard pile"}));
    return true;
}

void showCardUnderUpcard(GameState& g, Port& port) {
    const Deck& d = g.deck;
    // Called while discardTop still points at the upcard. With a deckSize of 108, a discardTop of
    // 108 means nothing lies beneath and the call does nothing; at 107 the card at 108 is shown.
    if (d.discardTop > d.deckSize - 1) return;
    port.showSprite(cardSpriteIndex(g, d.deckArray[d.discardTop + 1]), true);
}

void refuseDrawPhasePick(GameState& g, Port& port, int sprite) {
    port.moveSprite(sprite, g.input.pickedCardLeft, g.input.pickedCardTop);
    sortHand(g, port);
    playSoundFor(g, port, SoundEvent::drawFirst);
    port.showMessage(
        joinLines({" Can I point out that you", "   have to pick a card from",
                   "    the Stockpile or", "      the Discard Pile", "       first?"}));
}

}  // namespace ridavez
