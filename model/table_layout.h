#pragma once

// What the table window knows that is not game state: the screen and its scale factors,
// the screen class and card sheet in use, the regions of the table in twips, where each
// computer player sits, the meld column spacing and the order the human's hand is shown
// in. All positions are twips of the real screen (15 per logical pixel).

#include <array>
#include <string>

#include "model/grid.h"

namespace ridavez {

inline constexpr int kSeatCount = 5;  // seats 0..4 round the table, the human not counted
inline constexpr int kNoSeat = -1;

struct Point {
    int left = 0;
    int top = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

// A rectangle of a picture file in the file's own pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// One card picture sheet: its file, the card cell and the pictures beside the faces.
struct CardSheet {
    std::string file;
    int cellWidth = 0;
    int cellHeight = 0;
    PixelRect backTop;
    PixelRect backLeft;
    PixelRect backRight;
    PixelRect backUpperLeft;
    PixelRect backUpperRight;
    PixelRect forward;
    PixelRect reverse;
    PixelRect stop;
    bool operator==(const CardSheet&) const = default;
};

struct ScreenClass {
    int width = 640;
    int height = 480;
    bool operator==(const ScreenClass&) const = default;
};

struct TableLayout {
    // Screen, as the shell measured (or was told) it.
    int screenWidth = 9600;  // twips
    int screenHeight = 7200;
    int tppX = 15;
    int tppY = 15;
    int widthPx = 640;
    int heightPx = 480;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double fontScale = 1.0;
    bool portraitScreen = false;
    int taskbarAllowance = 0;  // twips

    ScreenClass resolutionClass;
    CardSheet sheet;
    int cardWidth = 0;  // twips, the measure of every card (sprite 1)
    int cardHeight = 0;

    // seatMap[player] for computer players 1..5; kNoSeat for a player not in the game.
    std::array<int, kSeatCount + 1> seatMap{kNoSeat, kNoSeat, kNoSeat, kNoSeat, kNoSeat, kNoSeat};
    // Per seat 0..4: the fan position of back j as laid out by newbackcolor.
    int backsPerSeat = 0;  // m: backs 0..m exist at every seat in use

    Point stockpile;
    Point discardPile;
    std::array<Rect, 3> meldArea;  // ImageMeld 0, 1 (teams) and 2 (the red-three box)

    std::array<int, 2> meldColumnSpacing{0, 0};
    int handFanSlots = 13;
    // The height of an F-key label under the fan, measured in its font when it is placed.
    int fKeyLabelHeight = 0;
    // (0, slot) = display position of a slot; (1, position) = slot at a display position.
    Grid<int> handDisplayOrder;

    bool texturePending = true;
    bool spritesReady = false;
};

}  // namespace ridavez
