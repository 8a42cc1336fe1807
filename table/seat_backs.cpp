/*
 * Places the face-down cards of the computer players around the table and shows as many as each
 * hand calls for. The player count picks a seat for each computer player through a fixed table,
 * and fillSeatMap stores the result in layout.seatMap. newbackcolor reads that map, so it must be
 * filled first; it then sets layout.backsPerSeat, gives the backs their pictures and places, and
 * writes the team captions. showBacks relies on both values when it shows the first n backs of a
 * seat and hides the rest. Despite its name, backsPerSeat is the index of the last back, so loops
 * over it run up to and including it.
 */
#include "table/seat_backs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/hands.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/card_sheets.h"
#include "table/control_names.h"
#include "table/layout_geometry.h"
#include "table/sprites.h"
#include "table/table_fonts.h"

namespace ridavez {

namespace {

constexpr int kMinPlayers = 2;
constexpr int kMaxComputerPlayers = 5;

// seatMap by player count (rows 2..6) and computer player (columns 1..5).
constexpr std::array<std::array<int, kMaxComputerPlayers>, kMaxSeats - 1> kSeatTable{{
    {kSeatTop, kNoSeat, kNoSeat, kNoSeat, kNoSeat},
    {kSeatLeft, kSeatTop, kNoSeat, kNoSeat, kNoSeat},
    {kSeatLeft, kSeatTop, kSeatRight, kNoSeat, kNoSeat},
    {kSeatLeft, kSeatUpperLeft, kSeatUpperRight, kSeatRight, kNoSeat},
    {kSeatLeft, kSeatUpperLeft, kSeatTop, kSeatUpperRight, kSeatRight},
}};

// Design positions of the fans: back j of a side seat lies 90 twips further out and 50
// lower than back j-1; the top seat's fan is an arc 130 twips a step.
constexpr int kSideStepX = 90;
constexpr int kSideStepY = 50;
constexpr int kLeftFanLeft = 1200;
constexpr int kRightFanLeft = 8400;
constexpr int kSideFanTop = 2150;
constexpr int kUpperLeftFanLeft = 2500;
constexpr int kUpperRightFanLeft = 7200;
constexpr int kUpperFanTop = 700;
constexpr int kTopFanLeft = 3750;
constexpr int kTopFanStep = 130;
constexpr int kTopFanTop = 270;
constexpr double kTopFanDip = 10.0;
constexpr double kTopFanPhase = 0.25;
constexpr int kLastBackIndex = kMaxBacksShown - 1;
constexpr int kNewbackcolorSpan = 14;  // the fan laid out for m+1 backs is centred on 14

const char* const kMeldsFor = "Melds for ";
const char* const kNameJoin = " & ";

// Seats on the left fan out by subtracting the step and seats on the right by adding it, while all
// of them move down. Back 3 of the left seat stands at 1200 - 270 = 930 and 2150 + 150 = 2300 in
// design twips, before designX and designY fit it to the layout.
Point sidePosition(const TableLayout& layout, int seat, int j) {
    switch (seat) {
        case kSeatLeft:
            return {designX(layout, kLeftFanLeft - kSideStepX * j),
                    designY(layout, kSideFanTop + kSideStepY * j)};
        case kSeatRight:
            return {designX(layout, kRightFanLeft + kSideStepX * j),
                    designY(layout, kSideFanTop + kSideStepY * j)};
        case kSeatUpperLeft:
            return {designX(layout, kUpperLeftFanLeft - kSideStepX * j),
                    designY(layout, kUpperFanTop + kSideStepY * j)};
        case kSeatUpperRight:
            return {designX(layout, kUpperRightFanLeft + kSideStepX * j),
                    designY(layout, kUpperFanTop + kSideStepY * j)};
        // backFanPosition sends the top seat to topArc, so from there only a value that is no
        // seat, such as kNoSeat, ends here.
        default:
            return {};
    }
}

// column sets how far right the back stands and fromMiddle how far it hangs below the top of the
// arc. The drop grows with the square of the distance, and the added quarter makes it slightly
// uneven: 5 steps right of the middle gives 10 * 5.25 * 5.25, about 276 twips, and 5 steps left
// gives 10 * 4.75 * 4.75, about 226.
Point topArc(const TableLayout& layout, int column, int fromMiddle) {
    const double dip = fromMiddle + kTopFanPhase;
    return {designX(layout, kTopFanLeft + kTopFanStep * column),
            designY(layout, kTopFanTop + kTopFanDip * dip * dip)};
}

std::string teamCaption(const GameState& g, int team) {
    std::string caption = kMeldsFor;
    bool first = true;
    // Odd player numbers belong to team 0 and even ones to team 1. The loop includes playerCount
    // itself, a player who has no seat in the table above but still belongs in the caption.
    for (int player = team == 0 ? 1 : 2; player <= g.playerCount; player += 2) {
        if (!first) caption += kNameJoin;
        caption += g.playerNames(1, player);
        first = false;
    }
    return caption;
}

// Frame numbers run from 0 to kMovingFrameCount inclusive. Each frame is hidden and put beneath
// the other sprites.
void makeMovementFrames(Port& port) {
    for (int frame = 0; frame <= kMovingFrameCount; ++frame) {
        port.showSprite(movingFrameSprite(frame), false);
        port.lowerSprite(movingFrameSprite(frame));
    }
}

}  // namespace

// Both checks also guard the array index below. With 4 players, player 2 reads row 2, column 1,
// which is kSeatTop; player 4 is not below the count and gets kNoSeat.
int seatOf(int playerCount, int player) {
    if (playerCount < kMinPlayers || playerCount > kMaxSeats) return kNoSeat;
    if (player < 1 || player >= playerCount) return kNoSeat;
    return kSeatTable[playerCount - kMinPlayers][player - 1];
}

void fillSeatMap(TableLayout& layout, int playerCount) {
    // Every entry is rewritten, including 0 and the numbers beyond this game's players, so no seat
    // survives from a game with more players.
    for (int player = 0; player <= kSeatCount; ++player)
        layout.seatMap[player] = seatOf(playerCount, player);
}

// The reverse of seatMap. Player numbers start at 1, which leaves 0 free to mean that nobody sits
// there.
int playerAtSeat(const TableLayout& layout, int playerCount, int seat) {
    for (int player = 1; player < playerCount && player <= kSeatCount; ++player) {
        if (layout.seatMap[player] == seat) return player;
    }
    return 0;
}

// A capacity of 11 gives index 10 if that many backs can be shown. A capacity of 0 still gives 0,
// never -1, so the loops and the clamp in showBacks keep a valid range.
int lastBackIndex(int handCapacity) {
    return handCapacity > kLastBackIndex ? kLastBackIndex : std::max(0, handCapacity - 1);
}

Point backFanPosition(const TableLayout& layout, int seat, int j) {
    if (seat != kSeatTop) return sidePosition(layout, seat, j);
    // m is the last index, so the fan has m + 1 backs. With m = 10, back 5 gets column 5 + 2 = 7,
    // half of the span of 14, and distance 5 - 5 = 0, the top of the arc.
    const int m = layout.backsPerSeat;
    return topArc(layout, j + (kNewbackcolorSpan - m) / 2, j - (m + 1) / 2);
}

// Unlike backFanPosition, this centres the n backs now in the hand, not the full fan. With n = 4
// the distances from the middle run from -2 to 1.
Point topSeatBackPosition(const TableLayout& layout, int j, int n) {
    return topArc(layout, j + (kMaxBacksShown - n) / 2, j - n / 2);
}

void newbackcolor(GameState& g, Port& port) {
    TableLayout& layout = g.layout;
    makeMovementFrames(port);
    // This must come before the loop, which uses it as its bound and, for the top seat, inside
    // backFanPosition.
    layout.backsPerSeat = lastBackIndex(g.hands.handCapacity);
    for (int player = 1; player < g.playerCount && player <= kSeatCount; ++player) {
        const int seat = layout.seatMap[player];
        if (seat == kNoSeat) continue;
        const PictureClip back = seatBackClip(layout.sheet, seat);
        for (int j = 0; j <= layout.backsPerSeat; ++j) {
            const int sprite = backSprite(seat, j);
            // Back 0 keeps the picture it already has and is only raised and moved.
            if (j > 0) port.setSpritePicture(sprite, back);
            // Raising in rising order of j lays each back over the one before it. Visibility is
            // not changed here; that is left to showBacks.
            port.raiseSprite(sprite);
            const Point at = backFanPosition(layout, seat, j);
            port.moveSprite(sprite, at.left, at.top);
        }
    }
    port.pump();
    // Long names would run the caption past its area and off the window.
    for (int team = 0; team < kTeamCount; ++team)
        fitLabelText(layout, port, controlName(kMeldCaption, team), teamCaption(g, team),
                     layout.meldArea[team].width);
    port.setBusyPointer(false);
}

void showBacks(GameState& g, Port& port, int player, int n) {
    const TableLayout& layout = g.layout;
    if (player < 1 || player > kSeatCount) return;
    const int seat = layout.seatMap[player];
    if (seat == kNoSeat) return;
    // A negative n counts as 0 and hides the whole fan; one too large is cut to the backs that
    // were laid out.
    n = std::clamp(n, 0, std::min(kMaxBacksShown, layout.backsPerSeat + 1));
    for (int j = 0; j < n; ++j) {
        const int sprite = backSprite(seat, j);
        // The top fan is laid out anew for each n so that it stays centred as the hand grows or
        // shrinks. Side seats keep the places newbackcolor gave them and only change visibility.
        if (seat == kSeatTop) {
            const Point at = topSeatBackPosition(layout, j, n);
            port.moveSprite(sprite, at.left, at.top);
            port.showSprite(sprite, true);
            port.pump();
        } else {
            port.showSprite(sprite, true);
        }
    }
    for (int j = n; j <= layout.backsPerSeat; ++j)
        port.showSprite(backSprite(seat, j), false);
}

}  // namespace ridavez
