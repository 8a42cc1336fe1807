/*
 * Animates a card by showing moving-frame sprites one after another while the card's own sprite is
 * hidden, then shows the card at its destination. Step counts derived from the card speed decide
 * how many frames there are. Between frames the port is pumped, so a request flag set meanwhile
 * can cut the waits short.
 */
#include "table/card_movement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/hands.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/card_sheets.h"
#include "table/control_names.h"
#include "table/layout_geometry.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

constexpr int kPollMs = 10;
constexpr int kMaxSteps = kMovingFrameCount;
constexpr int kSpeedSteps = 66;  // human moves: 66 - 3 * cardSpeed
constexpr int kSpeedFactor = 3;
constexpr int kComputerSpeedBase = 22;
constexpr double kComputerShare = 0.75;
constexpr double kUpcardShare = 0.5;
constexpr double kReplayShare = 0.75;

// One check shared by all movements; it stays empty, and is skipped, until setMovementWaitCheck
// fills it.
WaitCheck& waitCheck() {
    static WaitCheck check;
    return check;
}

// Halves to even, as every step count is rounded.
int roundSteps(double value) {
    return static_cast<int>(std::nearbyint(value));
}

bool requestPending(const GameState& g) {
    const HumanInput& in = g.input;
    return in.mainMenuRequested != kFalse || in.dealAgainRequested != kFalse ||
           in.loadGameRequested != kFalse;
}

PictureClip pictureOfSprite(const GameState& g, int sprite) {
    if (sprite >= kBackSpriteBase && sprite < kMovingFrameBase) {
        const int seat = (sprite - kBackSpriteBase) / kBacksPerSeatIndex;
        return seatBackClip(g.layout.sheet, seat);
    }
    return cardSpritePicture(g, sprite - kCardSpriteBase);
}

int human(const GameState& g) {
    return g.playerCount;
}

}  // namespace

int humanMoveSteps(int cardSpeed) {
    return kSpeedSteps - kSpeedFactor * cardSpeed;
}

// At cardSpeed 10 this is 12 × 0.75 × 3 = 27 steps, against 36 for the human; at 0 the 49.5 rounds
// to 50, at 20 the 4.5 to 4.
int computerMoveSteps(int cardSpeed) {
    return roundSteps((kComputerSpeedBase - cardSpeed) * kComputerShare * kSpeedFactor);
}

int upcardSteps(int cardSpeed) {
    return roundSteps((kComputerSpeedBase - cardSpeed) * kUpcardShare * kSpeedFactor);
}

int replayMoveSteps(int cardSpeed) {
    return roundSteps(humanMoveSteps(cardSpeed) * kReplayShare);
}

void holdPicture(GameState& g, Port& port, std::int64_t shownAt) {
    for (;;) {
        // Tested on every pass, before the clock, so a request set during pump() or the wait check
        // ends the hold after one sleep of at most 10 ms.
        if (requestPending(g)) return;
        const std::int64_t elapsed = port.tickCount() - shownAt;
        if (elapsed >= kMinFrameMs) return;
        port.pump();
        if (waitCheck()) waitCheck()(g, port);
        port.sleepMs(static_cast<int>(std::min<std::int64_t>(kPollMs, kMinFrameMs - elapsed)));
    }
}

void setMovementWaitCheck(WaitCheck check) {
    waitCheck() = std::move(check);
}

void moveCard(GameState& g, Port& port, int sprite, int destLeft, int destTop, int steps) {
    port.raiseSprite(sprite);
    const int n = std::min(steps, kMaxSteps);
    if (n < 2) {
        port.moveSprite(sprite, destLeft, destTop);
        port.showSprite(sprite, true);
        port.raiseSprite(sprite);
        port.pump();
        return;
    }
    const int x0 = port.spriteLeft(sprite);
    const int y0 = port.spriteTop(sprite);
    const float stepX = static_cast<float>(destLeft - x0) / static_cast<float>(n);
    const float stepY = static_cast<float>(destTop - y0) / static_cast<float>(n);
    const PictureClip picture = pictureOfSprite(g, sprite);
    // Frame i stands at (i + 1) / n of the way: with n = 10 the five frames lie at 1/10, 3/10 and
    // so on to 9/10. All are placed before the next loop shows any.
    for (int i = 0; i <= n - 2; i += 2) {
        const int frame = movingFrameSprite(i);
        port.setSpritePicture(frame, picture);
        port.raiseSprite(frame);
        port.moveSprite(frame, static_cast<int>(std::lround(x0 + (i + 1) * stepX)),
                        static_cast<int>(std::lround(y0 + (i + 1) * stepY)));
    }
    port.pump();
    // Hidden before it is moved, so the card does not show at its destination ahead of the frames.
    port.showSprite(sprite, false);
    port.moveSprite(sprite, destLeft, destTop);
    int lastShown = -1;
    for (int i = 0; i <= n - 2; i += 2) {
        const std::int64_t shownAt = port.tickCount();
        port.showSprite(movingFrameSprite(i), true);
        // The previous frame goes only once the new one is shown, so the card does not blink out
        // between them.
        if (i > 0) port.showSprite(movingFrameSprite(i - 2), false);
        lastShown = i;
        port.pump();
        // With a request pending this returns at once, yet the loop still runs on and the card
        // ends in its place.
        holdPicture(g, port, shownAt);
    }
    if (lastShown >= 0) port.showSprite(movingFrameSprite(lastShown), false);
    port.showSprite(sprite, true);
    port.raiseSprite(sprite);
    port.pump();
}

Point handPoint(GameState& g, int player) {
    const TableLayout& layout = g.layout;
    if (player == human(g))
        return {layout.screenWidth / 2, layout.screenHeight - layout.cardHeight};
    return computerHandPoint(g, player, handCount(g, player));
}

Point computerHandPoint(const GameState& g, int player, int cards) {
    const TableLayout& layout = g.layout;
    if (player < 1 || player > kSeatCount) return {};
    const int seat = layout.seatMap[player];
    if (seat == kNoSeat) return {};
    const int shown = std::min(cards, kMaxBacksShown);
    // The hand point is the middle back of the fan, halves going to even: 5 backs give 2, 7 give
    // 4. An empty hand has no middle back, so even the top seat then uses backFanPosition.
    const int middle = static_cast<int>(std::nearbyint(shown / 2.0));
    if (seat == kSeatTop && middle < shown) return topSeatBackPosition(layout, middle, shown);
    return backFanPosition(layout, seat, middle);
}

}  // namespace ridavez
