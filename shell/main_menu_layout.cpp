/*
 * Turns the design's tables of hotspots and buttons into screen rectangles and answers questions
 * about the pointer from them. layOutMainMenu fills a MenuLayout whose two arrays run parallel to
 * the tables, so one index names the same entry in both. hotspotAt finds such an index, and the
 * hover and caption functions take it without checking its range.
 */
#include "shell/main_menu_layout.h"

#include <cmath>

namespace ridavez {

namespace {

// How high above the pointer the caption floats, in design twips.
constexpr int kCaptionLift = 100;

// The column of buttons keeps its first and last place; the others share the room between
// them evenly, so the column still fits a 16:9 screen with every command in it.
constexpr int kFirstButtonTop = 300;
constexpr int kLastButtonTop = 6000;

// Multiplies before dividing, so the rounding error stays below one twip at each place instead of
// adding up: index 1 gives 300 + 5700 / 7 = 1114, index 7 exactly 6000.
constexpr int buttonTop(int index) {
    return kFirstButtonTop + (kLastButtonTop - kFirstButtonTop) * index / (kMenuButtonCount - 1);
}

int scaled(double factor, int twips) {
    return static_cast<int>(std::lround(factor * twips));
}

Rect buttonRect(const TableLayout& layout, int designTop) {
    const double sx = layout.scaleX;
    const double sy = layout.scaleY;
    Rect r;
    r.top = scaled(sy, designTop);
    if (sy >= sx) {
        r.width = scaled(sx, kMenuButtonWidth);
        r.height = scaled(sy, kMenuButtonHeight);
        r.left = scaled(sx, kMenuButtonLeft);
    } else {
        // A button shrunk by the lesser factor stays centred on its scaled place.
        r.width = scaled(sy, kMenuButtonWidth);
        r.height = scaled(sy, kMenuButtonHeight);
        // With factors 2 across and 1 down the scaled place runs from 7680 to 11070, and the 1695
        // wide button starts at 7680 + 847.5, rounded to 8528, which keeps the middle near 9375.
        r.left = static_cast<int>(
            std::lround(sx * kMenuButtonLeft + (sx - sy) * kMenuButtonWidth / 2.0));
    }
    return r;
}

}  // namespace

// Order matters where rectangles overlap, as hotspotAt takes the first match: Help ends at 4050
// and Rules Options starts at 1995 and ends at 3060, so the strip from 3000 to 3060 belongs to
// Help. Clip sizes are the design sizes at 15 twips a pixel, rounded: 1360 gives 91.
const std::array<MenuHotspot, kMenuHotspotCount>& menuHotspots() {
    static const std::array<MenuHotspot, kMenuHotspotCount> hotspots{{
        {0,
         MainMenuCommand::start,
         {5355, 1455, 1125, 1260},
         {kMenuHighlightFile, 492, 0, 75, 84},
         ""},
        {1,
         MainMenuCommand::start,
         {4500, 2580, 2805, 2565},
         {kMenuHighlightFile, 0, 0, 187, 171},
         ""},
        {3,
         MainMenuCommand::preferences,
         {315, 885, 1110, 1770},
         {kMenuHighlightFile, 418, 0, 74, 118},
         "Preferences"},
        {4,
         MainMenuCommand::cardOptions,
         {6480, 0, 1360, 2295},
         {kMenuHighlightFile, 257, 0, 91, 153},
         "Choose Options"},
        {5,
         MainMenuCommand::help,
         {3000, 165, 1050, 2205},
         {kMenuHighlightFile, 348, 0, 70, 147},
         "Help"},
        {6,
         MainMenuCommand::quit,
         {8355, 0, 1305, 1170},
         {kMenuHighlightFile, 492, 84, 87, 78},
         "Quit"},
        {7,
         MainMenuCommand::rulesOptions,
         {1995, 915, 1065, 1335},
         {kMenuHighlightFile, 579, 0, 71, 89},
         "Rules Options"},
        {8,
         MainMenuCommand::statistics,
         {2250, 3180, 2190, 2205},
         {kMenuHighlightFile, 0, 171, 146, 147},
         "Statistics"},
        {9,
         MainMenuCommand::learnToPlay,
         {420, 3330, 1710, 1440},
         {kMenuHighlightFile, 146, 171, 114, 96},
         "Learn to Play"},
    }};
    return hotspots;
}

// The letters marked by "&" all differ (S, L, C, U, P, H, T, Q); a new caption needs one that is
// still free.
const std::array<MenuButton, kMenuButtonCount>& menuButtons() {
    static const std::array<MenuButton, kMenuButtonCount> buttons{{
        {MainMenuCommand::start, "&Start Game", kFirstButtonTop},
        {MainMenuCommand::learnToPlay, "&Learn to Play", buttonTop(1)},
        {MainMenuCommand::cardOptions, "&Choose Options", buttonTop(2)},
        {MainMenuCommand::rulesOptions, "R&ules Options", buttonTop(3)},
        {MainMenuCommand::preferences, "&Preferences", buttonTop(4)},
        {MainMenuCommand::help, "&Help", buttonTop(5)},
        {MainMenuCommand::statistics, "S&tatistics", buttonTop(6)},
        {MainMenuCommand::quit, "&Quit the game", kLastButtonTop},
    }};
    return buttons;
}

MenuLayout layOutMainMenu(const TableLayout& layout) {
    MenuLayout menu;
    const double sx = layout.scaleX;
    if (layout.portraitScreen) {
        menu.menuTopOffset =
            static_cast<int>(std::lround((layout.screenHeight - sx * kMenuPaintingHeight) / 2.0));
    }
    menu.painting = {0, menu.menuTopOffset, scaled(sx, kMenuPaintingWidth),
                     scaled(sx, kMenuPaintingHeight)};
    // Both directions use the width factor, as the painting does, and the same top offset;
    // otherwise the hotspots would slide off the things painted under them.
    for (int i = 0; i < kMenuHotspotCount; ++i) {
        const Rect& d = menuHotspots()[i].design;
        menu.hotspots[i] = {scaled(sx, d.left), menu.menuTopOffset + scaled(sx, d.top),
                            scaled(sx, d.width), scaled(sx, d.height)};
    }
    for (int i = 0; i < kMenuButtonCount; ++i)
        menu.buttons[i] = buttonRect(layout, menuButtons()[i].designTop);
    const double fontFactor = layout.scaleY >= layout.scaleX ? layout.scaleX : layout.scaleY;
    menu.buttonPoints = kMenuButtonPoints * fontFactor;
    menu.windowWidth = scaled(sx, kMenuPaintingWidth);
    // The window follows the height factor while the painting does not: with factors 1 and 1.5 the
    // window is 10170 high and the painting 6780.
    menu.windowHeight = scaled(layout.scaleY, kMenuPaintingHeight);
    return menu;
}

std::optional<int> hotspotAt(const MenuLayout& menu, int x, int y) {
    for (int i = 0; i < kMenuHotspotCount; ++i) {
        const Rect& r = menu.hotspots[i];
        // Right and bottom edges lie outside, so x = 6480 in the unscaled design belongs to Choose
        // Options and not to the start hotspot ending there.
        if (x >= r.left && x < r.right() && y >= r.top && y < r.bottom()) return i;
    }
    return std::nullopt;
}

// Keeps 0 free to mean that nothing is hovered. Indexes 0 and 1 both give 1, which is why
// hotspotLit lights the two start hotspots together.
int hoveredNumber(int hotspotIndex) {
    const int number = menuHotspots()[hotspotIndex].number;
    return number == 0 ? 1 : number;
}

bool hotspotLit(int hotspotIndex, int hovered) {
    return hovered != 0 && hoveredNumber(hotspotIndex) == hovered;
}

std::string withoutMnemonic(const std::string& caption) {
    std::string shown;
    for (const char c : caption)
        if (c != '&') shown.push_back(c);
    return shown;
}

std::string hotspotCaption(int hotspotIndex, const std::string& startCaption) {
    const MenuHotspot& hotspot = menuHotspots()[hotspotIndex];
    if (hotspot.command == MainMenuCommand::start) return withoutMnemonic(startCaption);
    return hotspot.caption;
}

// The point is relative to the hotspot, so its corner is added back. For a hotspot at (1000, 500),
// pointer (300, 400), a label of 600 by 200 and scale 1, the result is (1000, 600): centred on the
// pointer, with its lower edge 100 above it.
MenuPoint captionPlace(const MenuLayout& menu, int hotspotIndex, int x, int y, TextExtent label,
                       double scaleY) {
    const Rect& r = menu.hotspots[hotspotIndex];
    return {x + r.left - label.width / 2,
            y + r.top - label.height - static_cast<int>(std::lround(kCaptionLift * scaleY))};
}

}  // namespace ridavez
