/*
 * Animates the computer players' cards spreading from a small pile of backs into a fan.
 * fanComputerHands works out the seats once, piles up the backs, then sends off one back per seat
 * at a time, all seats in step, by way of a picture half-way along. Positions are not kept here: a
 * back's starting point is read from its sprite through the port, so the pile must be laid before
 * the flights begin.
 */
#include <algorithm>
#include <vector>

#include "model/port.h"
#include "model/table_state.h"
#include "table/card_movement.h"
#include "table/card_sheets.h"
#include "table/control_names.h"
#include "table/layout_geometry.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

constexpr int kMaxFanningPlayers = 4;
constexpr double kSideStackOffset = 2.5;  // back widths between a side seat's fan and stack
constexpr double kStackStepX = 3.0;
constexpr double kStackStepY = 4.0;
// The frame that carries each seat's flying back: one per seat.
constexpr int kFrameForSeat = 0;

// One computer player's side of the table and the foot of its pile. computerSeats fills it by
// position, so the order of the fields matters.
struct SeatFan {
    int player = 0;
    int seat = 0;
    Point stack;
};

int pixelsToTwips(int pixels, int tpp) {
    return pixels * tpp;
}

// The loop stops before playerCount because that number is the human. The pile starts at handPoint
// moved towards the middle of the table: down one back height at the top, sideways 2.5 back widths
// at the sides. A back 40 pixels wide at 15 twips and scale 1 gives 1500 twips.
std::vector<SeatFan> computerSeats(GameState& g) {
    const TableLayout& layout = g.layout;
    const double d =
        kSideStackOffset * pixelsToTwips(layout.sheet.backLeft.width, layout.tppX) * layout.scaleX;
    const double topDrop = pixelsToTwips(layout.sheet.backTop.height, layout.tppY) * layout.scaleY;
    std::vector<SeatFan> seats;
    for (int player = 1; player < g.playerCount; ++player) {
        SeatFan fan{player, layout.seatMap[player], handPoint(g, player)};
        if (fan.seat == kSeatTop) fan.stack.top = roundTwips(fan.stack.top + topDrop);
        if (fan.seat == kSeatLeft) fan.stack.left = roundTwips(fan.stack.left + d);
        if (fan.seat == kSeatRight) fan.stack.left = roundTwips(fan.stack.left - d);
        seats.push_back(fan);
    }
    return seats;
}

// The count matters only at the top seat; the other seats place a back by its index alone.
Point fanTarget(const GameState& g, int seat, int j, int count) {
    if (seat == kSeatTop) return topSeatBackPosition(g.layout, j, count);
    return backFanPosition(g.layout, seat, j);
}

// r = 1: 0, 1, 2, ...; r = 0: from the back and the front in turn (c, 0, c-1, 1, ...).
std::vector<int> flightOrder(int c, bool inOrder) {
    std::vector<int> order;
    if (inOrder) {
        for (int j = 0; j <= c; ++j)
            order.push_back(j);
        return order;
    }
    // With c = 4 this gives 4, 0, 3, 1, 2. The inner test keeps the middle back from being listed
    // twice when c is even.
    for (int back = c, front = 0; back >= front; --back, ++front) {
        order.push_back(back);
        if (front != back) order.push_back(front);
    }
    return order;
}

// The index runs in the outer loop and a back is raised as it is placed, so later backs lie over
// earlier ones. At scale 1 back 12 lies 36 twips right of back 0 and 48 above it.
void stackBacks(GameState& g, Port& port, const std::vector<SeatFan>& seats, int c) {
    for (int j = 0; j <= c; ++j) {
        for (const SeatFan& fan : seats) {
            const int sprite = backSprite(fan.seat, j);
            port.showSprite(sprite, false);
            port.moveSprite(sprite, roundTwips(fan.stack.left + kStackStepX * j * g.layout.scaleX),
                            roundTwips(fan.stack.top - kStackStepY * j * g.layout.scaleY));
            port.raiseSprite(sprite);
            port.showSprite(sprite, true);
        }
    }
}

void flyBacks(GameState& g, Port& port, const std::vector<SeatFan>& seats, int j, int count) {
    for (size_t s = 0; s < seats.size(); ++s) {
        const int sprite = backSprite(seats[s].seat, j);
        const int frame = movingFrameSprite(kFrameForSeat + static_cast<int>(s));
        const Point to = fanTarget(g, seats[s].seat, j, count);
        // The midpoint needs the back's place in the pile, so this must run before the back itself
        // is moved to its target below.
        port.moveSprite(frame, (port.spriteLeft(sprite) + to.left) / 2,
                        (port.spriteTop(sprite) + to.top) / 2);
        port.raiseSprite(frame);
        port.showSprite(sprite, false);
        port.moveSprite(sprite, to.left, to.top);
    }
    const std::int64_t shownAt = port.tickCount();
    for (size_t s = 0; s < seats.size(); ++s)
        port.showSprite(movingFrameSprite(kFrameForSeat + static_cast<int>(s)), true);
    port.pump();
    holdPicture(g, port, shownAt);
    for (size_t s = 0; s < seats.size(); ++s) {
        port.showSprite(movingFrameSprite(kFrameForSeat + static_cast<int>(s)), false);
        const int sprite = backSprite(seats[s].seat, j);
        port.raiseSprite(sprite);
        port.showSprite(sprite, true);
    }
}

}  // namespace

void fanComputerHands(GameState& g, Port& port) {
    if (g.playerCount > kMaxFanningPlayers) {
        redrawTable(g, port, kRedrawAll);
        return;
    }
    const std::string outline = controlName(kPileShape, kDiscardPileShape);
    port.showControl(outline, false);
    const std::vector<SeatFan> seats = computerSeats(g);
    // c is the last index, not a count, which is why the flights are given c + 1.
    const int c = std::min(g.settings.cardsDealt, kMaxBacksShown) - 1;
    stackBacks(g, port, seats, c);
    const bool inOrder = g.random.below(2) == 1;
    for (size_t s = 0; s < seats.size(); ++s) {
        port.setSpritePicture(movingFrameSprite(kFrameForSeat + static_cast<int>(s)),
                              seatBackClip(g.layout.sheet, seats[s].seat));
    }
    for (int j : flightOrder(c, inOrder))
        flyBacks(g, port, seats, j, c + 1);
    // Backs numbered from cardsDealt upwards took no part in the deal; they are put in position
    // but stay hidden.
    for (const SeatFan& fan : seats) {
        for (int j = g.settings.cardsDealt; j <= g.layout.backsPerSeat; ++j) {
            const int sprite = backSprite(fan.seat, j);
            const Point at = backFanPosition(g.layout, fan.seat, j);
            port.moveSprite(sprite, at.left, at.top);
            port.showSprite(sprite, false);
            port.raiseSprite(sprite);
        }
    }
    port.showControl(outline, true);
}

}  // namespace ridavez
