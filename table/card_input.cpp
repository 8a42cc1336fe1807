/*
 * Turns mouse and key input on the cards into a pick for the game loop. A press notes where the
 * card lay and where it was grabbed, moves carry the sprite along, and the release stores it in
 * pickedCard, while a key does the whole pick in one call. A nonzero pickedCard also acts as a
 * lock, so further presses, drags and pick keys are ignored until it is cleared.
 */
#include "table/card_input.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/hands.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/card_movement.h"
#include "table/drop_aim.h"
#include "table/hand_display.h"
#include "table/key_codes.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

constexpr int kFunctionKeyCount = 12;

}  // namespace

// A pick the game loop has not finished with owns the table until it has: a second press
// would overwrite where the picked card came from, and a second pick would replace it.
bool CardInput::cardsLocked() const {
    return replayPanelVisible_ || g_.input.tableLocked != kFalse || g_.input.pickedCard != 0;
}

// The card stays put until the slop is left, so the change in the card-relative pointer is the
// pointer's real travel. At 15 twips per pixel, 60 twips is still a click and 61 on either axis
// starts a drag.
bool CardInput::beyondClickSlop(const CardPointer& pointer) const {
    const TableLayout& layout = g_.layout;
    return std::abs(pointer.x - drag_.grabOffsetX) > kClickSlopPixels * layout.tppX ||
           std::abs(pointer.y - drag_.grabOffsetY) > kClickSlopPixels * layout.tppY;
}

void CardInput::mouseDown(const CardPointer& pointer) {
    if (!pointer.left || cardsLocked()) return;
    drag_.grabOffsetX = pointer.x;
    drag_.grabOffsetY = pointer.y;
    dragging_ = false;
    g_.input.pickedCardLeft = port_.spriteLeft(pointer.sprite);
    g_.input.pickedCardTop = port_.spriteTop(pointer.sprite);
    port_.raiseSprite(pointer.sprite);
}

void CardInput::mouseMove(const CardPointer& pointer) {
    if (drag_.dragGuard || cardsLocked()) return;
    if (!pointer.left || g_.input.engineBusy != 0) return;
    // Once the press has left the click slop the card follows the pointer exactly; before
    // that a trembling hand must not nudge a card it only meant to click.
    if (!dragging_ && !beyondClickSlop(pointer)) return;
    // Leaving before dragging_ is set keeps the stockpile in place, and its release still counts
    // as a click.
    if (pointer.sprite == stockpileSprite(g_)) return;
    drag_.dragGuard = true;
    dragging_ = true;
    // The pointer is measured from the moving card, so the grab offset stays fixed: grabbed at 200
    // and now at 260, a card at 1000 goes to 1060, where the pointer reads 200 again.
    const int dx = static_cast<int>(pointer.x - drag_.grabOffsetX);
    const int dy = static_cast<int>(pointer.y - drag_.grabOffsetY);
    const int left = port_.spriteLeft(pointer.sprite) + dx;
    const int top = port_.spriteTop(pointer.sprite) + dy;
    port_.moveSprite(pointer.sprite, left, top);
    if (g_.turn.humanTurnPhase == kHumanMeldPhase) {
        markDropAim(g_, port_,
                    Point{left + static_cast<int>(drag_.grabOffsetX),
                          top + static_cast<int>(drag_.grabOffsetY)});
    }
    drag_.dragGuard = false;
}

bool CardInput::mouseUp(const CardPointer& pointer) {
    // Cleared ahead of the early returns, so a refused release leaves neither a drag nor a drop
    // mark behind.
    const bool dragged = std::exchange(dragging_, false);
    if (dragged) clearDropAim(port_);
    if (cardsLocked()) return false;
    if (pointer.right) return true;
    if (g_.input.engineBusy == 0) {
        g_.input.pickedCard = pointer.sprite;
        g_.input.heldByPointer = dragged;
        g_.input.holdOffsetX = static_cast<int>(drag_.grabOffsetX);
        g_.input.holdOffsetY = static_cast<int>(drag_.grabOffsetY);
    }
    return false;
}

void CardInput::pickSprite(int sprite) {
    g_.input.heldByPointer = false;
    g_.input.pickedCardLeft = port_.spriteLeft(sprite);
    g_.input.pickedCardTop = port_.spriteTop(sprite);
    g_.input.pickedCard = sprite;
}

bool CardInput::pickByFunctionKey(int position) {
    if (position > g_.hands.handCapacity) return false;
    const int human = g_.playerCount;
    const int slot = slotAtDisplayPosition(g_, position);
    if (slot == 0 || !slotHoldsCard(g_, human, slot)) return false;
    const int sprite = cardSpriteIndex(g_, handCode(g_, human, slot));
    // Must precede moveCard, which changes the position recorded here as the card's origin; the
    // pick also locks the cards during the journey.
    pickSprite(sprite);
    const Point pile = g_.layout.discardPile;
    moveCard(g_, port_, sprite, pile.left, pile.top, humanMoveSteps(g_.settings.cardSpeed));
    return true;
}

bool CardInput::keyReleased(int key) {
    // Tested before the lock, so a lesson can be left while a pick is pending.
    if (key == kKeyEscape && g_.input.lessonRunning) {
        g_.input.mainMenuRequested = kTrue;
        return true;
    }
    if (g_.input.pickedCard != 0 || g_.input.tableLocked != kFalse) return false;
    if (key >= kKeyF1 && key < kKeyF1 + kFunctionKeyCount)
        return pickByFunctionKey(key - kKeyF1 + 1);
    if (key == kKeyStockpile) {
        pickSprite(stockpileSprite(g_));
        return true;
    }
    // An empty pile has no top card to look up, so the key then goes unused.
    if (key == kKeyDiscardPile && !g_.deck.discardEmpty()) {
        pickSprite(cardSpriteIndex(g_, g_.deck.deckArray[g_.deck.discardTop]));
        return true;
    }
    return false;
}

}  // namespace ridavez
