/*
 * Turns the place where a card was let go into a drop zone and a column edge, using the held point
 * for a pointer drag and the card's top-left corner otherwise.
 */
#include "engine/drop_zones.h"

#include <cstdlib>

#include "model/port.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Distances at full scale: with scaleY at 0.5 the band begins 100 above the meld area and the
// discard reach is 350.
constexpr double kAboveMeldBand = 200;
constexpr double kDiscardReach = 700;

}  // namespace

DropZone meldPhaseDropZone(const GameState& g, int cardLeft, int cardTop) {
    const TableLayout& layout = g.layout;
    const Rect& meldArea = layout.meldArea[0];
    // Tested first, so a spot in both zones counts as a meld; the horizontal position plays no
    // part.
    if (cardTop >= meldArea.top - kAboveMeldBand * layout.scaleY && cardTop <= meldArea.bottom())
        return DropZone::meldBand;
    // The vertical scale measures both distances.
    const double reach = kDiscardReach * layout.scaleY;
    if (std::abs(cardTop - layout.discardPile.top) < reach &&
        std::abs(cardLeft - layout.discardPile.left) < reach)
        return DropZone::discardZone;
    return DropZone::elsewhere;
}

namespace {

Point heldPoint(const GameState& g, Port& port, int sprite) {
    return Point{port.spriteLeft(sprite) + g.input.holdOffsetX,
                 port.spriteTop(sprite) + g.input.holdOffsetY};
}

}  // namespace

DropZone pickedCardDropZone(const GameState& g, Port& port, int sprite) {
    if (g.input.heldByPointer) return aimAtPointer(g, heldPoint(g, port, sprite)).zone;
    return meldPhaseDropZone(g, port.spriteLeft(sprite), port.spriteTop(sprite));
}

int dropColumnLeft(const GameState& g, Port& port, int sprite) {
    if (g.input.heldByPointer) return columnLeftForPointer(g, heldPoint(g, port, sprite).left);
    return port.spriteLeft(sprite);
}

}  // namespace ridavez
