#include "tools/pictures/menu_geometry.h"

#include <algorithm>

namespace ridavez {

const std::array<MenuHotspot, kMenuPictureHotspots>& menuHotspots() {
    // Design rectangles are 15 twips to the pixel; 1360 twips (hotspot 4) rounds to
    // the 91 pixels of its highlight.
    static const std::array<MenuHotspot, kMenuPictureHotspots> hotspots = {{
        {MenuCommand::Start, {357, 97, 75, 84}, {492, 0, 75, 84}},
        {MenuCommand::Start, {300, 172, 187, 171}, {0, 0, 187, 171}},
        {MenuCommand::Preferences, {21, 59, 74, 118}, {418, 0, 74, 118}},
        {MenuCommand::CardOptions, {432, 0, 91, 153}, {257, 0, 91, 153}},
        {MenuCommand::Help, {200, 11, 70, 147}, {348, 0, 70, 147}},
        {MenuCommand::Quit, {557, 0, 87, 78}, {492, 84, 87, 78}},
        {MenuCommand::RulesOptions, {133, 61, 71, 89}, {579, 0, 71, 89}},
        // The score pad and its pencil on the table: the statistics.
        {MenuCommand::Statistics, {150, 212, 146, 147}, {0, 171, 146, 147}},
        // The little primer open on the felt's left: Learn to Play.
        {MenuCommand::LearnToPlay, {28, 222, 114, 96}, {146, 171, 114, 96}},
    }};
    return hotspots;
}

int highlightSheetWidth() {
    int width = 0;
    for (const MenuHotspot& hotspot : menuHotspots()) {
        width = std::max(width, hotspot.highlight.right());
    }
    // The rightmost cell is that of RulesOptions, so the width is 579 + 71 = 650.
    return width;
}

int highlightSheetHeight() {
    int height = 0;
    for (const MenuHotspot& hotspot : menuHotspots()) {
        height = std::max(height, hotspot.highlight.bottom());
    }
    // The large Start cell reaches lowest, at 171; the Quit cell ends at 84 + 78 = 162.
    return height;
}

}  // namespace ridavez
