/*
 * Acts on a card the human picked up and let go of during the melding part of the turn.
 * handleMeldPick works out the drop zone and where the card came from: a hand card is melded,
 * discarded or returned, and a card melded earlier in the turn first goes back into the hand and
 * is then handled like a hand card. The MoveResult tells the caller whether the turn goes on, is
 * over or ends the hand.
 */
#include "engine/human_meld_pick.h"

#include "engine/discarding.h"
#include "engine/drawing.h"
#include "engine/drop_zones.h"
#include "engine/going_out.h"
#include "engine/human_turn.h"
#include "engine/melding.h"
#include "engine/take_back.h"
#include "model/hands.h"
#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/card_movement.h"
#include "table/hand_display.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

// The meld the human laid this card on in this turn, by the play record's latest entry.
int meldOfPlayedCard(const GameState& g, int sprite) {
    // Entries count from 1 and are searched from the newest down, because a card taken back and
    // laid again has more than one; the latest meld is the one it lies on. 0 means no such entry.
    const PlayRecord& r = g.record;
    for (int entry = r.cardsPlayedCounter; entry >= 1; --entry) {
        const int destination = r.playRecord(kRowDestination, entry);
        if (r.playRecord(kRowSprite, entry) == sprite && placeKind(destination) == kPlaceMeld) {
            return placeIndex(destination);
        }
    }
    return 0;
}

}  // namespace

// A card the human laid on a meld this turn, dropped below the meld areas: back to the hand.
void takeBackToHand(GameState& g, Port& port, int sprite) {
    const int human = g.playerCount;
    // Looked up before the card is taken back, as the log entry below needs the meld it left.
    const int meld = meldOfPlayedCard(g, sprite);
    // Slot 0 means the card was not taken into the hand; it goes back to where it was picked up
    // and no move is logged.
    const int slot = takeBackIntoHand(g, port, sprite);
    if (slot == 0) {
        returnPickedCard(g, port, sprite);
        return;
    }
    const Point home = handPosition(g, port, slot, kSlotResizing);
    moveCard(g, port, sprite, home.left, home.top, humanMoveSteps(g.settings.cardSpeed));
    logMove(g, sprite, human, slot, kPlaceMeld, meld, g.input.pickedCardLeft,
            g.input.pickedCardTop);
    // Sorting comes last: the target position and the log entry both use the slot the card first
    // came into.
    sortHand(g, port);
}

// An empty hand is judged first, and if its checks fail the human plays on. The end after the last
// red three is tested only while cards remain.
MoveResult afterHumanLaidCards(GameState& g, Port& port) {
    if (handCount(g, g.playerCount) == 0) {
        return humanMeldOutChecks(g, port) ? MoveResult::turnOver : MoveResult::goOn;
    }
    if (g.turn.lastStockRedThree == kTrue && humanMeldingAfterLastRedThreeDone(g, port)) {
        return MoveResult::handEnds;
    }
    return MoveResult::goOn;
}

namespace {

// After a drop on the meld band the hand is checked whether or not a card went down. A discard
// that doesn't go through leaves the turn running.
MoveResult dropHandCard(GameState& g, Port& port, int sprite, int slot, DropZone zone) {
    switch (zone) {
        case DropZone::meldBand:
            humanDropOnMeldBand(g, port, slot);
            return afterHumanLaidCards(g, port);
        case DropZone::discardZone:
            return humanDiscard(g, port, slot) ? MoveResult::turnOver : MoveResult::goOn;
        case DropZone::elsewhere:
            returnPickedCard(g, port, sprite);
            return MoveResult::goOn;
    }
    return MoveResult::goOn;
}

MoveResult dropMeldedCard(GameState& g, Port& port, int sprite, DropZone zone) {
    if (zone == DropZone::elsewhere) {
        takeBackToHand(g, port, sprite);
        return MoveResult::goOn;
    }
    // The drop position is read first, because taking the card back moves its sprite.
    const int dropLeft = port.spriteLeft(sprite);
    const int dropTop = port.spriteTop(sprite);
    const int slot = takeBackIntoHand(g, port, sprite);
    if (slot == 0) {
        returnPickedCard(g, port, sprite);
        return MoveResult::goOn;
    }
    const Point home = handPosition(g, port, slot, kSlotResizing);
    // From here the card counts as picked up from the hand, so its starting point becomes its
    // place in the fan and no longer its spot on the meld.
    g.input.pickedCardLeft = home.left;
    g.input.pickedCardTop = home.top;
    // Making room for the card in the hand lays the whole fan out again, this card with it;
    // the drop is judged where the player let go.
    port.moveSprite(sprite, dropLeft, dropTop);
    // The zone is the one found at the drop, and it can only be the meld band or the discard zone
    // here.
    return dropHandCard(g, port, sprite, slot, zone);
}

}  // namespace

// The hand is searched first, so the take-back rule is asked only about cards that are not in it.
// The stockpile's sprite is left alone in both later tests, and any other card that may not be
// taken back returns to its place.
MoveResult handleMeldPick(GameState& g, Port& port, int sprite) {
    const DropZone zone = pickedCardDropZone(g, port, sprite);
    if (const int slot = humanSlotOfSprite(g, sprite); slot != 0) {
        return dropHandCard(g, port, sprite, slot, zone);
    }
    if (sprite != stockpileSprite(g) &&
        takeBackRule(g, TakeBackWay::drag, sprite).verdict == TakeBackVerdict::mayTakeBack) {
        return dropMeldedCard(g, port, sprite, zone);
    }
    if (sprite != stockpileSprite(g)) returnPickedCard(g, port, sprite);
    return MoveResult::goOn;
}

}  // namespace ridavez
