/*
 * Checks where the card backs of the other players are drawn. A player is mapped to a seat by the
 * player count, the layout turns the seat into a fan of backs numbered from 0, and redrawTable
 * shows as many of them as the hand or the caller asks for. handPoint picks one spot of a hand
 * from the same geometry. Positions are in twips, scaled to the screen and cut to whole pixels.
 */
#include <gtest/gtest.h>

#include "model/hands.h"
#include "table/card_movement.h"
#include "table/card_sheets.h"
#include "table/control_names.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/table_redraw.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

using testing::TableTest;

// Snapped to whole pixels.
constexpr int px(int twips) {
    // A pixel is 15 twips and the integer division drops the remainder, so px(2450) is 2445.
    return twips / 15 * 15;
}

TEST(SeatMap, ByPlayerCount) {
    // Rows run by player count from 2, columns by player from 1. The last player has no seat in
    // this map: with four players, 1 to 3 are seated.
    const int table[5][5] = {
        {kSeatTop, kNoSeat, kNoSeat, kNoSeat, kNoSeat},
        {kSeatLeft, kSeatTop, kNoSeat, kNoSeat, kNoSeat},
        {kSeatLeft, kSeatTop, kSeatRight, kNoSeat, kNoSeat},
        {kSeatLeft, kSeatUpperLeft, kSeatUpperRight, kSeatRight, kNoSeat},
        {kSeatLeft, kSeatUpperLeft, kSeatTop, kSeatUpperRight, kSeatRight},
    };
    for (int players = 2; players <= 6; ++players) {
        for (int player = 1; player <= 5; ++player)
            EXPECT_EQ(seatOf(players, player), table[players - 2][player - 1])
                << players << " players, player " << player;
    }
    EXPECT_EQ(seatOf(7, 1), kNoSeat);
    EXPECT_EQ(seatOf(4, 0), kNoSeat);
}

TEST_F(TableTest, FiveSeatsLeaveTheTopEmpty) {
    layOut(5, 11);
    for (int player = 1; player < 5; ++player)
        EXPECT_NE(g.layout.seatMap[player], kSeatTop);
    EXPECT_EQ(playerAtSeat(g.layout, 5, kSeatTop), 0);
}

TEST_F(TableTest, NewbackcolorFansEverySeatAndWritesCaptions) {
    layOut(6, 11);
    EXPECT_EQ(g.layout.backsPerSeat, 12);
    // Back j of the left seat stands 90 * j left of 1200 and 50 * j below 2150, so back 2 is at
    // (1020, 2250).
    const Point left2 = {port.sprite(backSprite(kSeatLeft, 2)).left,
                         port.sprite(backSprite(kSeatLeft, 2)).top};
    EXPECT_EQ(left2, (Point{px(1200 - 180), px(2150 + 100)}));
    EXPECT_EQ(port.sprite(backSprite(kSeatUpperRight, 12)).left, px(7200 + 1080));
    // Top seat, m = 12: back 0 at column 1, its dip (0 - 6 + 0.25)^2 * 10 = 330.625.
    EXPECT_EQ(port.sprite(backSprite(kSeatTop, 0)).left, px(3750 + 130));
    EXPECT_EQ(port.sprite(backSprite(kSeatTop, 0)).top, 600);
    EXPECT_EQ(port.sprite(backSprite(kSeatRight, 5)).picture,
              seatBackClip(*sheetByFile("64.crd"), kSeatRight));
    EXPECT_EQ(port.control(controlName(kMeldCaption, 0)).text, "Melds for Bilbo & Frodo & Aragorn");
    EXPECT_EQ(port.control(controlName(kMeldCaption, 1)).text, "Melds for Gandalf & Gollum & You");
    EXPECT_FALSE(port.sprite(movingFrameSprite(66)).visible);
}

TEST_F(TableTest, BackPositionsAreSnappedToPixels) {
    layOut(4, 11, 1366, 768);
    for (int j = 0; j <= g.layout.backsPerSeat; ++j) {
        const SpriteRecord& back = port.sprite(backSprite(kSeatLeft, j));
        EXPECT_EQ(back.left % 15, 0) << j;
        EXPECT_EQ(back.top % 15, 0) << j;
    }
    EXPECT_EQ(port.sprite(backSprite(kSeatLeft, 2)).left, 2175);  // 1020 * 2.134375 = 2177.06
}

TEST_F(TableTest, TopSeatIsRecentredForItsCards) {
    layOut(2, 11);
    testing::giveHand(g, 1, {310, 320, 330, 410, 420});
    redrawTable(g, port, kRedrawBacks, 1);
    for (int j = 0; j < 5; ++j) {
        EXPECT_TRUE(port.sprite(backSprite(kSeatTop, j)).visible);
        // Five backs take columns 4 to 8, which puts the middle one, back 2, at 3750 + 130 * 6 =
        // 4530.
        EXPECT_EQ(port.sprite(backSprite(kSeatTop, j)).left, px(3750 + 130 * (j + 4)));
    }
    EXPECT_EQ(port.sprite(backSprite(kSeatTop, 2)).top, 270);  // (2 - 2 + 0.25)^2 * 10 rounds down
    EXPECT_FALSE(port.sprite(backSprite(kSeatTop, 5)).visible);
}

TEST_F(TableTest, ModeEightShowsAGivenNumberOfBacks) {
    layOut(4, 11);
    // The argument packs two numbers: 2 + 10 * 5 = 52 means player 2 with five backs, numbered 0
    // to 4.
    redrawTable(g, port, kRedrawBacksShowing, 2 + 10 * 5);
    const int seat = g.layout.seatMap[2];
    EXPECT_TRUE(port.sprite(backSprite(seat, 4)).visible);
    EXPECT_FALSE(port.sprite(backSprite(seat, 5)).visible);
}

TEST_F(TableTest, HandPointOfATwentyCardHandIsItsSeventhBack) {
    layOut(4, 20);
    // The twenty codes are distinct: slots 1 to 12 get ranks 2 to 13 of suit 1, slots 13 to 20
    // ranks 2 to 9 of suit 2.
    for (int slot = 1; slot <= 20; ++slot)
        setHandCard(g, 1, slot, makeCode(2 + (slot - 1) % 12, 1 + (slot - 1) / 12, 0));
    ASSERT_EQ(handCount(g, 1), 20);
    EXPECT_EQ(handPoint(g, 1), backFanPosition(g.layout, kSeatLeft, 6));
    EXPECT_EQ(handPoint(g, 1), (Point{1200 - 540, px(2150 + 300)}));
    EXPECT_EQ(handPoint(g, 4), (Point{4800, 7200 - 1095}));
}

TEST_F(TableTest, HandPointOfTheTopSeatIsTheMiddleOfItsFan) {
    layOut(2, 11);
    testing::giveHand(g, 1, {310, 320, 330, 410, 420});
    EXPECT_EQ(handPoint(g, 1), topSeatBackPosition(g.layout, 2, 5));
}

}  // namespace
}  // namespace ridavez
