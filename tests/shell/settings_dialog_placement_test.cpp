/*
 * Checks the arithmetic that places a settings dialog on a screen, without opening a window.
 * viewMappingFor turns the screen size into a layout size and a growth factor,
 * settingsDialogWindow places the dialog in that layout, and settingsDialogOnScreen must give the
 * same rectangle enlarged by the factor.
 */
#include <gtest/gtest.h>

#include "shell/settings_dialog_placement.h"
#include "table/layout_geometry.h"
#include "table/view_mapping.h"

namespace ridavez {
namespace {

constexpr int kTwipsPerPixel = 15;

// computeScale takes its sizes in twips: 1366 by 768 pixels go in as 20490 by 11520.
TableLayout layoutFor(int widthPx, int heightPx) {
    TableLayout layout;
    computeScale(layout, widthPx * kTwipsPerPixel, heightPx * kTwipsPerPixel, kTwipsPerPixel,
                 kTwipsPerPixel);
    return layout;
}

// On screens beyond the layout's limits every settings dialog grows with the table and
// stands centred; within them it stands where it always did.
TEST(SettingsDialogPlacement, LargeScreensShowTheDialogsEnlargedAndCentred) {
    struct Screen {
        int width;
        int height;
    };
    for (const Screen s : {Screen{1920, 1080}, Screen{2560, 1440}, Screen{3840, 2160}}) {
        const ViewMapping mapping = viewMappingFor(s.width, s.height);
        const TableLayout layout = layoutFor(mapping.layoutWidth, mapping.layoutHeight);
        for (const DialogPlacement placement :
             {DialogPlacement::topLeft, DialogPlacement::centredOrStretched}) {
            const Rect laidOut = settingsDialogWindow(layout, placement, false);
            const Rect shown =
                settingsDialogOnScreen(layout, placement, false, mapping.factor, s.width, s.height);
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
            // A tolerance of one pixel leaves room for rounding after the multiplication.
            EXPECT_NEAR(shown.width, laidOut.width * mapping.factor, 1.0);
            EXPECT_NEAR(shown.height, laidOut.height * mapping.factor, 1.0);
            EXPECT_LE(shown.right(), s.width);
            EXPECT_LE(shown.bottom(), s.height);
            // Centred means equal margins on opposite sides, again to within a pixel.
            EXPECT_NEAR(shown.left, s.width - shown.right(), 1.0);
            EXPECT_NEAR(shown.top, s.height - shown.bottom(), 1.0);
        }
    }
    // With a factor of 1.0 nothing may move, so here the rectangles must be exactly equal.
    const TableLayout plain = layoutFor(1366, 768);
    EXPECT_EQ(settingsDialogOnScreen(plain, DialogPlacement::topLeft, false, 1.0, 1366, 768),
              settingsDialogWindow(plain, DialogPlacement::topLeft, false));
}

}  // namespace
}  // namespace ridavez
