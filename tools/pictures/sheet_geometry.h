#pragma once

// Where everything lies inside the five card picture sheets. The table cuts these
// rectangles by number, so they are fixed; only the drawings inside them are ours.

#include <array>
#include <string>

#include "tools/pictures/pixel_rect.h"

namespace ridavez {

inline constexpr int kSheetColumns = 12;
inline constexpr int kSheetRows = 5;
inline constexpr int kStockBackCell = 0;
inline constexpr int kJokerCell = 59;
inline constexpr int kFirstRankIndex = 2;  // the 2
inline constexpr int kLastRankIndex = 14;  // the Ace
inline constexpr int kSuitCount = 4;       // Spades, Clubs, Diamonds, Hearts

struct SheetGeometry {
    std::string fileName;
    int cellWidth = 0;
    int cellHeight = 0;
    PixelRect topSeatBack;
    PixelRect leftSeatBack;
    PixelRect rightSeatBack;
    PixelRect upperLeftSeatBack;
    PixelRect upperRightSeatBack;
    PixelRect forwardButton;
    PixelRect reverseButton;
    PixelRect stopButton;
    PixelRect suitSymbols;  // four square symbols side by side, suit 1 first

    int sheetWidth() const { return kSheetColumns * cellWidth; }
    int sheetHeight() const { return kSheetRows * cellHeight; }
    int suitSymbolSize() const { return suitSymbols.height; }
    PixelRect cell(int index) const;
    PixelRect suitSymbol(int suit) const;  // suit 1..4
};

// The sheets from the smallest cards to the largest.
const std::array<SheetGeometry, 5>& cardSheets();

// The same sheet drawn `density` times as large, for screens with more device pixels per
// table pixel: every rectangle multiplied, the name "N.crd" becoming "N@2x.crd".
SheetGeometry denser(const SheetGeometry& sheet, int density);
// "64.crd" at density 2 is "64@2x.crd".
std::string denseFileName(const std::string& fileName, int density);
// The densities the dense versions of the sheets and signs are drawn at.
inline constexpr std::array<int, 2> kPictureDensities = {2, 3};

// Cell of the face with rank index 2..14 (Ace 14) and suit 1..4.
int faceCell(int rankIndex, int suit);

}  // namespace ridavez
