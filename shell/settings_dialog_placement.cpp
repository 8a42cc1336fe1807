/*
 * Turns design rectangles in twips into pixel rectangles for the controls and the window of the
 * settings dialogs. Design measures are multiplied by the layout's scale factors and then divided
 * by its twips per pixel. settingsDialogOnScreen builds on settingsDialogWindow, enlarging and
 * recentring its result when the view factor is not 1. Nothing is stored, so the order of calls
 * does not matter.
 */
#include "shell/settings_dialog_placement.h"

#include <algorithm>
#include <cmath>

namespace ridavez {

namespace {

// A screen this close to the design's 640 x 480 shows the dialog where it was drawn.
constexpr int kDesignScreenMinWidth = 635;
constexpr int kDesignScreenMaxWidth = 645;
constexpr int kDesignScreenMinHeight = 475;
constexpr int kDesignScreenMaxHeight = 485;

// Rounds to the nearest pixel instead of cutting off: 9600 twips at 15 twips per pixel give 640,
// and 100 twips give 7, not 6.
int toPixels(double twips, int twipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

bool nearDesignScreen(const TableLayout& layout) {
    return layout.widthPx >= kDesignScreenMinWidth && layout.widthPx <= kDesignScreenMaxWidth &&
           layout.heightPx >= kDesignScreenMinHeight && layout.heightPx <= kDesignScreenMaxHeight;
}

}  // namespace

Rect scaledControl(const TableLayout& layout, const Rect& design, ControlHeight height) {
    const double heightScale = height == ControlHeight::likeScrollBar && layout.portraitScreen
                                   ? layout.scaleX
                                   : layout.scaleY;
    return Rect{toPixels(design.left * layout.scaleX, layout.tppX),
                toPixels(design.top * layout.scaleY, layout.tppY),
                toPixels(design.width * layout.scaleX, layout.tppX),
                toPixels(design.height * heightScale, layout.tppY)};
}

double scaledFontSize(const TableLayout& layout, double designPointSize) {
    return designPointSize * layout.fontScale;
}

Rect settingsDialogWindow(const TableLayout& layout, DialogPlacement placement, bool screenForced) {
    Rect window{0, 0, toPixels(kSettingsDesignWidth * layout.scaleX, layout.tppX),
                toPixels(kSettingsDesignHeight * layout.scaleY, layout.tppY)};
    if (placement == DialogPlacement::topLeft) return window;
    if (!nearDesignScreen(layout) && !screenForced) {
        window.left = (layout.widthPx - window.width) / 2;
        window.top = (layout.heightPx - window.height) / 2;
    }
    // The comparison is made in twips, so the pixel width is multiplied back by tppX. When it
    // holds, the whole layout area replaces the position and size worked out above, centred or
    // not.
    if (layout.screenWidth > window.width * layout.tppX)
        window = Rect{0, 0, layout.widthPx, layout.heightPx};
    return window;
}

Rect enlargedByView(const Rect& layoutPixels, double factor) {
    const auto scaled = [factor](int pixels) {
        return static_cast<int>(std::lround(pixels * factor));
    };
    return Rect{scaled(layoutPixels.left), scaled(layoutPixels.top), scaled(layoutPixels.width),
                scaled(layoutPixels.height)};
}

Rect settingsDialogOnScreen(const TableLayout& layout, DialogPlacement placement, bool screenForced,
                            double viewFactor, int screenWidth, int screenHeight) {
    const Rect window = settingsDialogWindow(layout, placement, screenForced);
    // At a factor of exactly 1 the placement's own position stands; with another factor even a
    // topLeft dialog is centred.
    if (viewFactor == 1.0) return window;
    Rect shown = enlargedByView(window, viewFactor);
    // A dialog larger than the screen would get a negative position; 0 keeps its top-left corner
    // visible. A 1280 pixel dialog on a 1920 pixel screen starts at 320.
    shown.left = std::max(0, (screenWidth - shown.width) / 2);
    shown.top = std::max(0, (screenHeight - shown.height) / 2);
    return shown;
}

}  // namespace ridavez
