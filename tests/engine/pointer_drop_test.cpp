/*
 * Drags a king from the human's hand with simulated mouse events and checks that the pointer's
 * position decides where it goes. SetUp builds a table with one meld for each partnership, and
 * target turns an Aim into a point on it. One test carries the drag through to the drop and passes
 * the picked card to handleMeldPick, which makes the move; the other stops in mid-drag and looks
 * at the drop mark. Both run for each pairing of screen and aim.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/human_meld_pick.h"
#include "engine/melding.h"
#include "rules_fixture.h"
#include "table/card_input.h"
#include "table/card_sheets.h"
#include "table/control_names.h"
#include "table/table_redraw.h"
#include "table/view_mapping.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;

constexpr CardCode kKingOfSpades = 1310;
constexpr CardCode kKingOfClubs = 1320;
constexpr CardCode kKingOfHearts = 1340;
// This king is none of the three that SetUp melds, so looking it up by its code finds the card in
// hand.
constexpr CardCode kKingToDrag = 1331;
constexpr CardCode kQueenOfSpades = 1210;
constexpr CardCode kQueenOfClubs = 1220;
constexpr CardCode kQueenOfHearts = 1240;
constexpr CardCode kFourOfSpades = 410;
constexpr CardCode kNineOfClubs = 920;
constexpr CardCode kSixOfHearts = 640;

// caseName uses these values as indexes into kAims, so the two lists must keep the same order.
enum class Aim { hand, ownMeld, theirMeld, newMeld, discardPile };

// Width and height are in pixels. They pass through viewMappingFor before the layout is computed,
// and the mapped size is what becomes twips.
struct Screen {
    int width;
    int height;
    int cardSize;
};

// Every drag is held near the card's lower right corner, far from the top edge that once
// decided the drop, and the pointer is let go inside the zone aimed at.
class PointerDrop : public testing::HumanMeldTest,
                    public ::testing::WithParamInterface<std::tuple<Screen, Aim>> {
  protected:
    void SetUp() override {
        const Screen s = std::get<0>(GetParam());
        const ViewMapping mapping = viewMappingFor(s.width, s.height);
        layOutWithCards(mapping.layoutWidth, mapping.layoutHeight, s.cardSize);
        const int other = 1 - team();
        // Each partnership's meld stands in its first column, as laid in play.
        ours = addMeld(g, team(), {kKingOfSpades, kKingOfClubs, kKingOfHearts},
                       nextMeldColumnLeft(g, team()));
        theirs = addMeld(g, other, {kQueenOfSpades, kQueenOfClubs, kQueenOfHearts},
                         nextMeldColumnLeft(g, other));
        for (int meld : {ours, theirs})
            layoutMeld(g, port, meld, kMeldPlace);
        giveHand(g, human, {kKingToDrag, kFourOfSpades, kNineOfClubs, kSixOfHearts});
        // The drag is only meaningful as the human's own move, so the turn is handed over, the
        // table unlocked and the meld phase set before the hand is drawn.
        g.currentPlayer = human;
        g.input.tableLocked = kFalse;
        g.turn.humanTurnPhase = kHumanMeldPhase;
        redrawTable(g, port, kRedrawHumanHand);
    }

    // The game is replaced as a whole, so melds, hands and turn state must be set after this call.
    // The card size in turn has to be in the settings before the layout is worked out.
    void layOutWithCards(int widthPx, int heightPx, int cardSize) {
        g = testing::makeGame(4, 11);
        g.gameState = GameStateCode::play;
        g.settings.cardSize = cardSize;
        computeScale(g.layout, widthPx * testing::kTestTwipsPerPixel,
                     heightPx * testing::kTestTwipsPerPixel, testing::kTestTwipsPerPixel,
                     testing::kTestTwipsPerPixel);
        layOutWindow(g, port);
        newbackcolor(g, port);
        resetMeldColumnSpacing(g);
        human = 4;
    }

    Point target(Aim aim) const {
        const TableLayout& l = g.layout;
        const int halfCard = l.cardWidth / 2;
        // The height is taken from the human's partnership and used for the other one's meld too,
        // so that aim depends on both meld areas covering this height.
        const int nearTop = l.meldArea[team()].top + l.cardHeight / 4;
        switch (aim) {
            case Aim::hand:
                return Point{l.screenWidth / 2, l.screenHeight - l.cardHeight / 3};
            case Aim::ownMeld:
                return Point{leftOf(ours) + halfCard, nearTop};
            case Aim::theirMeld:
                return Point{leftOf(theirs) + halfCard, nearTop};
            case Aim::newMeld:
                // Worked out afresh at the time of the call, when the partnership's first column
                // is already occupied, so this is the next free one.
                return Point{nextMeldColumnLeft(g, team()) + halfCard, nearTop};
            case Aim::discardPile:
                return Point{l.discardPile.left + halfCard, l.discardPile.top + l.cardHeight / 2};
        }
        // Each Aim returns inside the switch; this satisfies the compiler for values outside the
        // enum.
        return {};
    }

    // Presses the card near its lower right corner, drags it in two steps and lets go
    // with the pointer on the target.
    void dragTo(int sprite, Point to) {
        CardInput input(g, port);
        const TableLayout& l = g.layout;
        // The grab point lies 4 pixels in from the right and lower edges, converted to twips.
        const int grabX = l.cardWidth - 4 * l.tppX;
        const int grabY = l.cardHeight - 4 * l.tppY;
        input.mouseDown(CardPointer{sprite, true, false, grabX, grabY});
        // Pointer positions are given relative to the card, so its place is read again at each
        // step. The first step covers half the distance and the second all that remains: for a
        // target 1000 away, the pointer goes to 500 and then the remaining 500.
        for (int step = 1; step <= 2; ++step) {
            const int left = port.spriteLeft(sprite);
            const int top = port.spriteTop(sprite);
            const Point from{left + grabX, top + grabY};
            const Point at{from.left + (to.left - from.left) * step / 2,
                           from.top + (to.top - from.top) * step / 2};
            input.mouseMove(CardPointer{sprite, true, false, at.left - left, at.top - top});
        }
        // By now the card has followed the pointer, so relative to the card the pointer is back at
        // the grab point.
        input.mouseUp(CardPointer{sprite, true, false, grabX, grabY});
    }

    int ours = 0;
    int theirs = 0;
};

TEST_P(PointerDrop, TheCardLandsWhereThePointerIs) {
    const Aim aim = std::get<1>(GetParam());
    const int sprite = cardSpriteIndex(g, kKingToDrag);
    const int meldsBefore = g.meldCount;
    dragTo(sprite, target(aim));
    // The drag itself only records the picked card. The move happens in handleMeldPick, which the
    // test calls by hand.
    ASSERT_EQ(g.input.pickedCard, sprite);
    const MoveResult result = handleMeldPick(g, port, sprite);
    const auto cards = [&](int meld) { return meldEntries(g.meldRecords[meld]).size(); };
    switch (aim) {
        case Aim::hand:
            EXPECT_NE(slotOf(kKingToDrag), 0);
            EXPECT_EQ(g.meldCount, meldsBefore);
            EXPECT_TRUE(port.messages().empty());
            break;
        case Aim::ownMeld:
            EXPECT_EQ(cards(ours), 4u);
            break;
        case Aim::theirMeld:
            // The meld keeps its three cards, since the king is refused with a message instead of
            // being added.
            EXPECT_EQ(cards(theirs), 3u);
            ASSERT_EQ(port.messages().size(), 1u);
            EXPECT_EQ(port.messages()[0].text.rfind("That meld belongs to", 0), 0u);
            break;
        case Aim::newMeld:
            // The king would fit the partnership's own meld of kings, yet that meld stays at
            // three: the pointer counts for more than the rank.
            EXPECT_EQ(g.meldCount, meldsBefore + 1);
            EXPECT_EQ(cards(ours), 3u);
            break;
        case Aim::discardPile:
            EXPECT_EQ(result, MoveResult::turnOver);
            EXPECT_EQ(g.deck.deckArray[g.deck.discardTop], kKingToDrag);
            break;
    }
    EXPECT_FALSE(port.control(kDropMarkShape).visible);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Screen, Aim>>& info) {
    const Screen s = std::get<0>(info.param);
    static const char* const kAims[] = {"Hand", "OwnMeld", "TheirMeld", "NewMeld", "DiscardPile"};
    // Any size but extra large is called Small. Adding a third size to the list would give two
    // cases the same name, which GoogleTest rejects.
    const char* size = s.cardSize == kCardExtraLarge ? "ExtraLarge" : "Small";
    return std::to_string(s.width) + "x" + std::to_string(s.height) + size +
           kAims[static_cast<int>(std::get<1>(info.param))];
}

// Six screens times five aims give 30 cases for each TEST_P of the suite, including the one
// defined further down. A name reads like 640x480SmallHand.
INSTANTIATE_TEST_SUITE_P(
    Zones, PointerDrop,
    ::testing::Combine(
        ::testing::Values(Screen{640, 480, kCardExtraSmall}, Screen{640, 480, kCardExtraLarge},
                          Screen{1366, 768, kCardExtraSmall}, Screen{1366, 768, kCardExtraLarge},
                          Screen{2560, 1440, kCardExtraSmall}, Screen{2560, 1440, kCardExtraLarge}),
        ::testing::Values(Aim::hand, Aim::ownMeld, Aim::theirMeld, Aim::newMeld, Aim::discardPile)),
    caseName);

// While the card is dragged over a zone, the place it would land is marked.
TEST_P(PointerDrop, TheZoneIsMarkedWhileDragging) {
    const Aim aim = std::get<1>(GetParam());
    const int sprite = cardSpriteIndex(g, kKingToDrag);
    CardInput input(g, port);
    const TableLayout& l = g.layout;
    input.mouseDown(CardPointer{sprite, true, false, l.cardWidth / 2, l.cardHeight / 2});
    const Point to = target(aim);
    // The card has not moved yet, so a single move from its resting place carries the pointer to
    // the target. The button is not released, because the drop would hide the mark.
    input.mouseMove(CardPointer{sprite, true, false, to.left - port.spriteLeft(sprite),
                                to.top - port.spriteTop(sprite)});
    const ControlRecord& mark = port.control(kDropMarkShape);
    EXPECT_EQ(mark.visible, aim != Aim::hand);
    // Over the hand there is no mark, so its edges mean nothing. Elsewhere the mark must span the
    // pointer horizontally; its height is not checked.
    if (aim == Aim::hand) return;
    EXPECT_LE(mark.left, to.left);
    EXPECT_GE(mark.left + mark.width, to.left);
}

}  // namespace
}  // namespace ridavez
