#pragma once

// How the card options, rules options and preferences dialogs meet the screen: each is
// drawn once for the 640 x 480 design in twips, and every control, font and the window
// itself is scaled by the table's factors so the dialog reads the same on every screen.

#include "model/table_layout.h"

namespace ridavez {

// The design client area every settings dialog is drawn on, in twips.
inline constexpr int kSettingsDesignWidth = 9600;
inline constexpr int kSettingsDesignHeight = 6960;

// Scroll bars (and the boxes lined up with them) keep their proportions on a portrait
// screen: their height follows the narrower scale there.
enum class ControlHeight { byScaleY, likeScrollBar };

// A design rectangle (twips) in the window's pixels.
Rect scaledControl(const TableLayout& layout, const Rect& design,
                   ControlHeight height = ControlHeight::byScaleY);
double scaledFontSize(const TableLayout& layout, double designPointSize);

enum class DialogPlacement {
    topLeft,            // the preferences: at (0, 0) at its scaled size
    centredOrStretched  // card and rules options: centred, or over the whole screen
};

// Where the window stands and how large it is, in pixels. `screenForced` says the size
// came from the command line's "RESOLUTION" switch.
Rect settingsDialogWindow(const TableLayout& layout, DialogPlacement placement, bool screenForced);

// On a screen beyond the layout's limits the table is shown enlarged by the view factor;
// a dialog laid out for the layout screen grows by the same factor (so it reads at the
// table's size), and stands centred on the real screen instead of in its top-left part.
Rect enlargedByView(const Rect& layoutPixels, double factor);
Rect settingsDialogOnScreen(const TableLayout& layout, DialogPlacement placement, bool screenForced,
                            double viewFactor, int screenWidth, int screenHeight);

}  // namespace ridavez
