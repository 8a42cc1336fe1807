#include <cmath>
#include <exception>

#include "model/hands.h"
#include "model/port.h"
#include "model/table_state.h"
#include "persistence/error_report.h"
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
constexpr int kCrowdedTable = 5;  // players from which the side seats' runs start lower

// Design twips of the face-up runs: each card 300 below the one before at the side seats
// and 100 towards the table's edge; at the top seat 300 apart in an arch; at the upper
// seats diagonally, 100 across and 100 down.
constexpr double kSideStepDown = 300.0;
constexpr double kSideStepOut = 100.0;
constexpr double kLeftRunLeft = 1300.0;
constexpr double kRightRunLeft = 7500.0;
constexpr double kCrowdedSideTop = 615.0;
constexpr double kSideRunTop = -485.0;
constexpr double kTopRunLeft = 2300.0;
constexpr double kTopRunStep = 300.0;
constexpr double kTopRunTop = 270.0;
constexpr double kTopRunArch = 20.0;
constexpr double kUpperStep = 100.0;
constexpr double kUpperLeftRunLeft = 2100.0;
constexpr double kUpperRightRunLeft = 6700.0;
constexpr double kUpperRunTop = 115.0;

constexpr char kFaceUpProcedure[] = "RidavezD_misscrn";
// The steps of the face-up display, so its box says which failed.
enum FaceUpStep : int {
    kStepHideBacks = 1,
    kStepRaiseCards = 2,
    kStepLayOutCards = 3,
};

struct DesignPoint {
    double left;
    double top;
};

double sideSeatTop(int k, double o, int playerCount) {
    if (playerCount >= kCrowdedTable) return kCrowdedSideTop + kSideStepDown * k;
    return kSideStepDown * k + kSideRunTop + kSideStepDown * o;
}

// The k-th (1-based) of b cards face up at a seat; o centres the run on 13 cards.
DesignPoint faceUpPosition(int seat, int k, int b, int playerCount) {
    const double o = (kCentredHand - b) / 2.0;
    switch (seat) {
        case kSeatLeft:
            return {kLeftRunLeft - kSideStepOut * k - kSideStepOut * o,
                    sideSeatTop(k, o, playerCount)};
        case kSeatTop: {
            const double fromMiddle = k - 1 - b / 2;
            return {kTopRunLeft + kTopRunStep * k + kTopRunStep * o,
                    kTopRunTop + kTopRunArch * fromMiddle * fromMiddle};
        }
        case kSeatRight:
            return {kRightRunLeft + kSideStepOut * k + kSideStepOut * o,
                    sideSeatTop(k, o, playerCount)};
        case kSeatUpperLeft:
            return {kUpperLeftRunLeft - kUpperStep * k, kUpperRunTop + kUpperStep * k};
        case kSeatUpperRight:
            return {kUpperRightRunLeft + kUpperStep * k + kUpperStep * o,
                    kUpperRunTop + kUpperStep * k};
        default:
            return {0, kLowestTop};
    }
}

void hideSeatBacks(GameState& g, Port& port, int seat) {
    const int lastBack = std::min(kMaxBacksShown - 1, g.hands.handCapacity - 1);
    for (int j = 0; j <= lastBack; ++j)
        port.showSprite(backSprite(seat, j), false);
}

void raiseHand(GameState& g, Port& port, int player) {
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, player, slot))
            port.raiseSprite(cardSpriteIndex(g, handCode(g, player, slot)));
    }
}

void layOutFaceUp(GameState& g, Port& port, int player, int seat) {
    const int b = handCount(g, player);
    int k = 0;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g, player, slot)) continue;
        const DesignPoint design = faceUpPosition(seat, ++k, b, g.playerCount);
        const double top = std::nearbyint(design.top * g.layout.scaleY);
        if (top >= kLowestTop) continue;
        const double left = std::nearbyint(design.left * g.layout.scaleX);
        placeCard(g, port, handCode(g, player, slot), static_cast<int>(left), static_cast<int>(top),
                  true);
    }
}

}  // namespace

void misscrn(GameState& g, Port& port, int player) {
    if (player < 1 || player >= g.playerCount || player > kSeatCount) return;
    const int seat = g.layout.seatMap[player];
    if (seat == kNoSeat) return;
    int step = kStepHideBacks;
    try {
        hideSeatBacks(g, port, seat);
        step = kStepRaiseCards;
        raiseHand(g, port, player);
        step = kStepLayOutCards;
        layOutFaceUp(g, port, player, seat);
    } catch (const std::exception& failure) {
        // Only this display is lost: the hand is scored and the game goes on.
        showErrorBox(port, errorDetailsFor(failure, step, kFaceUpProcedure));
        return;
    }
    port.pump();
}

}  // namespace ridavez
