#pragma once

// Where the main menu's painting, hotspots and buttons stand on the screen. Everything is
// in twips: the design's rectangles scaled by the table's factors, the painting centred
// vertically on a portrait screen. The window only converts to pixels and draws.

#include <array>
#include <optional>
#include <string>

#include "model/port.h"
#include "model/table_layout.h"
#include "model/table_state.h"

namespace ridavez {

inline constexpr int kMenuPaintingWidth = 9660;  // twips
inline constexpr int kMenuPaintingHeight = 6780;
inline constexpr char kMenuPaintingFile[] = "menu.png";
inline constexpr char kMenuHighlightFile[] = "9.crd";
inline constexpr int kMenuHotspotCount = 9;
inline constexpr int kMenuButtonCount = 8;
// The start command owns the first two hotspots; both light up together.
inline constexpr int kStartHotspots = 2;

struct MenuHotspot {
    int number = 0;  // 0, 1, 3 .. 8
    MainMenuCommand command = MainMenuCommand::none;
    Rect design;               // twips of the design
    PictureClip highlight;     // cell of the highlight sheet, pixels
    const char* caption = "";  // empty: the start button's caption without its "&"
};

struct MenuButton {
    MainMenuCommand command = MainMenuCommand::none;
    const char* caption = "";
    int designTop = 0;
};

inline constexpr int kMenuButtonLeft = 3840;
inline constexpr int kMenuButtonWidth = 1695;
inline constexpr int kMenuButtonHeight = 650;
inline constexpr double kMenuButtonPoints = 9.75;

const std::array<MenuHotspot, kMenuHotspotCount>& menuHotspots();
// In their column from the top; the start button first, Quit (the cancel button) last.
const std::array<MenuButton, kMenuButtonCount>& menuButtons();

struct MenuLayout {
    int menuTopOffset = 0;
    Rect painting;
    std::array<Rect, kMenuHotspotCount> hotspots;
    std::array<Rect, kMenuButtonCount> buttons;
    double buttonPoints = kMenuButtonPoints;
    int windowWidth = 0;
    int windowHeight = 0;
};

MenuLayout layOutMainMenu(const TableLayout& layout);

// The index in menuHotspots() of the hotspot under a point (twips), if any.
std::optional<int> hotspotAt(const MenuLayout& menu, int x, int y);
// The hotspot number recorded while the pointer is over a hotspot: 0 counts as 1.
int hoveredNumber(int hotspotIndex);
// Whether a hotspot lights up while the hovered number is this one.
bool hotspotLit(int hotspotIndex, int hovered);
// The caption shown over a hotspot, the start command's from its button caption.
std::string hotspotCaption(int hotspotIndex, const std::string& startCaption);
// The caption label's top left (twips) for the pointer at (x, y) within the hotspot.
struct MenuPoint {
    int left = 0;
    int top = 0;
    bool operator==(const MenuPoint&) const = default;
};
MenuPoint captionPlace(const MenuLayout& menu, int hotspotIndex, int x, int y, TextExtent label,
                       double scaleY);
// A caption as shown: without the "&" that marks its key.
std::string withoutMnemonic(const std::string& caption);

}  // namespace ridavez
