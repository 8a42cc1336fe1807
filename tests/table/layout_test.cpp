/*
 * Checks how the table is fitted to a screen, from the scale factors and screen class down to card
 * sheets, control positions and fonts, and how the number of cards dealt is cut when the supply
 * runs short. The plain tests call one calculation with a size in pixels and compare its result
 * with fixed numbers. The fixture tests run the whole layout first, then read the outcome from the
 * shared game state and from the controls recorded by the port. Positions there are in twips,
 * while screen sizes and sheet clips are in pixels.
 */
#include <gtest/gtest.h>

#include "table/card_sheets.h"
#include "table/control_names.h"
#include "table/layout_geometry.h"
#include "table/screen_class.h"
#include "table/status_labels.h"
#include "table/table_fonts.h"
#include "table/table_setup.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

using testing::kTwipsPerPixel;
using testing::TableTest;

// Takes pixels and hands computeScale twips, so the tests can be written in ordinary screen sizes.
// The last two arguments are the twips per pixel across and down.
TableLayout scaled(int w, int h) {
    TableLayout layout;
    computeScale(layout, w * kTwipsPerPixel, h * kTwipsPerPixel, kTwipsPerPixel, kTwipsPerPixel);
    return layout;
}

// Sizes up to 19 pixels off the 640x480 design still count as the design screen, so both factors
// stay exactly 1. At 20 pixels off the real ratio takes over: 660 / 640 = 1.03125.
TEST(Scale, DesignScreenAndItsNeighboursScaleByOne) {
    for (auto [w, h] : {std::pair{640, 480}, {621, 461}, {659, 499}}) {
        const TableLayout layout = scaled(w, h);
        EXPECT_DOUBLE_EQ(layout.scaleX, 1.0) << w << "x" << h;
        EXPECT_DOUBLE_EQ(layout.scaleY, 1.0) << w << "x" << h;
    }
    EXPECT_DOUBLE_EQ(scaled(660, 480).scaleX, 660.0 / 640.0);
}

// The width alone would give 2560 / 640 = 4, which is cut to 2.175, the factor of a 1392 pixel
// wide screen. The height factor 1440 / 480 = 3 lies above that number and is left as it is, so
// the cap belongs to the width here. The font scale then follows the smaller, capped factor.
TEST(Scale, WideScreenIsCappedAt2175) {
    const TableLayout layout = scaled(2560, 1440);
    EXPECT_DOUBLE_EQ(layout.scaleX, 2.175);
    EXPECT_DOUBLE_EQ(layout.scaleY, 3.0);
    EXPECT_DOUBLE_EQ(layout.fontScale, 2.175);
    EXPECT_FALSE(layout.portraitScreen);
}

// 768 / 640 = 1.2 and 1024 / 480 = 2.1333, so the font scale is 1.2 + 0.9333 / 8, about 1.317. It
// is therefore larger than scaleX, and text in this scale grows faster than the width it has to
// fit.
TEST(Scale, PortraitTabletTakesFontScaleMostlyFromWidth) {
    const TableLayout layout = scaled(768, 1024);
    EXPECT_DOUBLE_EQ(layout.scaleX, 1.2);
    EXPECT_NEAR(layout.scaleY, 2.13333, 1e-5);
    EXPECT_DOUBLE_EQ(layout.fontScale, layout.scaleX + (layout.scaleY - layout.scaleX) / 8);
    EXPECT_TRUE(layout.portraitScreen);
}

// 1366 / 640 is about 2.134 and 768 / 480 is 1.6, so the height decides. The size kept in pixels
// must come back unchanged from the twips passed in.
TEST(Scale, LandscapeFontScaleIsTheSmallerFactor) {
    const TableLayout layout = scaled(1366, 768);
    EXPECT_DOUBLE_EQ(layout.fontScale, 1.6);
    EXPECT_EQ(layout.widthPx, 1366);
    EXPECT_EQ(layout.heightPx, 768);
}

// A screen size in pixels, the class it must be given and the pixels set aside for the taskbar.
struct ClassCase {
    int w;
    int h;
    int classWidth;
    int classHeight;
    int taskbarPx;
};

TEST(ScreenClass, FirstMatchingRuleWins) {
    // Sizes between two classes mostly drop to the lower one, as 1152x864 does to 1024x768, but a
    // few pixels short still counts as a match: 795x595 is 800x600. Anything smaller than the
    // lowest class, such as 320x240, still gets 640x480. The wide screens are the ones with a
    // taskbar allowance; the portrait tablet has none.
    const ClassCase cases[] = {
        {1366, 768, 1280, 1024, 32},  // neither 1024 rule: the wide 1280 one
        {768, 1024, 800, 600, 0},     // portrait tablet
        {640, 480, 640, 480, 0},      {644, 484, 640, 480, 0},      {800, 600, 800, 600, 0},
        {1024, 768, 1024, 768, 0},    {1280, 1024, 1280, 1024, 0},  {1600, 1200, 1600, 1200, 0},
        {1024, 600, 1024, 768, 34},   {1280, 600, 1024, 768, 34},   {1920, 1080, 1600, 1200, 38},
        {1920, 1200, 1600, 1200, 38}, {2560, 1440, 1600, 1200, 38}, {1400, 1050, 1280, 1024, 0},
        {1152, 864, 1024, 768, 0},    {1700, 1300, 1600, 1200, 0},  {320, 240, 640, 480, 0},
        {795, 595, 800, 600, 0},
    };
    for (const ClassCase& c : cases) {
        const ScreenChoice choice = chooseScreenClass(c.w, c.h);
        EXPECT_EQ(choice.resolutionClass, (ScreenClass{c.classWidth, c.classHeight}))
            << c.w << "x" << c.h;
        EXPECT_EQ(choice.taskbarAllowancePx, c.taskbarPx) << c.w << "x" << c.h;
    }
}

// 1600x1205 is close enough to its class to keep its own size as the nominal one. 1366x768 only
// borrows the 1280x1024 class, so its nominal size is that of the class and not of the screen.
TEST(ScreenClass, ExactWindowPassesTheRealSizeOn) {
    const ScreenChoice near = chooseScreenClass(1600, 1205);
    EXPECT_EQ(near.nominalWidth, 1600);
    EXPECT_EQ(near.nominalHeight, 1205);
    const ScreenChoice wide = chooseScreenClass(1366, 768);
    EXPECT_EQ(wide.nominalWidth, 1280);
    EXPECT_EQ(wide.nominalHeight, 1024);
}

// Follows the class through a full layout: the allowance of 32 pixels is stored in twips, and the
// sheet is the standard one of the 1280x1024 class.
TEST_F(TableTest, WideScreenLoadSetsTaskbarAllowance) {
    layOut(4, 11, 1366, 768);
    EXPECT_EQ(g.layout.resolutionClass, (ScreenClass{1280, 1024}));
    EXPECT_EQ(g.layout.taskbarAllowance, 32 * kTwipsPerPixel);
    EXPECT_EQ(g.layout.sheet.file, "12.crd");
    EXPECT_EQ(port.control(kStockpileCounter).align, TextAlign::right);
}

// The counters stand beside their piles, clear of the centre message, the piles and every
// card of the human's hand, on every screen.
TEST_F(TableTest, PileCountersStayClearOfTheCentreMessage) {
    const auto rectOf = [this](const std::string& name) {
        const ControlRecord& c = port.control(name);
        return Rect{c.left, c.top, c.width, c.height};
    };
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
    };
    const std::pair<int, int> screens[] = {{640, 480},  {800, 600},  {1024, 768},
                                           {1366, 768}, {1392, 783}, {768, 1024}};
    // The same game is laid out again for each screen, so the rectangles must be read after
    // layOut, inside the loop.
    for (const auto& [w, h] : screens) {
        layOut(4, 11, w, h);
        const TableLayout& l = g.layout;
        const Rect message = rectOf(controlName(kMessageLabel, kCentreMessage));
        const Rect stock{l.stockpile.left, l.stockpile.top, l.cardWidth, l.cardHeight};
        const Rect pile{l.discardPile.left, l.discardPile.top, l.cardWidth, l.cardHeight};
        for (const char* counter : {kStockpileCounter, kDiscardPileCounter}) {
            const Rect r = rectOf(counter);
            EXPECT_FALSE(overlap(r, message)) << counter << " at " << w << "x" << h;
            EXPECT_FALSE(overlap(r, stock)) << counter << " at " << w << "x" << h;
            EXPECT_FALSE(overlap(r, pile)) << counter << " at " << w << "x" << h;
            EXPECT_GE(r.left, 0);
            EXPECT_LE(r.right(), l.screenWidth);
        }
    }
}

TEST(CardSheets, ChoiceByClassAndCardSize) {
    struct Case {
        int w, h, size;
        const char* file;
    };
    // The sheets run 64, 8, 1, 12, 16 from the smallest class to the largest. Extra large takes
    // the next sheet up and extra small the next one down, and at either end the standard sheet is
    // kept: 1600x1200 has nothing above 16.crd. The last row shows that a size a few pixels off
    // still finds its class.
    const Case cases[] = {
        {640, 480, kCardStandard, "64.crd"},     {640, 480, kCardExtraLarge, "8.crd"},
        {640, 480, kCardExtraSmall, "64.crd"},   {800, 600, kCardStandard, "8.crd"},
        {800, 600, kCardExtraLarge, "1.crd"},    {800, 600, kCardExtraSmall, "64.crd"},
        {1024, 768, kCardStandard, "1.crd"},     {1024, 768, kCardExtraLarge, "12.crd"},
        {1024, 768, kCardExtraSmall, "8.crd"},   {1280, 1024, kCardStandard, "12.crd"},
        {1280, 1024, kCardExtraLarge, "16.crd"}, {1280, 1024, kCardExtraSmall, "1.crd"},
        {1600, 1200, kCardStandard, "16.crd"},   {1600, 1200, kCardExtraLarge, "16.crd"},
        {1600, 1200, kCardExtraSmall, "12.crd"}, {1605, 1195, kCardStandard, "16.crd"},
    };
    for (const Case& c : cases) {
        const CardSheet* sheet = sheetFor(c.w, c.h, c.size);
        // Stops the test here when no sheet is found, since the next line dereferences the
        // pointer.
        ASSERT_NE(sheet, nullptr) << c.w << " " << c.size;
        EXPECT_EQ(sheet->file, c.file) << c.w << " " << c.size;
    }
    // A wide screen's real size has no sheet of its own, so the lookup has to be made with a class
    // size such as 1280x1024.
    EXPECT_EQ(sheetFor(1366, 768, kCardStandard), nullptr);
}

// Equal widths are allowed because the smallest class uses one sheet for both standard and extra
// small. The four sizes listed all have a sheet in each card size, so the results are dereferenced
// directly.
TEST(CardSheets, ExtraLargeIsNeverSmallerThanStandard) {
    for (const auto& [w, h] : {std::pair{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}}) {
        const int standard = sheetFor(w, h, kCardStandard)->cellWidth;
        EXPECT_GE(sheetFor(w, h, kCardExtraLarge)->cellWidth, standard) << w;
        EXPECT_LE(sheetFor(w, h, kCardExtraSmall)->cellWidth, standard) << w;
    }
}

TEST(CardSheets, CellsAndRectangles) {
    const CardSheet& sheet = *sheetByFile("8.crd");
    EXPECT_EQ(cellClip(sheet, 0), (PictureClip{"8.crd", 0, 0, 67, 91}));
    // The joker sits in column 11, row 4 of the grid, counted from 0, which puts its corner at
    // 737, 364.
    EXPECT_EQ(cellClip(sheet, kJokerCell), (PictureClip{"8.crd", 11 * 67, 4 * 91, 67, 91}));
    // Both values fit (rank - 1) * 4 + suit - 1: rank 2, suit 1 gives 4, and rank 14, suit 4 gives
    // 13 * 4 + 3 = 55.
    EXPECT_EQ(faceCell(2, 1), 4);
    EXPECT_EQ(faceCell(14, 4), 55);
    EXPECT_EQ(seatBackClip(sheet, kSeatRight), (PictureClip{"8.crd", 619, 379, 14, 58}));
    EXPECT_EQ(seatBackClip(*sheetByFile("1.crd"), kSeatUpperLeft),
              (PictureClip{"1.crd", 87, 0, 32, 68}));
    EXPECT_EQ(rectClip(*sheetByFile("1.crd"), sheetByFile("1.crd")->forward),
              (PictureClip{"1.crd", 893, 464, 41, 38}));
}

TEST_F(TableTest, RegionsOfTheDesignScreen) {
    layOut();
    const TableLayout& l = g.layout;
    EXPECT_EQ(l.cardWidth, 795);
    EXPECT_EQ(l.cardHeight, 1095);
    EXPECT_EQ(l.stockpile, (Point{3140, 1560}));
    EXPECT_EQ(l.discardPile, (Point{5040, 1560}));
    EXPECT_EQ(l.meldArea[0], (Rect{50, 3360, 4760, 2055}));
    EXPECT_EQ(l.meldArea[1], (Rect{4800, 3360, 4780, 2055}));
    EXPECT_EQ(l.meldArea[2], (Rect{30, 30, 1740, 1200}));
    EXPECT_EQ(port.control(kReviewButton).left, 8400);
    EXPECT_EQ(port.control(kKnockButton).top, 1440);
    EXPECT_EQ(port.control(controlName(kPileShape, kDiscardPileShape)).width, 795);
    const ControlRecord& caption = port.control(controlName(kMeldCaption, 1));
    EXPECT_EQ(caption.left, 4800);
    // The caption is centred on the height of its meld area, whatever height its font gives it.
    EXPECT_EQ(caption.top, 3360 + (2055 - caption.height) / 2);
}

// The header's left edge depends on text measured in the score line's own font, so a change to
// that font moves the header too.
TEST_F(TableTest, ScoreHeaderStartsWhereScoresTextEnds) {
    layOut();
    const std::string line = controlName(kScoreLabel, kScoreLine);
    EXPECT_EQ(port.control(controlName(kScoreLabel, kScoreHeader)).left,
              6600 + port.measureText(line, " scores.").width);
}

// The deal's first messages are shown before the hand starts: the header already names the
// partnerships then, never the line's " scores." text it was measured with.
TEST_F(TableTest, ScoreHeaderNamesThePartnershipsOnceTheWindowIsLaidOut) {
    layOut(4);
    EXPECT_EQ(port.control(controlName(kScoreLabel, kScoreHeader)).text, scoreHeaderText(g));
    EXPECT_EQ(scoreHeaderText(g).find("scores"), std::string::npos);
}

// A name at the right edge, and the frozen-pile notice whose font grows faster than the
// width on a portrait screen, are moved in just enough to stay whole on the screen.
TEST_F(TableTest, LabelsAtTheRightEdgeStayOnScreen) {
    const struct {
        int width;
        int height;
    } screens[] = {{640, 480}, {1024, 768}, {768, 1024}, {1080, 1920}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        layOut(4, 11, screen.width, screen.height);
        const ControlRecord& right = port.control(controlName(kNameLabel, kSeatRight));
        EXPECT_LE(right.left + right.width, g.layout.screenWidth);
        // The left seat's name keeps its plain scaled position; only labels that would cross the
        // right edge are shifted.
        EXPECT_EQ(port.control(controlName(kNameLabel, kSeatLeft)).left, designX(g.layout, 120));
        const std::string notice = controlName(kScoreLabel, kFrozenNotice);
        const int noticeLeft = port.control(notice).left;
        // The text and the control are checked separately, since the measured text may be wider
        // than its label.
        EXPECT_LE(noticeLeft + port.measureText(notice, kFrozenToBoth).width, g.layout.screenWidth);
        EXPECT_LE(noticeLeft + port.control(notice).width, g.layout.screenWidth);
        // On the landscape screens the notice must fit without being moved. Portrait screens are
        // left out because there it may be pulled in from its design position.
        if (!g.layout.portraitScreen) {
            EXPECT_EQ(noticeLeft, designX(g.layout, 6240));
        }
    }
}

TEST(TableFonts, ScaledByTheirOwnFactor) {
    TableLayout layout = scaled(1366, 768);
    // Captures the layout by reference and builds the font list anew on each call, so the
    // reassignments further down take effect. An unknown name yields a default FontSpec, which
    // then fails the comparisons.
    auto fontOf = [&](const std::string& name) {
        for (const LabelFont& f : tableFonts(layout))
            if (f.control == name) return f.font;
        return FontSpec{};
    };
    const FontSpec message = fontOf(controlName(kMessageLabel, kCentreMessage));
    EXPECT_EQ(message.family, "Times New Roman");
    EXPECT_DOUBLE_EQ(message.pointSize, 15.75 * 1.6);
    EXPECT_TRUE(message.underline);
    // Names, counters and the knock button follow the width factor, about 2.134 here, while the
    // centre message above uses the font scale of 1.6.
    EXPECT_DOUBLE_EQ(fontOf(controlName(kNameLabel, 2)).pointSize, 11.25 * layout.scaleX);
    EXPECT_DOUBLE_EQ(fontOf(kStockpileCounter).pointSize, 8.25 * layout.scaleX);
    EXPECT_DOUBLE_EQ(fontOf(kKnockButton).pointSize, 8.25 * layout.scaleX);

    layout = scaled(640, 480);
    // On the design screen the button's font is cut by a further tenth, to 7.425 points, although
    // scaleX is 1.
    EXPECT_DOUBLE_EQ(fontOf(kKnockButton).pointSize, 8.25 * 0.9);
    layout = scaled(768, 1024);
    EXPECT_DOUBLE_EQ(fontOf(kDiscardPileCounter).pointSize, 12 * layout.scaleX);
    EXPECT_DOUBLE_EQ(fontOf(kKnockButton).pointSize, 8.25 * layout.scaleX);
}

TEST(CardSupply, EnoughCardsAsksNothing) {
    GameState g = testing::makeGame(6, 11);
    HeadlessPort port;
    EXPECT_FALSE(checkCardSupply(g, port));
    EXPECT_EQ(g.settings.cardsDealt, 11);
    EXPECT_TRUE(port.messages().empty());
}

// Six hands of 20 would take 120 cards; the lowered count of 14 takes 84. The return value reports
// that the setting was changed, and the player is told once, not once for each card taken off.
TEST(CardSupply, TooFewCardsLowersCardsDealt) {
    GameState g = testing::makeGame(4, 11);
    g.settings.playerCount = 6;
    g.settings.cardsDealt = 20;
    HeadlessPort port;
    EXPECT_TRUE(checkCardSupply(g, port));
    EXPECT_EQ(g.settings.cardsDealt, 14);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].title, "not much fun with no cards to pick up!");
    EXPECT_EQ(port.messages()[0].icon, MessageIcon::critical);
    EXPECT_EQ(port.messages()[0].text,
              "You do not have enough cards to play with this many players.   I will decrease "
              "the number of cards dealt to each player.");
}

// Returning at all is part of the check, as a search for a count that fits could otherwise run on
// forever. The count must also stop at one card or more, never at zero or below.
TEST(CardSupply, OnePackForSixEndsWithoutLooping) {
    GameState g = testing::makeGame(4, 11);
    g.settings.deckCount = 0;
    g.settings.playerCount = 6;
    HeadlessPort port;
    checkCardSupply(g, port);
    EXPECT_GE(g.settings.cardsDealt, 1);
}

}  // namespace
}  // namespace ridavez
