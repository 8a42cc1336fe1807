/*
 * Sorts a dropped card into a zone by comparing its corner with the table layout, scaled to the
 * window.
 */
#include "engine/drop_zones.h"

#include <cstdlib>

#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr double kAboveMeldBand = 200;
constexpr double kDiscardReach = 700;

}  // namespace

DropZone meldPhaseDropZone(const GameState& g, int cardLeft, int cardTop) {
    const TableLayout& layout = g.layout;
    const Rect& meldArea = layout.meldArea[0];
    // Only the height counts here, at any horizontal position, and this test comes first, so the
    // meld band wins wherever it overlaps the discard zone.
    if (cardTop >= meldArea.top - kAboveMeldBand * layout.scaleY && cardTop <= meldArea.bottom())
        return DropZone::meldBand;
    // The vertical scale measures both distances.
    const double reach = kDiscardReach * layout.scaleY;
    if (std::abs(cardTop - layout.discardPile.top) < reach &&
        std::abs(cardLeft - layout.discardPile.left) < reach)
        return DropZone::discardZone;
    return DropZone::elsewhere;
}

}  // namespace ridavez
