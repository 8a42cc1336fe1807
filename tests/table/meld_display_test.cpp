#include <gtest/gtest.h>

#include <vector>

#include "index_corners.h"
#include "model/meld_record.h"
#include "model/play_record.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/meld_display.h"
#include "table/sprites.h"
#include "table/table_redraw.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

using testing::addMeld;

// Starts each test on a table for four players with eleven cards, which fixes the figures used
// below: team 0's columns begin at 90, team 1's at 4840, and a card is 795 twips wide.
class MeldTest : public testing::TableTest {
  protected:
    void SetUp() override { layOut(4, 11); }

    // A meld of three naturals of the rank for team 0 at the given left.
    int threeOfRank(int rank, int left, int team = 0) {
        return addMeld(g, team, {makeCode(rank, 1, 0), makeCode(rank, 2, 0), makeCode(rank, 3, 0)},
                       left);
    }

    int leftOf(int meld) { return meldLeftPosition(g.meldRecords[meld]); }
};

TEST_F(MeldTest, SpacingStartsOneCardAndAHundredTwipsWide) {
    EXPECT_EQ(g.layout.meldColumnSpacing[0], 895);
    EXPECT_EQ(g.layout.meldColumnSpacing[1], 895);
}

TEST_F(MeldTest, CardsStandInRowsOfTheirColumn) {
    const int meld = addMeld(g, 1, {1750, 510, 520, 530}, 4840);
    layoutMeld(g, port, meld, kMeldPlace);
    // The entries are read after the layout because layoutMeld reorders the record to 1750, 530,
    // 520, 510. Entry k is therefore row k, 150 twips below the one before.
    const std::vector<MeldEntry> entries = meldEntries(g.meldRecords[meld]);
    ASSERT_EQ(entries.size(), 4u);
    for (size_t k = 0; k < entries.size(); ++k) {
        const SpriteRecord& card = port.sprite(cardSpriteIndex(g, entries[k].ownCode()));
        EXPECT_EQ(card.left, 4840);
        EXPECT_EQ(card.top, 3360 + 50 + 150 * static_cast<int>(k));
    }
    // The wild card heads the column and the lowest code lies over the others.
    EXPECT_EQ(entries[0].ownCode(), 1750);
    EXPECT_GT(port.sprite(cardSpriteIndex(g, 510)).z, port.sprite(cardSpriteIndex(g, 520)).z);
}

TEST_F(MeldTest, SortPutsWildCardsFirstThenHighToLow) {
    const int meld = addMeld(g, 0, {510, 530, 520}, 90);
    // One entry is a comma, the four-digit code, a semicolon and a number; the left edge follows
    // the '#'. This shuffled text replaces what addMeld wrote, so the sort has work to do, and the
    // edge 90 must survive it.
    g.meldRecords[meld] = ",0510;0,1745;0,0530;0,0520;0#90";
    layoutMeld(g, port, meld, kMeldSortOnly);
    EXPECT_EQ(g.meldRecords[meld], ",1745;0,0530;0,0520;0,0510;0#90");
}

TEST_F(MeldTest, SixthColumnOverflowsTheDesignScreen) {
    const int lefts[] = {90, 985, 1880, 2775, 3670, 4565};
    int meld = 0;
    for (int i = 0; i < 6; ++i)
        meld = threeOfRank(4 + i, lefts[i]);
    logMove(g, cardSpriteIndex(g, 910), kPlaceMeld, meld, 4, 1, 4565, 3410);
    const int shift = layoutMeld(g, port, meld, kMeldPlace);
    // The sixth column would end at 4565 + 795 = 5360, but team 0's area ends at 4750. The excess
    // of 610 is spread over the five gaps, 122 each, so the spacing drops from 895 to 773 and the
    // last column starts at 90 + 5 * 773 = 3955.
    EXPECT_EQ(shift, 610);
    const int expected[] = {90, 863, 1636, 2409, 3182, 3955};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(leftOf(i + 1), expected[i]) << "meld " << i + 1;
    EXPECT_EQ(g.layout.meldColumnSpacing[0], 773);
    EXPECT_EQ(g.layout.meldColumnSpacing[1], 895);
    EXPECT_EQ(port.sprite(cardSpriteIndex(g, 920)).left, 3955);
    // The move was logged with x = 4565; the layout rewrites it, so that the play record agrees
    // with where the meld now stands.
    EXPECT_EQ(g.record.playRecord(kRowX, 1), 3955);
    // Overlapping columns: each lies over its left neighbour.
    EXPECT_GT(port.sprite(cardSpriteIndex(g, 910)).z, port.sprite(cardSpriteIndex(g, 810)).z);
}

TEST_F(MeldTest, OverflowOnlyModeLeavesTheRecordOrder) {
    const int meld = addMeld(g, 0, {510, 520, 530}, 90);
    g.meldRecords[meld] = ",0510;0,0530;0,0520;0#90";
    EXPECT_EQ(layoutMeld(g, port, meld, kMeldOverflowOnly), 0);
    EXPECT_EQ(g.meldRecords[meld], ",0510;0,0530;0,0520;0#90");
}

TEST_F(MeldTest, NewColumnTakesTheFirstFreePlace) {
    EXPECT_EQ(newMeldColumn(g, port, 0), 90);
    EXPECT_EQ(newMeldColumn(g, port, 1), 4840);
    threeOfRank(5, 90);
    EXPECT_EQ(newMeldColumn(g, port, 0), 985);
    EXPECT_EQ(newMeldColumn(g, port, 1), 4840);
}

TEST_F(MeldTest, NewColumnPushesACrowdingMeldAside) {
    threeOfRank(5, 90);
    const int crowding = threeOfRank(6, 1500);
    const int beyond = threeOfRank(7, 2000);
    // A column at 985 needs the room up to 985 + 895 = 1880, and the meld at 1500 stands inside
    // it.
    EXPECT_EQ(newMeldColumn(g, port, 0), 985);
    EXPECT_EQ(leftOf(crowding), 985 + 895);
    EXPECT_EQ(port.sprite(cardSpriteIndex(g, 610)).left, 985 + 895);
    // Moved, the crowding meld now overlaps the next one, which goes one spacing further.
    EXPECT_EQ(leftOf(beyond), 985 + 2 * 895);
}

TEST_F(MeldTest, RidavezSignsTellMixedFromNatural) {
    const int mixed = addMeld(g, 0, {710, 711, 720, 721, 730, 731, 1750}, 90);
    const int natural = addMeld(g, 1, {810, 811, 820, 821, 830, 831, 840}, 4840);
    layoutMeld(g, port, mixed, kMeldPlace);
    const SpriteRecord& black = port.sprite(ridavezSignSprite(mixed));
    EXPECT_TRUE(black.visible);
    EXPECT_EQ(black.toolTip, "Black Ridavez Made");
    EXPECT_EQ(black.picture, (PictureClip{"43.crd", 0, 0, 32, 206}));
    // The sign is 32 pixels of 15 twips, 480 in all, centred on the 795 wide card: 90 + 157 = 247.
    EXPECT_EQ(black.left, 90 + (795 - 32 * 15) / 2);
    EXPECT_EQ(black.top, 3360);

    g.settings.ridavezSign = 2;
    showRidavezSign(g, port, natural);
    const SpriteRecord& red = port.sprite(ridavezSignSprite(natural));
    EXPECT_EQ(red.toolTip, "Red Ridavez Made");
    EXPECT_EQ(red.picture, (PictureClip{"43.crd", 68, 206, 70, 138}));
    EXPECT_EQ(red.top, 3460);
}

TEST_F(MeldTest, NoSignBelowSevenCardsOrWhenSignsAreOff) {
    const int six = addMeld(g, 0, {710, 711, 720, 721, 730, 731}, 90);
    layoutMeld(g, port, six, kMeldPlace);
    EXPECT_FALSE(port.sprite(ridavezSignSprite(six)).visible);
    g.settings.ridavezSign = 0;
    const int seven = addMeld(g, 1, {810, 811, 820, 821, 830, 831, 840}, 4840);
    layoutMeld(g, port, seven, kMeldPlace);
    EXPECT_FALSE(port.sprite(ridavezSignSprite(seven)).visible);
}

TEST_F(MeldTest, ToolTipNamesTheMeldOnItsBottomCard) {
    const int meld = addMeld(g, 0, {510, 520, 530}, 90);
    layoutMeld(g, port, meld, kMeldSortOnly);
    setMeldToolTips(g, port, meld);
    // Sorting has left 510 last, on top of the others, so it carries the card count while 530
    // keeps its plain name.
    EXPECT_EQ(port.sprite(cardSpriteIndex(g, 510)).toolTip, "3 card meld, 5 of Spades");
    EXPECT_EQ(port.sprite(cardSpriteIndex(g, 530)).toolTip, "5 of Diamonds");
    clearMeldToolTip(g, port, 510);
    EXPECT_EQ(port.sprite(cardSpriteIndex(g, 510)).toolTip, "5 of Spades");
}

TEST_F(MeldTest, RestackMeldsFromTheMeldHoldingACard) {
    g.layout.meldColumnSpacing[0] = 700;
    threeOfRank(5, 90);
    threeOfRank(6, 790);
    threeOfRank(7, 1490);
    restackMelds(g, port, 0, 610);
    // The first column is not re-laid, the second and third are, in that order.
    EXPECT_NE(port.sprite(cardSpriteIndex(g, 510)).top, 3410);
    EXPECT_EQ(port.sprite(cardSpriteIndex(g, 630)).top, 3410);
    // The head of the third column is compared with the last card of the second. That is the
    // strictest pair: it holds only if the whole column lies above its neighbour.
    EXPECT_GT(port.sprite(cardSpriteIndex(g, 730)).z, port.sprite(cardSpriteIndex(g, 610)).z);
}

// Cards laid onto melds already on the table, as the engine lays them: the card flies in
// over everything, its entry is appended to the record, and the meld is laid out again.
// Afterwards every row lies over the row above it and every column over its left neighbour,
// with the columns apart and crowded alike.
class MeldStacking : public MeldTest, public ::testing::WithParamInterface<bool> {
  protected:
    void lay(int meld, CardCode code) {
        const int sprite = cardSpriteIndex(g, code);
        // Counted before the insertion, so the new card's row equals the number of cards already
        // there; an empty meld gives row 0.
        const int rows = static_cast<int>(meldEntries(g.meldRecords[meld]).size());
        port.moveSprite(sprite, leftOf(meld), meldRowTop(g, rows));
        port.showSprite(sprite, true);
        port.raiseSprite(sprite);
        std::string& record = g.meldRecords[meld];
        record.insert(record.find('#'), meldEntryText(code, 0));
        layoutMeld(g, port, meld, kMeldPlace);
    }
    int shownMeld(std::initializer_list<CardCode> cards, int left) {
        const int meld = addMeld(g, 0, cards, left);
        layoutMeld(g, port, meld, kMeldPlace);
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld]))
            port.showSprite(cardSpriteIndex(g, entry.ownCode()), true);
        return meld;
    }
    std::vector<int> meldSprites() {
        std::vector<int> sprites;
        for (int meld = 1; meld <= g.meldCount; ++meld) {
            for (const MeldEntry& entry : meldEntries(g.meldRecords[meld]))
                sprites.push_back(cardSpriteIndex(g, entry.ownCode()));
        }
        return sprites;
    }
};

TEST_P(MeldStacking, LaidCardsLeaveEveryIndexCornerInSight) {
    const bool crowded = GetParam();
    // Half a card, 795 / 2 = 397, makes neighbours overlap. It must be set before the melds are
    // placed, as their left edges are derived from it.
    if (crowded) g.layout.meldColumnSpacing[0] = g.layout.cardWidth / 2;
    const int step = g.layout.meldColumnSpacing[0];
    const int sevens = shownMeld({740, 711, 710}, 90);
    const int nines = shownMeld({910, 920, 930}, 90 + step);
    const int eights = shownMeld({810, 811, 820, 821, 831, 840, 841}, 90 + 2 * step);
    lay(sevens, 720);
    lay(sevens, 730);
    testing::expectIndexCornersInSight(port, g, meldSprites(), "after the sevens");
    lay(nines, 1715);
    testing::expectIndexCornersInSight(port, g, meldSprites(), "after the deuce");
    lay(eights, 830);
    testing::expectIndexCornersInSight(port, g, meldSprites(), "after the eight");
    for (const MeldEntry& entry : meldEntries(g.meldRecords[eights]))
        EXPECT_GT(port.sprite(ridavezSignSprite(eights)).z,
                  port.sprite(cardSpriteIndex(g, entry.ownCode())).z);
    // The melds redrawn from their records, a column laid later standing left of another.
    g.meldRecords[sevens] = composeMeldRecord(meldEntries(g.meldRecords[sevens]), 90 + 3 * step);
    // Only the record of the sevens was changed. As meld 1 they now stand rightmost, so with
    // crowded columns, stacking by meld number would bury their corners under the eights.
    redrawTable(g, port, kRedrawMelds);
    testing::expectIndexCornersInSight(port, g, meldSprites(), "after the redraw");
}

// Melds started one after another as the engine starts them, until the columns overflow
// the area and are squeezed together: after every card laid no column hides the index
// corners of its neighbour.
TEST_F(MeldStacking, ColumnsSqueezedByAnOverflowLeaveEveryIndexCornerInSight) {
    // At a spacing of 895 five columns fit; the sixth, rank 9, is the first to overflow, and the
    // ranks after it crowd the area further.
    for (int rank = 4; rank <= 13; ++rank) {
        const int meld = createMeld(g, newMeldColumn(g, port, 0));
        for (int suit = 1; suit <= 3; ++suit)
            lay(meld, makeCode(rank, suit, 0));
        testing::expectIndexCornersInSight(port, g, meldSprites(),
                                           "after the meld of rank " + std::to_string(rank));
    }
    EXPECT_LT(g.layout.meldColumnSpacing[0], g.layout.cardWidth);
}

// Bool() runs the TEST_P with false and true, and the lambda turns these into the suffixes Apart
// and Crowded. The TEST_F above has no parameter and must not call GetParam.
INSTANTIATE_TEST_SUITE_P(Columns, MeldStacking, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Crowded" : "Apart"; });

}  // namespace
}  // namespace ridavez

namespace ridavez {
namespace {

// Long columns keep clear of the human's hand at every screen: they squeeze their step,
// never below the rank index, and a ridavez that would still reach the hand is squared up
// into one stack with its card count written on it.
TEST(MeldColumns, LongColumnsKeepClearOfTheHand) {
    const std::pair<int, int> screens[] = {{640, 480}, {1024, 768}, {1366, 768}, {1392, 783}};
    for (const auto& [w, h] : screens) {
        for (const int cards : {3, 5, 7, 9, 12}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", " +
                         std::to_string(cards) + " cards");
            HeadlessPort port;
            GameState g = testing::makeGame(4, 11);
            testing::layOutTable(g, port, w, h);
            std::vector<CardCode> codes;
            for (int k = 0; k < cards; ++k)
                codes.push_back(makeCode(9, 1 + k % 4, k / 4));
            const int meld = addMeld(g, 0, codes, g.layout.meldArea[0].left + 600);
            layoutMeld(g, port, meld, kMeldPlace);
            const TableLayout& l = g.layout;
            const int handTop = fanPosition(g, 1, l.handFanSlots).top;
            const int step = meldRowStep(g, cards);
            int bottom = 0;
            for (const MeldEntry& e : meldEntries(g.meldRecords[meld]))
                bottom = std::max(bottom,
                                  port.sprite(cardSpriteIndex(g, e.ownCode())).top + l.cardHeight);
            const ControlRecord& count = port.control(controlName(kRidavezCount, meld));
            if (meldSquaredUp(g, cards)) {
                EXPECT_GE(cards, 7);
                EXPECT_EQ(step, 0);
                EXPECT_TRUE(count.visible);
                EXPECT_EQ(count.text, std::to_string(cards));
                EXPECT_LE(bottom, handTop);
                continue;
            }
            EXPECT_FALSE(count.visible && cards >= 7);
            // A column at the rank-index step is as short as it can be made and still read.
            if (step > static_cast<int>(0.085 * l.cardHeight) + 1) {
                EXPECT_LE(bottom, handTop);
            }
        }
    }
}

}  // namespace
}  // namespace ridavez
