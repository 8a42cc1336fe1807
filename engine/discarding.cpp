/*
 * Puts a card from a seat's hand on the discard pile and, for the human, decides whether that
 * discard or an emptied hand may end the turn. discardCard makes the move for any seat; the
 * human's drop enters through humanDiscard, which reaches it only after the meld, going-out and
 * pile tests pass. The human's seat number is g.playerCount. The tests share g.turn, where
 * firstMeldThisTurn is the number of the earliest meld begun this turn, or 0. Their order matters,
 * because recalling an incomplete meld changes the hand and the points that later tests read.
 */
#include "engine/discarding.h"

#include <vector>

#include "engine/melding.h"
#include "engine/pile_counters.h"
#include "engine/pile_taking.h"
#include "engine/rule_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "sound/sound_events.h"
#include "table/card_movement.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/knock_button.h"
#include "table/meld_display.h"
#include "table/sprites.h"
#include "table/status_labels.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

// Values of turn.firstMeldMode under which the discard is held to the first-meld minimum; with any
// other value that test is skipped.
constexpr int kFirstMeldFromHand = 1;
constexpr int kFirstMeldWithPile = 2;
constexpr const char* kNoDiscardAfterLastRedThree =
    "The last card from the Stockpile was a red 3, so there is no discard: this card stays in "
    "your hand.   Have you finished melding?";
constexpr const char* kNoDiscardTitle = "Meld all you can, then the game ends";
// Yes takes the incomplete meld back and goes on with the discard; the title says so too.
constexpr const char* kIncompleteMeldQuestion =
    "You have made an incomplete meld.   You cannot discard until it is fixed.   Do you want "
    "to take it back into your hand and discard now?";
constexpr const char* kIncompleteMeldTitle = "say 'yes' to recall the meld and discard";

void showDiscardWithoutRidavezs(GameState& g, Port& port) {
    playSoundFor(g, port, SoundEvent::goingOutRefused);
    port.showMessage(joinLines({"This discard will leave you", " with no cards, but you",
                                "   have not got the correct", "    number of Ridavezs.", "",
                                "      You must keep a card", "         in your hand: take a card",
                                "         back from this turn's melds."}));
}

void showDiscardWithoutPermission(GameState& g, Port& port) {
    playSoundFor(g, port, SoundEvent::goingOutRefused);
    port.showMessage(joinLines(
        {"You cannot meld out now, as you", "     have not got your partner's permission.", "",
         "        Push the button before you", "         meld any cards in a round.", "",
         "            (you could be sneaky and do", "              it now, but you shouldn't)"}));
}

// Refuses only a first meld that was begun and is still short. With a target of 90, 60 points on
// the table refuse the discard, 90 let it pass, and so do 0, since nothing was melded.
bool firstMeldShortAtDiscard(GameState& g, Port& port) {
    const int mode = g.turn.firstMeldMode;
    if (mode != kFirstMeldFromHand && mode != kFirstMeldWithPile) return false;
    const int human = g.playerCount;
    const int target = g.teams.firstMeldTarget[teamOf(human)];
    const int points = teamTablePoints(g, human);
    if (points <= 0 || points >= target) return false;
    playSoundFor(g, port,
                 mode == kFirstMeldWithPile ? SoundEvent::firstMeldShortAfterPile
                                            : SoundEvent::firstMeldTooSmall);
    std::string text = "Sorry, you must meld a total of " + optionalDigits(target) +
                       " points on the first meld.  ";
    if (mode == kFirstMeldWithPile)
        text += "You must meld now because you picked up the Discard Card.   ";
    text += "You can do this, but you have only melded " + strNumber(points) + " points so far.";
    port.messageBox(text, "Keep going, then discard", MessageButtons::ok, MessageIcon::question);
    return true;
}

// Going out by discarding, or keeping cards after permission: false refuses the discard.
bool goingOutTestsPass(GameState& g, Port& port) {
    const int human = g.playerCount;
    // The dropped card still counts as held here, so a count of 1 means the discard would empty
    // the hand.
    const bool lastCard = handCount(g, human) == 1;
    if (lastCard) {
        if (teamRidavezStatus(g, human) < g.settings.ridavezsToGoOut + kRidavezStatusBase) {
            showDiscardWithoutRidavezs(g, port);
            return false;
        }
        const bool unasked = g.settings.mustAskPartner != 0 && g.turn.mayGoOutThisTurn == kFalse;
        const bool refused = g.turn.goOutBarredThisTurn == kTrue;
        if ((unasked || refused) && g.playerCount > 2) {
            showDiscardWithoutPermission(g, port);
            return false;
        }
        return true;
    }
    // Cards would remain after this discard although leave to go out was given. Yes cancels the
    // discard so that the human can go on melding; any other answer lets it through.
    if (g.turn.mayGoOutThisTurn == kTrue && g.playerCount > 2) {
        playSoundFor(g, port, SoundEvent::permissionNotUsed);
        const MessageAnswer answer = port.messageBox(
            "You asked and received permission to go out, but you have not melded out yet.   Do "
            "you want another try?",
            "Try again or you lose 100 points, mate", MessageButtons::yesNo, MessageIcon::question);
        if (answer == MessageAnswer::yes) return false;
    }
    return true;
}

// Each card returns to the slot that still carries its trace, or to the first empty slot when
// there is none. The record is cleared before the meld is deleted, while the number still stands
// for this meld.
void recallMeld(GameState& g, Port& port, int meld) {
    const int human = g.playerCount;
    for (const MeldEntry& entry : meldEntries(g.meldRecords[meld])) {
        const CardCode code = entry.ownCode();
        int slot = traceSlotOf(g, human, code);
        if (slot == 0) slot = firstEmptySlot(g, human);
        if (slot == 0) continue;
        setHandCard(g, human, slot, code);
        giveDisplayPosition(g, slot);
        const Point home = handPosition(g, port, slot, kSlotResizing);
        const int sprite = cardSpriteIndex(g, code);
        moveCard(g, port, sprite, home.left, home.top, humanMoveSteps(g.settings.cardSpeed));
        clearMeldToolTip(g, port, code);
    }
    forgetMeldInRecord(g, meld);
    deleteMeld(g, meld);
    const int team = teamOf(human);
    // Without this the partnership would still count as having melded with no meld left on the
    // table.
    if (findMeldOf(g, team) == 0) g.teams.teamHasMelded[team] = 0;
}

}  // namespace

void discardCard(GameState& g, Port& port, int seat, int slot) {
    if (!slotHoldsCard(g, seat, slot)) return;
    Deck& d = g.deck;
    const CardCode code = handCode(g, seat, slot);
    // The pile grows downwards in deckArray, with older cards at higher positions. With discardTop
    // at 100, the card goes to position 99, which becomes the new top.
    --d.discardTop;
    d.deckArray[d.discardTop] = code;
    updatePileCounters(g, port);
    noteKnownCard(g, seat, rankOf(code), suitOf(code), kNoteRemove);
    leaveTrace(g, seat, slot);

    const int sprite = cardSpriteIndex(g, code);
    const Point pile = g.layout.discardPile;
    if (playsByHand(g, seat)) {
        port.moveSprite(sprite, pile.left, pile.top);
        port.showSprite(sprite, true);
    } else {
        const Point from = handPoint(g, seat);
        port.moveSprite(sprite, from.left, from.top);
        port.showSprite(sprite, true);
        moveCard(g, port, sprite, pile.left, pile.top, computerMoveSteps(g.settings.cardSpeed));
    }
    port.raiseSprite(sprite);
    if (isWild(code)) showPileFrozenToBoth(port);
    logMove(g, sprite, kPlaceDiscardPile, d.discardTop, seat, slot, 0, 0);
    if (!playsByHand(g, seat)) {
        redrawTable(g, port, kRedrawBacks, seat);
        return;
    }
    redrawTable(g, port, kRedrawHumanHand);
    // The discard ends the human's turn: the partner can no longer be asked.
    g.input.tableLocked = kTrue;
    refreshKnockButton(g, port);
    setCentreMessage(g, port, "");
}

// Tests the melds numbered firstMeldThisTurn to meldCount and asks one question for all that fail.
// Any answer but yes leaves them on the table and cancels the discard.
bool resolveIncompleteMelds(GameState& g, Port& port) {
    const int first = g.turn.firstMeldThisTurn;
    if (first == 0) return true;
    std::vector<int> illegal;
    // Collected from the highest number down, so that deleting one meld cannot shift the numbers
    // of those still to be recalled.
    for (int meld = g.meldCount; meld >= first; --meld) {
        normaliseMeld(g, meld);
        if (meldIsValid(g, meld, false) == 0) illegal.push_back(meld);
    }
    if (illegal.empty()) return true;
    playSoundFor(g, port, SoundEvent::incompleteMeld);
    const MessageAnswer answer = port.messageBox(kIncompleteMeldQuestion, kIncompleteMeldTitle,
                                                 MessageButtons::yesNo, MessageIcon::none);
    if (answer != MessageAnswer::yes) return false;
    for (int meld : illegal)
        recallMeld(g, port, meld);
    // The mark must not outlive the melds it points to. If melds 5 and 6 were begun this turn and
    // both are recalled, meldCount falls to 4, and 5 > 4 resets the mark to 0.
    if (g.turn.firstMeldThisTurn > g.meldCount) g.turn.firstMeldThisTurn = 0;
    teamRidavezStatus(g, g.playerCount);
    sortHand(g, port);
    return true;
}

namespace {

// Recalled melds may have rearranged the hand: the card goes to its own place.
void returnToHandPlace(GameState& g, Port& port, int slot, int sprite) {
    const Point home = handPosition(g, port, slot, kSlotResizing);
    moveCard(g, port, sprite, home.left, home.top, humanMoveSteps(g.settings.cardSpeed));
}

bool meldsPassDiscardTests(GameState& g, Port& port) {
    // With no meld begun this turn the first two tests are skipped. The first-meld total comes
    // last, so the points of a recalled meld no longer count towards it.
    const bool startedMeld = g.turn.firstMeldThisTurn != 0;
    return (!startedMeld || humanMeldsWellFormed(g, port)) &&
           (!startedMeld || resolveIncompleteMelds(g, port)) && !firstMeldShortAtDiscard(g, port);
}

// After a red three as the last stockpile card the human melds without discarding; a drop
// on the pile says the melding is done, and the card stays in the hand.
bool finishMeldingInsteadOfDiscard(GameState& g, Port& port) {
    playSoundFor(g, port, SoundEvent::goingOutRefused);
    const MessageAnswer answer = port.messageBox(kNoDiscardAfterLastRedThree, kNoDiscardTitle,
                                                 MessageButtons::yesNo, MessageIcon::question);
    return answer == MessageAnswer::yes && meldsPassDiscardTests(g, port);
}

}  // namespace

bool humanDiscard(GameState& g, Port& port, int slot) {
    const int human = g.playerCount;
    if (!slotHoldsCard(g, human, slot)) return false;
    const int sprite = cardSpriteIndex(g, handCode(g, human, slot));
    // This branch never reaches discardCard: the card goes back to the hand whether or not the
    // answer ends the turn.
    if (g.turn.lastStockRedThree == kTrue) {
        const bool finished = finishMeldingInsteadOfDiscard(g, port);
        returnToHandPlace(g, port, slot, sprite);
        return finished;
    }
    // The chain stops at the first refusal. The meld tests must come before the going-out tests:
    // with one card left and a two-card meld recalled, the hand holds three, and dropping one no
    // longer goes out.
    const bool passes = meldsPassDiscardTests(g, port) && goingOutTestsPass(g, port) &&
                        checkPileObligations(g, port);
    if (!passes) {
        returnToHandPlace(g, port, slot, sprite);
        return false;
    }
    discardCard(g, port, human, slot);
    return true;
}

// The hand is counted last because a recall fills it again: a human who agrees to take cards back
// gets false, and the turn is not over.
bool humanMeldOutChecks(GameState& g, Port& port) {
    if (!resolveIncompleteMelds(g, port)) return false;
    if (!checkPileObligations(g, port)) return false;
    return handCount(g, g.playerCount) == 0;
}

}  // namespace ridavez
