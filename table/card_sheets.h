#pragma once

// The card picture sheets: which one a screen class and card size use, and the
// rectangles of faces, backs and replay buttons inside each.

#include "model/port.h"
#include "model/table_layout.h"

namespace ridavez {

struct GameState;

enum CardSizeChoice : int { kCardStandard = 0, kCardExtraLarge = 1, kCardExtraSmall = 2 };

// The sheet for the class and cardSize; nullptr when the nominal size lies outside the
// five class windows.
const CardSheet* sheetFor(int nominalWidth, int nominalHeight, int cardSize);
const CardSheet* sheetByFile(const std::string& file);

inline constexpr int kSheetColumns = 12;
inline constexpr int kStockBackCell = 0;
inline constexpr int kJokerCell = 59;

// Cell of the face of rank index 2..14 (14 the Ace) and suit 1..4.
int faceCell(int rankIndex, int suit);
PictureClip cellClip(const CardSheet& sheet, int cell);
PictureClip rectClip(const CardSheet& sheet, const PixelRect& rect);
// The back picture of a seat (0..4).
PictureClip seatBackClip(const CardSheet& sheet, int seat);
PixelRect seatBackRect(const CardSheet& sheet, int seat);
// The picture a card sprite (face or stockpile back) has on the sheet in use.
PictureClip cardSpritePicture(const GameState& g, int vcCardIndex);

}  // namespace ridavez
