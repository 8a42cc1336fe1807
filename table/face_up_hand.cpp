#include <cmath>

#include "engine/hands.h"
#include "engine/port.h"
#include "engine/table_state.h"
#include "table/hand_display.h"
#include "table/layout_geometry.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

// A card whose top would lie this low stays where it is.
constexpr double kLowestTop = 32760.0;
constexpr double kCentredHand = 13.0;
constexpr int kCrowdedTable = 5;  // players from which the side seats move down

// Design position of the k-th (1-based) of b cards face up at a seat; o centres the run.
struct FaceUpGeometry {
    double left;
    double top;
};

FaceUpGeometry sideTop(int k, double o, int playerCount) {
    if (playerCount >= kCrowdedTable) return {0, 615.0 + 300.0 * k};
    return {0, 300.0 * k - 485.0 + 300.0 * o};
}

FaceUpGeometry faceUpPosition(int seat, int k, int b, int playerCount) {
    const double o = (kCentredHand - b) / 2.0;
    switch (seat) {
        case kSeatLeft:
            return {1300.0 - 100.0 * k - 100.0 * o, sideTop(k, o, playerCount).top};
        case kSeatTop: {
            const double fromMiddle = k - 1 - b / 2;
            return {2300.0 + 300.0 * k + 300.0 * o, 270.0 + 20.0 * fromMiddle * fromMiddle};
        }
        case kSeatRight:
            return {7500.0 + 100.0 * k + 100.0 * o, sideTop(k, o, playerCount).top};
        case kSeatUpperLeft:
            return {2100.0 - 100.0 * k, 115.0 + 100.0 * k};
        case kSeatUpperRight:
            return {6700.0 + 100.0 * k + 100.0 * o, 115.0 + 100.0 * k};
        default:
            return {0, kLowestTop};
    }
}

}  // namespace

void misscrn(GameState& g, Port& port, int player) {
    if (player < 1 || player >= g.playerCount || player > kSeatCount) return;
    const int seat = g.layout.seatMap[player];
    if (seat == kNoSeat) return;
    const int lastBack = std::min(kMaxBacksShown - 1, g.hands.handCapacity - 1);
    for (int j = 0; j <= lastBack; ++j)
        port.showSprite(backSprite(seat, j), false);
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, player, slot))
            port.raiseSprite(cardSpriteIndex(g, handCode(g, player, slot)));
    }
    const int b = handCount(g, player);
    int k = 0;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g, player, slot)) continue;
        const FaceUpGeometry design = faceUpPosition(seat, ++k, b, g.playerCount);
        const double top = std::nearbyint(design.top * g.layout.scaleY);
        if (top >= kLowestTop) continue;
        const double left = std::nearbyint(design.left * g.layout.scaleX);
        placeCard(g, port, handCode(g, player, slot), static_cast<int>(left), static_cast<int>(top),
                  true);
    }
    port.pump();
}

}  // namespace ridavez
