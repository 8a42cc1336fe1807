/*
 * Checks how the human's hand is drawn: the order of the cards, their places on the fan, which
 * card lies on top, and the F-key labels beneath. The tests put cards into slots, call the display
 * code, then read the sprites and controls back from the headless port. A card's slot and its
 * display position are separate things: sorting, melding and drawing change the second while the
 * code stays in the first. The fan's size is shared state in g.layout.handFanSlots, so an expected
 * place is right only when computed with the size in force after the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "index_corners.h"
#include "model/hands.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/sprites.h"
#include "table/table_redraw.h"
#include "table/view_mapping.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

// The display calls take no seat and find the human's hand themselves, so the tests must deal to
// this seat, the last of the four in layOut(4, 11).
constexpr int kHuman = 4;

class HandTest : public testing::TableTest {
  protected:
    void SetUp() override { layOut(4, 11); }

    // The codes of the human's hand from left to right as displayed.
    std::vector<CardCode> shownOrder() {
        // The order is read from the sprites, not from the game's position table, so it shows what
        // a player would see. Two cards at the same left edge fall back to the order of their
        // codes, so this list alone does not reveal an overlap.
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
    // The hand is dealt once and sorted again under each order, so from the second case on the
    // sort starts from the arrangement the previous case left.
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
    // Unsorted, slot 2 stands at display position 2.
    EXPECT_EQ(handPosition(g, port, 2, kSlot), fanPosition(g, 2, g.layout.handFanSlots));
}

TEST_F(HandTest, FanGeometryOfTwelvePositions) {
    const Point first = fanPosition(g, 1, 12);
    const Point second = fanPosition(g, 2, 12);
    EXPECT_EQ(first.left, 300);
    EXPECT_EQ(second.left - first.left, 700);
    // The arc is highest in the middle.
    EXPECT_LT(fanPosition(g, 6, 12).top, first.top);
    // Position 1 is 5.5 places from the centre; 5.5 * 14 / 12 is about 6.42, its square times 5
    // about 205.9, and 5755.9 rounds to 5756. Position 6, half a place from the centre, comes to
    // about 5552; a smaller top is higher on the screen.
    EXPECT_EQ(first.top, 5756);  // 5550 + 5 * ((1 - 6.5) * 14 / 12)^2
}

TEST_F(HandTest, FanGrowsToSeventeenForFifteenCards) {
    g.layout.handFanSlots = 12;
    // Slots 1 to 12 get ranks 2 to 13 of suit 1, slots 13 to 15 ranks 2 to 4 of suit 2. No card
    // repeats, so no two slots share a sprite.
    for (int slot = 1; slot <= 15; ++slot)
        setHandCard(g, kHuman, slot, makeCode(2 + (slot - 1) % 12, 1 + (slot - 1) / 12, 0));
    // A copy, not a reference, so the sort that moves the label cannot change the old place it is
    // compared with.
    const ControlRecord f2Before = port.control(controlName(kFKeyLabel, 1));
    sortHand(g, port);
    EXPECT_EQ(g.layout.handFanSlots, 17);
    const ControlRecord& f2 = port.control(controlName(kFKeyLabel, 1));
    EXPECT_NE(f2.left, f2Before.left);
    const Point second = fanPosition(g, 2, 17);
    // Control index 1 is F2, under fan position 2, since labels count from 0 and positions from 1.
    // The offset is 0.35 * 795 = 278.25, rounded to 278.
    EXPECT_EQ(f2.left, second.left + static_cast<int>(0.35 * 795 + 0.5));
    EXPECT_EQ(f2.top, second.top + 1095);
}

TEST_F(HandTest, OneCardShrinksTheFanOnlyWhenFewCardsWereDealt) {
    testing::giveHand(g, kHuman, {510});
    g.layout.handFanSlots = 13;
    handPosition(g, port, 1, kSlotResizing);
    EXPECT_EQ(g.layout.handFanSlots, 3);

    // With 12 cards dealt the same single card leaves the fan at 13. The size has to be set again
    // because the call above shrank it to 3.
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
    // The 3 would lead a hand sorted low to high; it must stay at the right end because redrawing
    // does not sort again.
    setHandCard(g, kHuman, 4, 310);
    giveDisplayPosition(g, 4);
    redrawTable(g, port, kRedrawHumanHand);
    EXPECT_EQ(shownOrder(), (std::vector<CardCode>{510, 610, 710, 310}));
}

TEST_F(HandTest, SlotWithoutPositionGoesToTheLastPosition) {
    testing::giveHand(g, kHuman, {510, 610, 710});
    sortHand(g, port);
    // Filled after the sort and given no display position, slot 4 must still get a place: the
    // fourth, behind the three sorted cards.
    setHandCard(g, kHuman, 4, 310);
    EXPECT_EQ(handPosition(g, port, 4, kSlot), fanPosition(g, 4, g.layout.handFanSlots));
}

TEST_F(HandTest, RestackRaisesEachCardOverItsLeftNeighbour) {
    testing::giveHand(g, kHuman, {710, 510, 610});
    sortHand(g, port);
    // The 7 is in slot 1 but is shown last, so the stacking must follow the display order and not
    // the slots.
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

// The sprites of the human's hand, and a check that each lies where its display position
// puts it, that no two share a position, and that the fan has no gap.
class HandAfterMeldsTest : public HandTest {
  protected:
    // A sorted hand of `count` cards: 2 .. K of spades, then of clubs, and so on.
    void dealSorted(int count) {
        for (int slot = 1; slot <= count; ++slot)
            setHandCard(g, kHuman, slot, makeCode(2 + (slot - 1) % 12, 1 + (slot - 1) / 12, 0));
        sortHand(g, port);
    }
    // As a meld takes the cards: their slots keep a trace and the hand is drawn again.
    void meldFrom(std::initializer_list<int> slots) {
        // The slot keeps a trace instead of a card, which lets a later arrive() fill the same slot
        // again.
        for (int slot : slots)
            leaveTrace(g, kHuman, slot);
        redrawTable(g, port, kRedrawHumanHand);
    }
    // As a card drawn or taken back arrives: it flies to its place, then is given it.
    void arrive(int slot, CardCode code) {
        setHandCard(g, kHuman, slot, code);
        // The place is asked for before the slot is given its new display position, as the flight
        // needs a target first. Both steps must agree on the right end, or the next redraw would
        // shift the card.
        const Point to = handPosition(g, port, slot, kSlotResizing);
        port.moveSprite(cardSpriteIndex(g, code), to.left, to.top);
        giveDisplayPosition(g, slot);
    }
    void expectCompactFan() {
        const std::vector<CardCode> shown = shownOrder();
        // Shown card i must lie exactly at fan position i + 1, which catches gaps and shared
        // places alike: with cards at positions 1, 2 and 4, the third is expected at 3 and fails.
        for (size_t i = 0; i < shown.size(); ++i) {
            const int sprite = cardSpriteIndex(g, shown[i]);
            const Point at{port.sprite(sprite).left, port.sprite(sprite).top};
            EXPECT_EQ(at, fanPosition(g, static_cast<int>(i) + 1, g.layout.handFanSlots))
                << "card " << shown[i] << " shown " << i + 1 << " of " << shown.size();
            EXPECT_LE(at.left + g.layout.cardWidth, g.layout.screenWidth) << shown[i];
        }
    }
};

TEST_F(HandAfterMeldsTest, MeldedCardsLeaveNoGapsAndTheFanStaysOnScreen) {
    // The melds take 9 and then 6 cards from different parts of the fan, leaving 27 and then 21 to
    // close up.
    dealSorted(36);
    meldFrom({3, 4, 5, 9, 10, 11, 15, 16, 17});
    expectCompactFan();
    meldFrom({20, 21, 22, 27, 28, 29});
    expectCompactFan();
}

TEST_F(HandAfterMeldsTest, ACardArrivingAfterMeldsTakesNoOtherCardsPlace) {
    dealSorted(13);
    meldFrom({4, 5, 6});
    // Slot 5 held a melded card from the middle of the fan. The new card must not inherit that old
    // place, and the check comes before any redraw, so the arrival itself has to leave the fan
    // right.
    arrive(5, 1341);
    expectCompactFan();
    EXPECT_EQ(shownOrder().back(), 1341);
    arrive(4, 1331);
    redrawTable(g, port, kRedrawHumanHand);
    expectCompactFan();
}

// F-key k always picks the card shown above label k, whatever went before.
TEST_F(HandAfterMeldsTest, EveryFunctionKeyNamesTheCardShownAboveItsLabel) {
    dealSorted(13);
    // Slot 7 is melded, filled and melded again, so a position left over from either card would
    // make a key pick wrongly. Ten cards remain: 13 - 3 + 1 - 1.
    meldFrom({6, 7, 8});
    arrive(7, 1341);
    meldFrom({7});
    const std::vector<CardCode> shown = shownOrder();
    for (int k = 1; k <= static_cast<int>(shown.size()) && k <= kFKeyLabelCount; ++k) {
        const int slot = slotAtDisplayPosition(g, k);
        // Fatal on purpose, since the code of an empty slot would say nothing about the key.
        ASSERT_TRUE(slotHoldsCard(g, kHuman, slot)) << "F" << k;
        EXPECT_EQ(handCode(g, kHuman, slot), shown[static_cast<size_t>(k - 1)]) << "F" << k;
    }
}

// At the screens the table is played on, the fan of a large hand and the F-key labels under
// it stay inside the screen, and no card of the hand lies over another's index corner.
TEST(HandOnScreen, CardsAndLabelsStayInsideEverySupportedScreen) {
    struct Screen {
        int width;
        int height;
    };
    const Screen screens[] = {{640, 480},  {800, 600},  {1024, 768}, {1280, 720},
                              {1280, 800}, {1366, 768}, {1440, 900}, {1920, 1080}};
    for (const Screen& screen : screens) {
        for (const int cards : {11, 13, 15, 36}) {
            // A new port and game for each case, so no fan size carries over from the previous
            // hand or screen.
            HeadlessPort port;
            GameState g = testing::makeGame(4, 11);
            const ViewMapping view = viewMappingFor(screen.width, screen.height);
            // The bounds below are in layout units, not screen pixels: the view mapping turns the
            // screen's size into the layout's, and the table is laid out with that.
            testing::layOutTable(g, port, view.layoutWidth, view.layoutHeight);
            for (int slot = 1; slot <= cards; ++slot)
                setHandCard(g, kHuman, slot, makeCode(2 + (slot - 1) % 12, 1 + (slot - 1) / 12, 0));
            sortHand(g, port);
            showFKeyLabels(g, port);
            const TableLayout& l = g.layout;
            std::vector<Rect> shown;
            for (int slot = 1; slot <= cards; ++slot) {
                const SpriteRecord& card =
                    port.sprite(cardSpriteIndex(g, handCode(g, kHuman, slot)));
                const Rect r{card.left, card.top, l.cardWidth, l.cardHeight};
                EXPECT_GE(r.left, 0);
                EXPECT_LE(r.right(), l.screenWidth) << screen.width << "x" << screen.height;
                EXPECT_LE(r.bottom(), l.screenHeight) << screen.width << "x" << screen.height;
                // A card clicked where it lies must not count as dropped in the meld band.
                EXPECT_GT(r.top, l.meldArea[0].bottom()) << screen.width << "x" << screen.height;
                shown.push_back(r);
            }
            for (int i = 0; i < kFKeyLabelCount; ++i) {
                const ControlRecord& label = port.control(controlName(kFKeyLabel, i));
                // Hidden labels are skipped, as their place does not matter.
                if (!label.visible) continue;
                EXPECT_LE(label.top + label.height, l.screenHeight)
                    << "F" << i + 1 << " at " << screen.width << "x" << screen.height;
                EXPECT_LE(label.left + label.width, l.screenWidth);
            }
            // A card stacked above another must start at least 15 percent of a card's width
            // further right, unless it clears the corner vertically; the tighter the fan, the
            // closer it comes to that limit.
            testing::expectIndexCornersInSight(port, g, testing::handSprites(g, kHuman),
                                               std::to_string(cards) + " cards at " +
                                                   std::to_string(screen.width) + "x" +
                                                   std::to_string(screen.height));
        }
    }
}

TEST_F(HandTest, FKeyLabelsShownForTheHandCapacity) {
    for (int slot = 1; slot <= 12; ++slot)
        setHandCard(g, kHuman, slot, makeCode(2 + (slot - 1) % 12, 1, 0));
    showFKeyLabels(g, port);
    EXPECT_TRUE(port.control(controlName(kFKeyLabel, 11)).visible);
    EXPECT_EQ(port.control(controlName(kFKeyLabel, 11)).text, "F12");
    // The cards stay in slots 6 to 12; lowering the capacity alone must hide the labels from index
    // 5, F6, on.
    g.hands.handCapacity = 5;
    showFKeyLabels(g, port);
    EXPECT_TRUE(port.control(controlName(kFKeyLabel, 4)).visible);
    EXPECT_FALSE(port.control(controlName(kFKeyLabel, 5)).visible);
}

TEST_F(HandTest, FKeyLabelsOnlyUnderCards) {
    testing::giveHand(g, kHuman, {410, 520, 630, 740, 850, 960, 1010, 1120});
    // Goes through the redraw instead of showFKeyLabels, so the labels must follow the hand
    // whenever it is drawn. Eight cards light indexes 0 to 7, F1 to F8.
    redrawTable(g, port, kRedrawHumanHand);
    for (int i = 0; i < kFKeyLabelCount; ++i)
        EXPECT_EQ(port.control(controlName(kFKeyLabel, i)).visible, i < 8) << "F" << i + 1;
}

}  // namespace
}  // namespace ridavez
