#pragma once

// The main menu painting and its highlight sheet "9.crd". Each command is a hotspot on
// the painting; while the pointer is over it the menu shows that hotspot's highlight,
// cut from the sheet. A highlight is the same part of the painting, lit up.

#include <array>

#include "tools/pictures/pixel_rect.h"

namespace ridavez {

inline constexpr int kMenuPaintingWidth = 644;   // 9660 twips
inline constexpr int kMenuPaintingHeight = 452;  // 6780 twips

enum class MenuCommand {
    Start,
    Preferences,
    CardOptions,
    Help,
    Quit,
    RulesOptions,
    Statistics,
    LearnToPlay
};

struct MenuHotspot {
    MenuCommand command;
    PixelRect onPainting;  // design rectangle in pixels of the painting
    PixelRect highlight;   // cell of the highlight sheet
};

// Hotspots 0, 1, 3, 4, 5, 6, 7, 8, 9 in that order (the start command owns two).
inline constexpr int kMenuPictureHotspots = 9;
const std::array<MenuHotspot, kMenuPictureHotspots>& menuHotspots();

int highlightSheetWidth();
int highlightSheetHeight();

}  // namespace ridavez
