#include <gtest/gtest.h>

#include <vector>

#include "model/hands.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/sprites.h"
#include "table/table_redraw.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

constexpr int kHuman = 4;

class HandTest : public testing::TableTest {
  protected:
    void SetUp() override { layOut(4, 11); }

    // The codes of the human's hand from left to right as displayed.
    std::vector<CardCode> shownOrder() {
        std::vector<std::pair<int, CardCode>> byLeft;
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            if (!slotHoldsCard(g, kHuman, slot)) continue;
            const CardCode code = handCode(g, kHuman, slot);
            byLeft.emplace_back(port.sprite(cardSpriteIndex(g, code)).left, code);
        }
        std::sort(byLeft.begin(), byLeft.end());
        std::vector<CardCode> codes;
        for (const auto& [left, code] : byLeft)
            codes.push_back(code);
        return codes;
    }
};

TEST_F(HandTest, SortOrders) {
    testing::giveHand(g, kHuman, {1750, 220, 1745, 110, 1310, 1311});
    struct Case {
        int handOrder;
        std::vector<CardCode> expected;
    };
    const Case cases[] = {
        {2, {110, 220, 1310, 1311, 1745, 1750}},  // by value, low on the left
        {3, {1750, 1745, 1311, 1310, 220, 110}},  // by value, high on the left
        {0, {110, 1310, 1311, 220, 1745, 1750}},  // by suit; the wild deuce after the hearts
        {1, {1750, 1745, 220, 1311, 1310, 110}},
    };
    for (const Case& c : cases) {
        g.settings.handOrder = c.handOrder;
        sortHand(g, port);
        EXPECT_EQ(shownOrder(), c.expected) << "handOrder " << c.handOrder;
    }
}

TEST_F(HandTest, NoSortShowsSlotOrder) {
    testing::giveHand(g, kHuman, {1750, 220, 110});
    g.settings.handOrder = kHandOrderNone;
    sortHand(g, port);
    EXPECT_EQ(shownOrder(), (std::vector<CardCode>{1750, 220, 110}));
    EXPECT_EQ(handPosition(g, port, 2, kSlot), fanPosition(g, 2, g.layout.handFanSlots));
}

TEST_F(HandTest, FanGeometryOfTwelvePositions) {
    const Point first = fanPosition(g, 1, 12);
    const Point second = fanPosition(g, 2, 12);
    EXPECT_EQ(first.left, 300);
    EXPECT_EQ(second.left - first.left, 700);
    // The arc is highest in the middle.
    EXPECT_LT(fanPosition(g, 6, 12).top, first.top);
    EXPECT_EQ(first.top, 5756);  // 5550 + 5 * ((1 - 6.5) * 14 / 12)^2
}

TEST_F(HandTest, FanGrowsToSeventeenForFifteenCards) {
    g.layout.handFanSlots = 12;
    for (int slot = 1; slot <= 15; ++slot)
        setHandCard(g, kHuman, slot, makeCode(2 + (slot - 1) % 12, 1 + (slot - 1) / 12, 0));
    const ControlRecord f2Before = port.control(controlName(kFKeyLabel, 1));
    sortHand(g, port);
    EXPECT_EQ(g.layout.handFanSlots, 17);
    const ControlRecord& f2 = port.control(controlName(kFKeyLabel, 1));
    EXPECT_NE(f2.left, f2Before.left);
    const Point second = fanPosition(g, 2, 17);
    EXPECT_EQ(f2.left, second.left + static_cast<int>(0.35 * 795 + 0.5));
    EXPECT_EQ(f2.top, second.top + 1095);
}

TEST_F(HandTest, OneCardShrinksTheFanOnlyWhenFewCardsWereDealt) {
    testing::giveHand(g, kHuman, {510});
    g.layout.handFanSlots = 13;
    handPosition(g, port, 1, kSlotResizing);
    EXPECT_EQ(g.layout.handFanSlots, 3);

    g.settings.cardsDealt = 12;
    g.layout.handFanSlots = 13;
    handPosition(g, port, 1, kSlotResizing);
    EXPECT_EQ(g.layout.handFanSlots, 13);
    handPosition(g, port, 1, kSlot);
}

TEST_F(HandTest, NoResizeModesLeaveTheFan) {
    testing::giveHand(g, kHuman, {510});
    g.layout.handFanSlots = 13;
    handPosition(g, port, 1, kSlot);
    handPosition(g, port, 1, kPosition);
    EXPECT_EQ(g.layout.handFanSlots, 13);
}

TEST_F(HandTest, ArrivingCardShowsAtTheRightEnd) {
    testing::giveHand(g, kHuman, {510, 610, 710});
    sortHand(g, port);
    setHandCard(g, kHuman, 4, 310);
    giveDisplayPosition(g, 4);
    redrawTable(g, port, kRedrawHumanHand);
    EXPECT_EQ(shownOrder(), (std::vector<CardCode>{510, 610, 710, 310}));
}

TEST_F(HandTest, SlotWithoutPositionGoesToTheLastPosition) {
    testing::giveHand(g, kHuman, {510, 610, 710});
    sortHand(g, port);
    setHandCard(g, kHuman, 4, 310);
    EXPECT_EQ(handPosition(g, port, 4, kSlot), fanPosition(g, 4, g.layout.handFanSlots));
}

TEST_F(HandTest, RestackRaisesEachCardOverItsLeftNeighbour) {
    testing::giveHand(g, kHuman, {710, 510, 610});
    sortHand(g, port);
    const int z510 = port.sprite(cardSpriteIndex(g, 510)).z;
    const int z610 = port.sprite(cardSpriteIndex(g, 610)).z;
    const int z710 = port.sprite(cardSpriteIndex(g, 710)).z;
    EXPECT_LT(z510, z610);
    EXPECT_LT(z610, z710);
}

TEST_F(HandTest, PlaceCardAtOriginHides) {
    placeCard(g, port, 510, 100, 200, true);
    EXPECT_TRUE(port.sprite(cardSpriteIndex(g, 510)).visible);
    placeCard(g, port, 510, 0, 0, true);
    EXPECT_FALSE(port.sprite(cardSpriteIndex(g, 510)).visible);
}

TEST_F(HandTest, FKeyLabelsShownForTheHandCapacity) {
    showFKeyLabels(g, port);
    EXPECT_TRUE(port.control(controlName(kFKeyLabel, 11)).visible);
    EXPECT_EQ(port.control(controlName(kFKeyLabel, 11)).text, "F12");
    g.hands.handCapacity = 5;
    showFKeyLabels(g, port);
    EXPECT_TRUE(port.control(controlName(kFKeyLabel, 4)).visible);
    EXPECT_FALSE(port.control(controlName(kFKeyLabel, 5)).visible);
}

}  // namespace
}  // namespace ridavez
