/*
 * Decides whether a card the human laid on a meld this turn may go back to the hand, and carries
 * out the Undo request. takeBackRule gives a card and a verdict without changing the game;
 * serveUndo acts on them, either showing the text for a refusal or sending the card to
 * takeBackToHand. Undo has to find its card by searching the turn's lays backwards, while a drag
 * already names one. The upcard taken with the pile is left out of that search and has a refusal
 * of its own.
 */
#include "engine/take_back.h"

#include <set>

#include "engine/human_meld_pick.h"
#include "engine/melding.h"
#include "engine/rule_text.h"
#include "model/cards.h"
#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

int takenUpcardSprite(const GameState& g) {
    return g.turn.pickedUpUpcard != 0 ? cardSpriteIndex(g, g.turn.upcardTakenCode) : 0;
}

// The latest card the human laid on a meld this turn that is still there, the upcard
// taken with the pile left out; 0 when there is none. Lays beyond a full play record are
// later than every logged one.
int lastLaidCard(const GameState& g) {
    // Is 0 when no upcard was taken, and then rules out no laid card.
    const int upcard = takenUpcardSprite(g);
    for (auto it = g.turn.unloggedHumanLays.rbegin(); it != g.turn.unloggedHumanLays.rend(); ++it)
        if (*it != upcard) return *it;
    const PlayRecord& r = g.record;
    // Walking backwards, a sprite already seen has a later move, so the older entry no longer
    // tells where it lies. If A is laid, then B, then B goes back to the hand, the walk meets B's
    // return first, skips B's lay and gives A.
    std::set<int> movedLater;
    // Stops short of recordEntriesAtTurnStart, so lays of earlier turns are not offered.
    for (int entry = r.cardsPlayedCounter; entry > g.turn.recordEntriesAtTurnStart; --entry) {
        const int sprite = r.playRecord(kRowSprite, entry);
        const bool toMeld = placeKind(r.playRecord(kRowDestination, entry)) == kPlaceMeld;
        const bool fromHuman = placeKind(r.playRecord(kRowSource, entry)) == g.playerCount;
        if (toMeld && fromHuman && sprite != upcard && movedLater.count(sprite) == 0 &&
            humanLaidThisTurn(g, sprite))
            return sprite;
        // Every move counts here, not just lays, or a card already returned to the hand would be
        // found again.
        movedLater.insert(sprite);
    }
    return 0;
}

bool upcardLaidThisTurn(const GameState& g) {
    const int upcard = takenUpcardSprite(g);
    return upcard != 0 && humanLaidThisTurn(g, upcard);
}

}  // namespace

// The sprite may be filled in on a refusal too, so callers must go by the verdict.
TakeBack takeBackRule(const GameState& g, TakeBackWay way, int sprite) {
    // A card is dragged off a meld only while the loop waits for the meld-phase pick.
    if (way == TakeBackWay::drag) {
        const bool laid = sprite != 0 && humanLaidThisTurn(g, sprite);
        return {sprite, laid ? TakeBackVerdict::mayTakeBack : TakeBackVerdict::nothingLaid};
    }
    // The phase is tested before the search, so outside the meld phase the player hears why the
    // time is wrong, not that nothing was laid.
    if (g.turn.humanTurnPhase == kHumanNotWaiting) return {0, TakeBackVerdict::turnOver};
    if (g.turn.humanTurnPhase == kHumanDrawPhase) return {0, TakeBackVerdict::notDrawnYet};
    if (const int last = lastLaidCard(g); last != 0) return {last, TakeBackVerdict::mayTakeBack};
    // Reached when no other card can go back: with the upcard and one more card laid, the first
    // Undo returns the other card and the next is refused here.
    if (upcardLaidThisTurn(g)) return {takenUpcardSprite(g), TakeBackVerdict::takenUpcardStays};
    return {0, TakeBackVerdict::nothingLaid};
}

std::string takeBackRefusalText(const GameState& g, TakeBackVerdict verdict) {
    switch (verdict) {
        case TakeBackVerdict::mayTakeBack:
            return "";
        case TakeBackVerdict::notDrawnYet:
            return joinLines({"There is nothing to take back:", "  you have not laid a card",
                              "    this turn.  Pick a card from", "      the Stockpile or",
                              "       the Discard Pile first."});
        case TakeBackVerdict::nothingLaid:
            return joinLines({"You have not laid a card", "  on a meld this turn.", "",
                              "   A card drawn from the Stockpile", "   or the Discard Pile taken",
                              "      cannot be taken back."});
        // Names the card from upcardTakenCode, which takeBackRule has found to be in use before it
        // gives this verdict.
        case TakeBackVerdict::takenUpcardStays:
            return joinLines({"The card that you picked up", "  from the discard pile",
                              "   (" +
                                  rankAndSuitText(rankOf(g.turn.upcardTakenCode),
                                                  suitOf(g.turn.upcardTakenCode)) +
                                  ") must",
                              "    stay melded: taking the pile", "      cannot be taken back."});
        case TakeBackVerdict::turnOver:
            return joinLines({"Your turn is over:", "  a discard cannot", "   be taken back."});
    }
    return "";
}

void serveUndo(GameState& g, Port& port) {
    // Cleared before anything else, since pollOnce calls again while the flag is set and a refusal
    // would be shown at each poll.
    g.input.undoRequested = false;
    const TakeBack rule = takeBackRule(g, TakeBackWay::undo);
    if (rule.verdict != TakeBackVerdict::mayTakeBack) {
        port.showMessage(takeBackRefusalText(g, rule.verdict));
        return;
    }
    g.input.engineBusy = 1;
    // The card's place on the table is noted before takeBackToHand moves it.
    g.input.pickedCardLeft = port.spriteLeft(rule.sprite);
    g.input.pickedCardTop = port.spriteTop(rule.sprite);
    port.raiseSprite(rule.sprite);
    takeBackToHand(g, port, rule.sprite);
    g.input.engineBusy = 0;
}

}  // namespace ridavez
