/*
 * Runs the table's drawing routines on a headless port and reads back the sprites, control texts,
 * messages and surface paints they leave. Most tests lay the table out, deal small known hands
 * over the dealt ones, call a redraw or display routine, and then look at sprites found by card
 * code or by seat and index. Layout has to come first, because it replaces the game and would wipe
 * the hands. One port that throws on demand shows how a failing display is reported, and the last
 * tests check score texts, label colours and textures.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/hands.h"
#include "table/card_movement.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/red_threes.h"
#include "table/score_line.h"
#include "table/sprites.h"
#include "table/status_labels.h"
#include "table/table_redraw.h"
#include "table/table_surface.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

using testing::giveHand;
using testing::layOutTable;
using testing::TableTest;

// The hand sizes 5, 3, 4 and 3 matter to the callers: they fix how many backs a redraw shows and
// the sizes from which the face-up positions are worked out. Setting discardTop to deckSize makes
// a pile of one card, 1210, since the pile's first card lies at the highest index.
void dealSmallHands(GameState& g) {
    giveHand(g, 1, {310, 320, 410, 420, 510});
    giveHand(g, 2, {610, 620, 710});
    giveHand(g, 3, {810, 820, 910, 920});
    giveHand(g, 4, {1010, 1020, 1110});
    g.deck.stockCount = 40;
    g.deck.discardTop = g.deck.deckSize;
    g.deck.deckArray[g.deck.deckSize] = 1210;
}

TEST_F(TableTest, FullRedrawShowsBacksHandAndPiles) {
    layOut(4, 11);
    dealSmallHands(g);
    redrawTable(g, port, kRedrawAll);
    // The left seat holds five cards, so backs 0 to 4 show and 5 is the first hidden one.
    EXPECT_TRUE(port.sprite(backSprite(kSeatLeft, 4)).visible);
    EXPECT_FALSE(port.sprite(backSprite(kSeatLeft, 5)).visible);
    EXPECT_TRUE(port.sprite(cardSpriteIndex(g, 1110)).visible);
    const SpriteRecord& upcard = port.sprite(cardSpriteIndex(g, 1210));
    EXPECT_TRUE(upcard.visible);
    EXPECT_EQ(upcard.left, g.layout.discardPile.left);
    EXPECT_TRUE(port.sprite(stockpileSprite(g)).visible);
    EXPECT_EQ(port.control(controlName(kScoreLabel, kScoreLine)).text, " scores.. 0     0");
}

TEST_F(TableTest, BeforeTheUpcardItStaysHidden) {
    layOut(4, 11);
    dealSmallHands(g);
    redrawTable(g, port, kRedrawBeforeUpcard);
    EXPECT_FALSE(port.sprite(cardSpriteIndex(g, 1210)).visible);
}

TEST_F(TableTest, AfterTheHandTheBacksAreLeftAlone) {
    layOut(4, 11);
    dealSmallHands(g);
    // Set after the layout, which puts the state back to play.
    g.gameState = GameStateCode::endOfHandBox;
    redrawTable(g, port, kRedrawAll);
    EXPECT_FALSE(port.sprite(backSprite(kSeatLeft, 0)).visible);
}

TEST_F(TableTest, EmptyStockpileHidesItsBack) {
    layOut(4, 11);
    dealSmallHands(g);
    g.deck.stockCount = 0;
    redrawTable(g, port, kRedrawHandAndPiles);
    EXPECT_FALSE(port.sprite(stockpileSprite(g)).visible);
}

TEST_F(TableTest, ClearingHidesEverything) {
    layOut(4, 11);
    dealSmallHands(g);
    showComputerNames(g, port);
    redrawTable(g, port, kRedrawAll);
    setCentreMessage(g, port, "Pick a card");
    // The counters get texts by hand so that finding them empty later proves that the clearing did
    // it.
    port.setControlText(kStockpileCounter, "32");
    port.setControlText(kDiscardPileCounter, "7");
    redrawTable(g, port, kRedrawClear);
    EXPECT_EQ(port.control(kStockpileCounter).text, "");
    EXPECT_EQ(port.control(kDiscardPileCounter).text, "");
    EXPECT_FALSE(port.sprite(backSprite(kSeatTop, 0)).visible);
    EXPECT_FALSE(port.sprite(cardSpriteIndex(g, 1010)).visible);
    EXPECT_FALSE(port.control(controlName(kNameLabel, kSeatTop)).visible);
    EXPECT_EQ(port.control(controlName(kMessageLabel, kCentreMessage)).text, "");
    EXPECT_EQ(g.centreMessage, "");
}

TEST_F(TableTest, HideFacesKeepsTheStockpile) {
    layOut(4, 11);
    dealSmallHands(g);
    redrawTable(g, port, kRedrawAll);
    // The full redraw before this puts the faces up; without it the hidden face would prove
    // nothing.
    redrawTable(g, port, kRedrawHideFaces);
    EXPECT_FALSE(port.sprite(cardSpriteIndex(g, 1110)).visible);
    EXPECT_TRUE(port.sprite(stockpileSprite(g)).visible);
}

TEST_F(TableTest, ComputerNamesAtTheirSeats) {
    layOut(3, 11);
    // Unlocked here so that the kTrue found below can only come from showing the names.
    g.input.tableLocked = kFalse;
    showComputerNames(g, port);
    EXPECT_EQ(port.control(controlName(kNameLabel, kSeatLeft)).text, "Bilbo");
    EXPECT_EQ(port.control(controlName(kNameLabel, kSeatTop)).text, "Gandalf");
    EXPECT_TRUE(port.control(controlName(kNameLabel, kSeatTop)).visible);
    EXPECT_EQ(port.control(controlName(kNameLabel, kSeatRight)).text, "");
    EXPECT_EQ(g.input.tableLocked, kTrue);
    EXPECT_FALSE(port.control(kFirstMeldWindow).visible);
}

TEST_F(TableTest, ReleasingRemovesExtraBacksAndFrames) {
    layOut(4, 11);
    port.showSprite(movingFrameSprite(5), false);
    releaseSizedSprites(g, port);
    // Back 0 and frame 0 outlast the release, while the higher numbers are removed outright, not
    // just hidden: hasSprite asks whether the sprite exists.
    EXPECT_TRUE(port.hasSprite(backSprite(kSeatLeft, 0)));
    EXPECT_FALSE(port.hasSprite(backSprite(kSeatLeft, 1)));
    EXPECT_FALSE(port.hasSprite(movingFrameSprite(5)));
    EXPECT_TRUE(port.hasSprite(movingFrameSprite(0)));
}

TEST_F(TableTest, FaceUpHandAtTheLeftSeat) {
    layOut(4, 11);
    dealSmallHands(g);
    redrawTable(g, port, kRedrawAll);
    misscrn(g, port, 1);
    EXPECT_FALSE(port.sprite(backSprite(kSeatLeft, 0)).visible);
    // b = 5, o = 4: the first card at (1300 - 100 - 400, 300 - 485 + 1200).
    const SpriteRecord& first = port.sprite(cardSpriteIndex(g, 310));
    EXPECT_TRUE(first.visible);
    EXPECT_EQ((Point{first.left, first.top}), (Point{800, 1015}));
    const SpriteRecord& last = port.sprite(cardSpriteIndex(g, 510));
    EXPECT_EQ((Point{last.left, last.top}), (Point{400, 2215}));
    EXPECT_GT(last.z, first.z);
}

TEST_F(TableTest, FaceUpHandAtTheTopSeatIsAnArch) {
    layOut(4, 11);
    dealSmallHands(g);
    // Tops grow downwards, so the middle card at 270 stands higher than the last at 290, which
    // makes the arch.
    misscrn(g, port, 2);  // b = 3, o = 5
    EXPECT_EQ(port.sprite(cardSpriteIndex(g, 610)).left, 2300 + 300 + 1500);
    EXPECT_EQ(port.sprite(cardSpriteIndex(g, 620)).top, 270);
    EXPECT_EQ(port.sprite(cardSpriteIndex(g, 710)).top, 290);
    misscrn(g, port, 4);  // the human: nothing happens
}

// A port whose sprites cannot be raised while armed: the face-up display's second step fails.
class RaiseFailingPort : public HeadlessPort {
  public:
    // Throws before calling the base, so a failed raise leaves the sprite's record as it was.
    void raiseSprite(int sprite) override {
        if (armed) throw std::runtime_error("sprite lost");
        HeadlessPort::raiseSprite(sprite);
    }
    bool armed = false;
};

// Uses its own game and port instead of the fixture, whose port is a plain HeadlessPort. The port
// stays unarmed through the layout and first redraw, so the only failure is the one under test.
TEST(FaceUpHandFailure, IsReportedUnderItsOwnNameAndOnlyThatDisplayIsLeft) {
    GameState g = testing::makeGame(4, 11);
    RaiseFailingPort port;
    layOutTable(g, port);
    dealSmallHands(g);
    redrawTable(g, port, kRedrawAll);
    const Point before{port.sprite(cardSpriteIndex(g, 310)).left,
                       port.sprite(cardSpriteIndex(g, 310)).top};
    port.armed = true;
    // The error must stop inside the display routine: it comes out as one message naming the
    // routine and the step reached, and the caller carries on.
    EXPECT_NO_THROW(misscrn(g, port, 1));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, "error 51 (sprite lost) at line 2 of RidavezD_misscrn");
    EXPECT_EQ(port.messages()[0].title, "Nobody's Perfect");
    EXPECT_EQ(port.messages()[0].icon, MessageIcon::critical);
    const SpriteRecord& left = port.sprite(cardSpriteIndex(g, 310));
    // Card 310 is still where the redraw left it, not at the (800, 1015) a successful display
    // gives it.
    EXPECT_EQ((Point{left.left, left.top}), before);

    // The next seat's display goes on as usual.
    port.armed = false;
    misscrn(g, port, 2);
    EXPECT_EQ(port.sprite(cardSpriteIndex(g, 620)).top, 270);
    // Still one message, so the second display added no error of its own.
    EXPECT_EQ(port.messages().size(), 1u);
}

TEST_F(TableTest, FanningEndsWithEveryBackInItsFan) {
    layOut(4, 11);
    dealSmallHands(g);
    fanComputerHands(g, port);
    // The fan goes by the 11 cards dealt, not by the hands given above: the top seat holds three
    // cards, yet backs 0 to 10 must all show, and 11 is the first index past the fan.
    for (int j = 0; j < 11; ++j) {
        const SpriteRecord& top = port.sprite(backSprite(kSeatTop, j));
        EXPECT_TRUE(top.visible) << j;
        EXPECT_EQ((Point{top.left, top.top}), topSeatBackPosition(g.layout, j, 11)) << j;
        const SpriteRecord& left = port.sprite(backSprite(kSeatLeft, j));
        EXPECT_EQ((Point{left.left, left.top}), backFanPosition(g.layout, kSeatLeft, j)) << j;
    }
    EXPECT_FALSE(port.sprite(backSprite(kSeatRight, 11)).visible);
    EXPECT_TRUE(port.control(controlName(kPileShape, kDiscardPileShape)).visible);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_FALSE(port.sprite(movingFrameSprite(frame)).visible);
}

TEST_F(TableTest, FanningTakesAtLeastTwentyMsPerBack) {
    layOut(4, 11);
    // Only the difference counts, so the port's clock may start at any value.
    const std::int64_t start = port.tickCount();
    fanComputerHands(g, port);
    EXPECT_GE(port.tickCount() - start, 11 * kMinFrameMs);
}

TEST_F(TableTest, RedThreeBoxPlaces) {
    layOut(4, 11);
    const Rect box = g.layout.meldArea[2];
    // The first argument picks the column and the second the place within it. Column 1 starts 795
    // + 30 to the right of column 0.
    EXPECT_EQ(redThreePosition(g, 0, 0), (Point{box.left + 40, box.top + 20}));
    const Point third = redThreePosition(g, 1, 2);
    EXPECT_EQ(third.left, box.left + 40 + 795 + 30);
    // Each red three stands at least a rank index below the one before, so they can be
    // counted.
    const int step = (third.top - box.top - 20) / 2;
    EXPECT_GE(step + g.layout.tppY, static_cast<int>(kRankIndexShare * g.layout.cardHeight));
    EXPECT_EQ(redThreePosition(g, 1, 1).top, box.top + 20 + step);
}

TEST(ScoreLine, Texts) {
    // The first score fills six places, with its sign place in front and blanks behind, and the
    // second follows with a sign place of its own. So 120 becomes " 120  " before "-30", 5 becomes
    // " 5    " before " 0", and -12345 takes the six places exactly.
    EXPECT_EQ(scoreLineText(120, -30), " scores.. 120  -30");
    EXPECT_EQ(scoreLineText(5, 0), " scores.. 5     0");
    EXPECT_EQ(scoreLineText(-12345, 7), " scores..-12345 7");
}

TEST(TableSurface, LabelColoursByTexture) {
    EXPECT_EQ(labelColoursFor(0), (LabelColours{0x00FFFF, 0x00CC00, 0x0000FF}));
    EXPECT_EQ(labelColoursFor(1), (LabelColours{0, 0x0000FF, 0x000080}));
    EXPECT_EQ(labelColoursFor(3), (LabelColours{0, 0x00FFFF, 0x000080}));
    EXPECT_EQ(labelColoursFor(8), labelColoursFor(0));
    EXPECT_FALSE(texturesScatter(9));
    EXPECT_FALSE(texturesScatter(11));
    // Scattering begins between 11 and 12, but it is not simply true from there on, as 19 shows.
    EXPECT_TRUE(texturesScatter(12));
    EXPECT_FALSE(texturesScatter(19));
    EXPECT_EQ(textureTile(2), (PictureClip{"5.crd", 120, 0, 120, 100}));
}

TEST_F(TableTest, SurfaceIsPaintedOncePerPendingTexture) {
    layOut(4, 11);
    // An index that scatters is needed, or there would be no scattered points to check. The second
    // paint call must add nothing, as no new texture was chosen in between.
    g.settings.textureIndex = 12;
    paintTableSurface(g, port);
    paintTableSurface(g, port);
    ASSERT_EQ(port.surfacePaints().size(), 1u);
    const SurfacePaint& paint = port.surfacePaints()[0];
    EXPECT_EQ(paint.scattered.size(), 40u);
    for (const SurfacePoint& p : paint.scattered) {
        EXPECT_GT(p.left, 15);
        // 9600 twips is the 640 pixel width, and 1800 twips is 120 pixels. A picture that wide
        // placed at the limit ends at the right edge, to within one twip.
        EXPECT_LE(p.left, 9600 - 1800 + 1);
    }
    EXPECT_EQ(port.control(controlName(kNameLabel, 0)).color, 0x000080);
}

}  // namespace
}  // namespace ridavez
