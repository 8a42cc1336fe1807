/*
 * Checks where the main menu places its painting, hotspots, buttons and caption, without opening a
 * window. Screen sizes go through computeScale to a TableLayout, and layOutMainMenu turns that
 * into rectangles that the hit test and the caption placement then work on. The design screen of
 * 640 by 480 is the reference: there the results must equal the design figures exactly, while the
 * portrait screen allows a little for rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/main_menu_layout.h"
#include "table/layout_geometry.h"

namespace ridavez {
namespace {

// Twips in a pixel: 1440 to the inch at 96 pixels to the inch.
constexpr int kTpp = 15;

TableLayout screenOf(int widthPx, int heightPx) {
    TableLayout layout;
    computeScale(layout, widthPx * kTpp, heightPx * kTpp, kTpp, kTpp);
    return layout;
}

TEST(MainMenuLayout, TheDesignScreenKeepsTheDesignRectangles) {
    const MenuLayout menu = layOutMainMenu(screenOf(640, 480));
    EXPECT_EQ(menu.menuTopOffset, 0);
    EXPECT_EQ(menu.painting, (Rect{0, 0, kMenuPaintingWidth, kMenuPaintingHeight}));
    for (int i = 0; i < kMenuHotspotCount; ++i)
        EXPECT_EQ(menu.hotspots[i], menuHotspots()[i].design) << i;
    EXPECT_EQ(menu.buttons[0], (Rect{kMenuButtonLeft, 300, kMenuButtonWidth, kMenuButtonHeight}));
    EXPECT_DOUBLE_EQ(menu.buttonPoints, kMenuButtonPoints);
}

// The horizontal factor is used for heights and tops as well, so the painting keeps its shape and
// the spare height is split above and below it.
TEST(MainMenuLayout, APortraitScreenCentresThePaintingAndMovesTheHotspotsWithIt) {
    const TableLayout layout = screenOf(768, 1024);
    ASSERT_TRUE(layout.portraitScreen);
    const MenuLayout menu = layOutMainMenu(layout);
    const double sx = layout.scaleX;
    EXPECT_GT(menu.menuTopOffset, 0);
    // With equal margins, twice the top plus the height is the screen height; the 2 allows for
    // rounding.
    EXPECT_NEAR(2 * menu.painting.top + menu.painting.height, layout.screenHeight, 2);
    EXPECT_NEAR(menu.painting.width, sx * kMenuPaintingWidth, 1);
    for (int i = 0; i < kMenuHotspotCount; ++i) {
        const Rect& design = menuHotspots()[i].design;
        EXPECT_NEAR(menu.hotspots[i].top, menu.menuTopOffset + sx * design.top, 1) << i;
        EXPECT_NEAR(menu.hotspots[i].left, sx * design.left, 1) << i;
        EXPECT_NEAR(menu.hotspots[i].height, sx * design.height, 1) << i;
    }
}

// In the wide case a button scaled by 2 would start at 7680 and be 3390 wide, with its middle at
// 9375. It keeps its width of 1695, so its left edge is 9375 - 847.5 = 8527.5, rounded to 8528.
TEST(MainMenuLayout, ButtonsScaleByTheSmallerFactorAndStayCentred) {
    struct Case {
        double scaleX;
        double scaleY;
        Rect start;
        double points;
    };
    const Case cases[] = {
        // Taller than the design: width and font by scaleX, height by scaleY.
        {1.0, 1.5, {3840, 450, 1695, 975}, 9.75},
        // Wider: everything by scaleY, each button kept centred on its scaled place.
        {2.0,
         1.0,
         {static_cast<int>(std::lround(2.0 * 3840 + 1.0 * 1695 / 2.0)), 300, 1695, 650},
         9.75},
        {1.6, 1.6, {6144, 480, 2712, 1040}, 9.75 * 1.6},
    };
    for (const Case& c : cases) {
        // The factors are set by hand, which allows pairs that belong to no particular screen.
        TableLayout layout;
        layout.scaleX = c.scaleX;
        layout.scaleY = c.scaleY;
        const MenuLayout menu = layOutMainMenu(layout);
        EXPECT_EQ(menu.buttons[0], c.start) << c.scaleX << " " << c.scaleY;
        EXPECT_DOUBLE_EQ(menu.buttonPoints, c.points);
    }
}

// Hover numbers start at 1 because 0 stands for no hotspot, which must light none. The first two
// hotspots share number 1, so pointing at either lights both, and pointing at a later one leaves
// the first dark.
TEST(MainMenuHotspots, TheStartHotspotsAreOneCommandAndLightTogether) {
    EXPECT_EQ(hoveredNumber(0), 1);
    EXPECT_EQ(hoveredNumber(1), 1);
    EXPECT_TRUE(hotspotLit(0, 1));
    EXPECT_TRUE(hotspotLit(1, 1));
    for (int i = 2; i < kMenuHotspotCount; ++i) {
        EXPECT_FALSE(hotspotLit(i, 1)) << i;
        EXPECT_TRUE(hotspotLit(i, hoveredNumber(i))) << i;
        EXPECT_FALSE(hotspotLit(0, hoveredNumber(i))) << i;
    }
    for (int i = 0; i < kMenuHotspotCount; ++i)
        EXPECT_FALSE(hotspotLit(i, 0)) << i;
}

// The right edge is exclusive: hotspot 5 starts at 8355, its last column is 9659 and 9660 is
// already outside. Its top row, 0, belongs to it.
TEST(MainMenuHotspots, PointsFindTheirHotspots) {
    const MenuLayout menu = layOutMainMenu(screenOf(640, 480));
    EXPECT_EQ(hotspotAt(menu, 5355, 1455), 0);
    EXPECT_EQ(hotspotAt(menu, 4500 + 10, 5144), 1);
    EXPECT_EQ(hotspotAt(menu, 8355 + 1304, 0), 5);
    EXPECT_EQ(hotspotAt(menu, 100, 6000), std::nullopt);
    EXPECT_EQ(hotspotAt(menu, 8355 + 1305, 10), std::nullopt);
}

// The two start hotspots take the start button's text with the & removed; the others ignore that
// text and have captions of their own.
TEST(MainMenuHotspots, CaptionsFollowTheStartButtonAndThePointer) {
    EXPECT_EQ(hotspotCaption(0, "&Start Game"), "Start Game");
    EXPECT_EQ(hotspotCaption(1, "Continue &Game"), "Continue Game");
    EXPECT_EQ(hotspotCaption(5, "&Start Game"), "Quit");
    EXPECT_EQ(hotspotCaption(6, "&Start Game"), "Rules Options");
    // The first place works out to 8155, -170, so a caption may rise above the painting's top. The
    // last argument scales only the 100 twips of lift: with 2.0 the place is 8155, -270.
    const MenuLayout menu = layOutMainMenu(screenOf(640, 480));
    // Centred over the pointer, lifted by its height and 100 twips more.
    EXPECT_EQ(captionPlace(menu, 5, 300, 200, {1000, 270}, 1.0),
              (MenuPoint{8355 + 300 - 500, 0 + 200 - 270 - 100}));
    EXPECT_EQ(captionPlace(menu, 5, 300, 200, {1000, 270}, 2.0),
              (MenuPoint{8355 + 300 - 500, 0 + 200 - 270 - 200}));
}

}  // namespace
}  // namespace ridavez
