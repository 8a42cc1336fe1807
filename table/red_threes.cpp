#include "table/red_threes.h"

#include <algorithm>

#include "model/port.h"
#include "model/table_state.h"
#include "table/layout_geometry.h"

namespace ridavez {

namespace {

constexpr double kBoxInsetX = 40.0;
constexpr double kBoxInsetY = 20.0;
constexpr double kRowStep = 60.0;
constexpr int kColumnGapPx = 2;

}  // namespace

Point redThreePosition(const GameState& g, int team, int k) {
    const TableLayout& layout = g.layout;
    const Rect box = redThreeBoxRect(layout);
    const int left = roundTwips(box.left + kBoxInsetX * layout.scaleX +
                                team * (layout.cardWidth + kColumnGapPx * layout.tppX));
    // Each red three shows its rank below the one before, so they can be counted.
    const int step = std::max(snapY(layout, kRowStep * layout.scaleY),
                              snapY(layout, kRankIndexShare * layout.cardHeight));
    const int top = roundTwips(box.top + kBoxInsetY * layout.scaleY + k * step);
    return {left, top};
}

void showRedThrees(GameState& g, Port& port) {
    for (int team = 0; team < kTeamCount; ++team) {
        // Places beyond this hand's count still hold the red threes of earlier hands.
        const auto& row = g.teams.redThreeRow[static_cast<size_t>(team)];
        // The loop reads the row from index 1, so the last valid index is the size minus 1 and the
        // count is held to that.
        const int count = std::min(g.teams.redThreeCount[static_cast<size_t>(team)],
                                   static_cast<int>(row.size()) - 1);
        for (int k = 1; k <= count; ++k) {
            const RedThreePlace& place = row[static_cast<size_t>(k)];
            // Sprite 0 means that the place has no sprite to move.
            if (place.sprite == 0) continue;
            port.moveSprite(place.sprite, place.left, place.top);
            port.raiseSprite(place.sprite);
            port.showSprite(place.sprite, true);
        }
    }
}

}  // namespace ridavez
