/*
 * Decides whether a seat may take the discard pile, moves the pile into its hand, and checks what
 * the human owes for taking it. tryTakeDiscardPile has to come before takeDiscardPile, because it
 * compares the hand with the pile while the two are still apart and leaves its count in g.turn.
 * takeDiscardPile adds the upcard's identity and the hand's size, and checkPileObligations later
 * measures the hand and the melds against these notes. The human is told why something is refused,
 * while a computer seat is refused silently.
 */
#include "engine/pile_taking.h"

#include "computer/hand_evaluation.h"
#include "computer/pile_decision.h"
#include "engine/drawing.h"
#include "engine/laying_red_threes.h"
#include "engine/melding.h"
#include "engine/pile_counters.h"
#include "engine/rule_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/pile_facts.h"
#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "sound/sound_events.h"
#include "table/card_movement.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/sprites.h"
#include "table/status_labels.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

// The human's take is forgiven only for a small hand; at most this many cards after it.
constexpr int kSmallHandAfterTake = 5;
// With two cards, melding the upcard leaves one, and discarding that one would mean going out,
// which a stuck player may not do.
constexpr int kStuckHandCards = 2;
// The two naturals owed from the hand and the upcard itself.
constexpr int kPairAndUpcard = 3;

void refuseBlackThree(GameState& g, Port& port) {
    playSoundFor(g, port, SoundEvent::blackThreeRefused);
    port.showMessage(joinLines({"I am sorry,", "  but you cannot", "    pick up the black 3",
                                "      in the discard pile."}));
}

void refuseWithoutPair(GameState& g, Port& port) {
    playSoundFor(g, port, SoundEvent::frozenPileRefused);
    // A frozen pile is named as the reason even when the settings ask for a pair as well.
    if (g.turn.pileFrozen == kTrue) {
        port.showMessage(joinLines({"I am sorry,", "  the Discard Pile is", "  FROZEN.",
                                    "   So, you cannot pick", "      it up without 2 natural",
                                    "          cards to make a meld."}));
    } else {
        port.showMessage(joinLines({"I am sorry,", "  in the settings you have",
                                    "  chosen that you always need ", "   2 natural cards ",
                                    "          to pick up the Discard Pile."}));
    }
}

void refuseExactSeven(GameState& g, Port& port) {
    port.showMessage(joinLines(
        {"Sorry, you have chosen that each", "Ridavez has to be exactly 7 cards.",
         "  You must meld 2 cards of the",
         "  Upcard value (" + std::to_string(cardRank(g, g.deck.discardTop)) + ") and the upcard,",
         "     and conform to the 7 card ridavez rule,",
         "     I don't think you can do this legally."}));
}

void refuseUnmeldableUpcard(GameState& g, Port& port) {
    playSoundFor(g, port, SoundEvent::pileRefused);
    port.showMessage(joinLines({"I can see that you", " want to pick up",
                                "   this card, but you can", "     only pick it up if you",
                                "     can meld it, and sadly", "          you cannot meld it."}));
}

void refuseFirstMeldShort(GameState& g, Port& port, int target) {
    playSoundFor(g, port, SoundEvent::firstMeldPickupRefused);
    port.showMessage(joinLines(
        {"You cannot pick up", " the Discard Card until", "   you can make your first melds",
         "     worth " + optionalDigits(target) + " points or more.",
         "       Unfortunately this card does", "       not help you do this."}));
}

// Rules 4 and 5, the pile planner's, for the human.
bool humanPlannerAllows(GameState& g, Port& port, int seat) {
    // Filled by the planner but not used afterwards; only the verdict counts here.
    PilePlan plan;
    switch (pilePlannerVerdict(g, port, seat, plan)) {
        case PileTakeVerdict::allowed:
            // Mode 2 marks a first meld begun by taking the pile, where humanFirstMeldPreCheck
            // sets 1 for one begun from the hand.
            if (g.teams.teamHasMelded[teamOf(seat)] == 0) g.turn.firstMeldMode = 2;
            return true;
        case PileTakeVerdict::cannotMeldUpcard:
            refuseUnmeldableUpcard(g, port);
            return false;
        case PileTakeVerdict::firstMeldShort:
            refuseFirstMeldShort(g, port, g.teams.firstMeldTarget[teamOf(seat)]);
            return false;
    }
    // Each verdict listed above returns by itself, so any other value ends here as a refusal.
    return false;
}

// The human's card flies to its own place in the fan and gets a display position. A computer
// seat's card flies to one common point and is then hidden. The card must be in its slot already,
// since that slot gives the human's target and is logged for both.
void moveTakenCard(GameState& g, Port& port, int seat, int slot, int position, int sprite) {
    if (playsByHand(g, seat)) {
        const Point place = handPosition(g, port, slot, kSlotResizing);
        moveCard(g, port, sprite, place.left, place.top, humanMoveSteps(g.settings.cardSpeed));
        logMove(g, sprite, seat, slot, kPlaceDiscardPile, position, g.input.pickedCardLeft,
                g.input.pickedCardTop);
        giveDisplayPosition(g, slot);
        return;
    }
    const Point to = handPoint(g, seat);
    moveCard(g, port, sprite, to.left, to.top, computerMoveSteps(g.settings.cardSpeed));
    port.showSprite(sprite, false);
    logMove(g, sprite, seat, slot, kPlaceDiscardPile, position, 0, 0);
}

// Gives 0 when the seat does not hold the card, which checkPileObligations reads as the upcard
// having been melded.
int slotOfCard(const GameState& g, int seat, CardCode code) {
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, seat, slot) && handCode(g, seat, slot) == code) return slot;
    }
    return 0;
}

// The meld of this turn that holds the upcard, 0 when none does.
int meldOfThisTurnHolding(const GameState& g, CardCode code) {
    // Without this the loop would start at meld 0, which does not exist.
    if (g.turn.firstMeldThisTurn == 0) return 0;
    // Older melds are not searched, so an upcard that joined one of them gives 0 and the wild card
    // test in checkPileObligations does not apply.
    for (int meld = g.turn.firstMeldThisTurn; meld <= g.meldCount; ++meld) {
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld])) {
            if (entry.ownCode() == code) return meld;
        }
    }
    return 0;
}

std::string upcardText(CardCode code) {
    return rankAndSuitText(rankOf(code), suitOf(code));
}

bool goingOutBarred(const GameState& g) {
    // Where the partner must be asked, the permission has to equal kFalse to bar the player; it is
    // not enough that it differs from kTrue.
    return g.turn.goOutBarredThisTurn == kTrue ||
           (g.settings.mustAskPartner != 0 && g.turn.mayGoOutThisTurn == kFalse);
}

// The human cannot go out, took the pile into a small hand and is stuck with the upcard.
// Cards laid since the pile was taken and taken back again do not count as melded: the hand
// has not shrunk, and holding that against the player would leave no legal move.
bool stuckWithUpcard(GameState& g, int human, int upcardSlot) {
    if (!goingOutBarred(g)) return false;
    // The stored count dates from before the upcard was laid. With 4 cards after the take, laying
    // the upcard and taking it back gives 4 again and the player may still be forgiven, while 3
    // means a card has stayed on the table.
    const bool meldedSinceTake = handCount(g, human) < g.turn.handCountAfterPileTake;
    if (g.turn.handCountAfterPileTake >= kSmallHandAfterTake || meldedSinceTake) return false;
    // Stuck in one of two ways: the hand is too small to meld the upcard and still keep a card
    // after the discard, or no meld can be found for it.
    return handCount(g, human) <= kStuckHandCards ||
           findMeldForCard(g, human, upcardSlot, teamOf(human)) == 0;
}

void forgiveUnmeldedUpcard(GameState& g, Port& port) {
    // The three duties are dropped together; one left standing could make checkPileObligations
    // refuse at its next call.
    g.turn.pickedUpUpcard = 0;
    g.turn.pileNeedsWild = 0;
    g.turn.pileRankCount = 0;
    port.showMessage(joinLines(
        {"You have not got permission", " to go out, and you are stuck",
         "   with not being able to meld", "     the Upcard.   I will be kind to",
         "       you and let you not meld it.", "", "          ... but don't do it again!"}));
}

}  // namespace

bool tryTakeDiscardPile(GameState& g, Port& port, int seat) {
    const bool human = playsByHand(g, seat);
    // The flag is lowered only for a computer seat. For the human it stays up, so another try is
    // refused in the same way.
    if (g.turn.blackThreeOnPile == kTrue) {
        if (human)
            refuseBlackThree(g, port);
        else
            g.turn.blackThreeOnPile = kFalse;
        return false;
    }
    const int upcardRank = cardRank(g, g.deck.discardTop);
    if (naturalPairNeeded(g)) {
        // Only naturals held in the hand count; neither the upcard nor a wild card can replace one
        // of the pair.
        if (naturalsOfRank(g, seat, upcardRank) < kNaturalPair) {
            if (human) refuseWithoutPair(g, port);
            return false;
        }
    }
    if (checkFilledRidavezOnPickup(g, seat) != kTrue) {
        if (human) refuseExactSeven(g, port);
        return false;
    }
    // The planner's rules and the count below concern the human only, so a computer seat is
    // allowed at this point.
    if (!human) return true;
    if (!humanPlannerAllows(g, port, seat)) return false;
    // Counts the rank in hand and pile before they are joined, so that checkPileObligations can
    // subtract what is still held. Two in the hand and two in the pile give 4. Where no pair is
    // needed, 0 switches that test off.
    g.turn.pileRankCount =
        naturalPairNeeded(g) ? naturalsOfRank(g, seat, upcardRank) + pileCardsOfRank(g, upcardRank)
                             : 0;
    return true;
}

void takeDiscardPile(GameState& g, Port& port, int seat) {
    Deck& d = g.deck;
    if (d.discardEmpty()) return;
    const int team = teamOf(seat);
    ++g.teams.pileTakes[team];
    // The other partnership's count starts again, so each count is a run of takes that the other
    // side has not interrupted.
    g.teams.pileTakes[1 - team] = 0;
    // Read before the loop, which moves discardTop on through the whole pile.
    const CardCode upcard = d.deckArray[d.discardTop];
    const bool human = playsByHand(g, seat);
    if (human) {
        g.turn.pickedUpUpcard = cardSpriteIndex(g, upcard);
        g.turn.upcardTakenCode = upcard;
    }
    // The pile lies in deckArray from discardTop to deckSize with the upcard first, so moving
    // discardTop up by one takes the top card off, and past deckSize the pile is empty.
    while (d.discardTop <= d.deckSize) {
        const int position = d.discardTop;
        const CardCode code = d.deckArray[position];
        // Moved on before the counters and the card beneath are drawn, so both already show the
        // pile without the card about to fly.
        ++d.discardTop;
        updatePileCounters(g, port);
        showCardUnderUpcard(g, port);
        noteKnownCard(g, seat, rankOf(code), suitOf(code), kNoteAdd);
        const int slot = addToHand(g, seat, code);
        moveTakenCard(g, port, seat, slot, position, cardSpriteIndex(g, code));
    }
    d.discardTop = d.deckSize + 1;
    updatePileCounters(g, port);
    // Done before the hand is counted below, so red threes that go to the table are not taken for
    // cards held.
    layDownRedThrees(g, port, seat);
    if (!human) {
        redrawTable(g, port, kRedrawBacks, seat);
        return;
    }
    redrawTable(g, port, kRedrawHumanHand);
    // Must stay ahead of layTakenUpcard: stuckWithUpcard compares later hands with the count that
    // still includes the upcard.
    g.turn.handCountAfterPileTake = handCount(g, seat);
    setCentreMessage(g, port, kMeldOrDiscard);
    // Looked up only now, as the slot is 0 if the upcard is no longer in the hand, and then there
    // is nothing to lay.
    const int upcardSlot = slotOfCard(g, seat, upcard);
    if (upcardSlot != 0) layTakenUpcard(g, port, upcardSlot);
}

bool humanPickUpDiscardPile(GameState& g, Port& port) {
    const int human = g.playerCount;
    if (!tryTakeDiscardPile(g, port, human)) {
        // The dragged card jumps back to where it was picked up. An empty pile has no top card
        // whose sprite could be moved.
        if (!g.deck.discardEmpty()) {
            port.moveSprite(cardSpriteIndex(g, g.deck.deckArray[g.deck.discardTop]),
                            g.input.pickedCardLeft, g.input.pickedCardTop);
        }
        return false;
    }
    takeDiscardPile(g, port, human);
    return true;
}

// Checks three duties in turn and stops at the first one unmet: the upcard is melded, a needed
// wild card lies with it, and a required pair went down too. Gives true when nothing is owed.
bool checkPileObligations(GameState& g, Port& port) {
    const int human = g.playerCount;
    const CardCode upcard = g.turn.upcardTakenCode;
    if (g.turn.pickedUpUpcard != 0) {
        const int upcardSlot = slotOfCard(g, human, upcard);
        // pickedUpUpcard stays set after the upcard has been melded, so it is the card's absence
        // from the hand that shows the duty is done.
        if (upcardSlot != 0) {
            if (stuckWithUpcard(g, human, upcardSlot)) {
                forgiveUnmeldedUpcard(g, port);
                // The other duties were cleared along with this one, so there is nothing further
                // to check.
                return true;
            }
            playSoundFor(g, port, SoundEvent::upcardNotMelded);
            port.showMessage(
                joinLines({"You have not melded", " the card that you", "   picked up from the",
                           "    discard pile (" + upcardText(upcard) + ").", "       You must meld",
                           "          this card."}));
            return false;
        }
    }
    if (g.turn.pileNeedsWild != 0) {
        const int meld = meldOfThisTurnHolding(g, upcard);
        // The wild card must be in the same meld as the upcard; one laid on another meld does not
        // count.
        if (meld != 0 && wildCount(g, meld) == 0) {
            playSoundFor(g, port, SoundEvent::wildNotMelded);
            port.showMessage(
                joinLines({"You have not melded the wild", " card that you needed to meld",
                           "    from your hand in order to", "    pick up the top card of the",
                           "     discard pile (" + upcardText(upcard) + ").", "",
                           "     You must add a wild", "        card to this meld."}));
            return false;
        }
    }
    if (g.turn.pileRankCount > 0) {
        // Whatever is missing from the earlier count has gone to the table. With 4 counted at the
        // take and 2 still held, only 2 were melded, one fewer than the pair and the upcard, so
        // the check refuses; with 1 held it passes.
        const int melded = g.turn.pileRankCount - naturalsOfRank(g, human, rankOf(upcard));
        if (melded < kPairAndUpcard) {
            const std::string rank = rankName(rankOf(upcard));
            if (g.turn.pileFrozen == kTrue) {
                port.showMessage(joinLines(
                    {"Sorry!", "", " To pick up the frozen Discard", "   Pile you need to meld two",
                     "     natural cards from your hand", "      of the same value as the",
                     "      upcard (which was " + rank + ")."}));
            } else {
                port.showMessage(joinLines(
                    {"Sorry!  Your rules are that ", " to pick up the Discard Pile",
                     "   you need to meld two", "     natural cards from your hand",
                     "      of the same value as the", "      upcard (which was " + rank + ")."}));
            }
            return false;
        }
    }
    return true;
}

}  // namespace ridavez
