/*
 * Picks the card sheet for a screen class and card size and works out where on it each picture
 * lies. Faces, the stock back and the joker come from a regular grid of cells, seat backs from
 * rectangles listed per sheet. A card sprite's number is turned into a cell of the sheet already
 * stored in the layout. The sheets are a fixed table, so pointers to them stay valid and must not
 * be freed.
 */
#include "table/card_sheets.h"

#include <array>

#include "model/table_state.h"
#include "table/screen_class.h"
#include "table/seat_backs.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

// file, cell, back top, back left, back right, upper left, upper right, forward, reverse, stop
const std::array<CardSheet, 5> kSheets{{
    {"64.crd",
     53,
     73,
     {435, 301, 31, 36},
     {472, 301, 11, 46},
     {485, 301, 11, 46},
     {55, 0, 20, 42},
     {77, 0, 20, 42},
     {530, 292, 24, 22},
     {556, 292, 24, 22},
     {530, 314, 24, 22}},
    {"8.crd",
     67,
     91,
     {549, 379, 42, 48},
     {599, 379, 14, 58},
     {619, 379, 14, 58},
     {68, 0, 26, 53},
     {95, 0, 26, 53},
     {670, 364, 32, 29},
     {704, 364, 32, 29},
     {670, 393, 32, 29}},
    {"1.crd",
     85,
     116,
     {689, 478, 53, 61},
     {748, 478, 17, 74},
     {769, 478, 17, 74},
     {87, 0, 32, 68},
     {121, 0, 32, 68},
     {893, 464, 41, 38},
     {850, 464, 41, 38},
     {850, 502, 41, 38}},
    {"12.crd",
     106,
     146,
     {858, 604, 62, 72},
     {932, 604, 22, 92},
     {960, 604, 22, 92},
     {108, 0, 40, 84},
     {150, 0, 40, 84},
     {1060, 584, 48, 44},
     {1112, 584, 48, 44},
     {1060, 628, 48, 44}},
    {"16.crd",
     134,
     182,
     {1098, 758, 84, 96},
     {1198, 758, 28, 116},
     {1238, 758, 28, 116},
     {136, 0, 52, 106},
     {190, 0, 52, 106},
     {1340, 728, 64, 58},
     {1408, 728, 64, 58},
     {1340, 786, 64, 58}},
}};

// Each value is an index into kSheets, so the two must keep the same order.
enum SheetIndex : int { k64 = 0, k8 = 1, k1 = 2, k12 = 3, k16 = 4 };

struct ClassSheets {
    int classWidth;
    std::array<SheetIndex, 3> bySize;  // standard, extra large, extra small
};

// At 1024 x 768 the larger sheet serves "extra large" and the smaller "extra small", as at
// every other class; taken literally the two would be the other way round there.
constexpr std::array<ClassSheets, 5> kSheetChoice{{
    {640, {k64, k8, k64}},
    {800, {k8, k1, k64}},
    {1024, {k1, k12, k8}},
    {1280, {k12, k16, k1}},
    {1600, {k16, k16, k12}},
}};

}  // namespace

const CardSheet* sheetFor(int nominalWidth, int nominalHeight, int cardSize) {
    ScreenClass found;
    if (!inExactClassWindow(nominalWidth, nominalHeight, &found)) return nullptr;
    // An unknown cardSize becomes standard, which also keeps the index into bySize within its
    // three entries. In the 1024 class, cardSize 1 picks 12.crd with its 106 × 146 cells.
    if (cardSize < kCardStandard || cardSize > kCardExtraSmall) cardSize = kCardStandard;
    for (const ClassSheets& entry : kSheetChoice) {
        if (entry.classWidth == found.width) return &kSheets[entry.bySize[cardSize]];
    }
    return nullptr;
}

const CardSheet* sheetByFile(const std::string& file) {
    for (const CardSheet& sheet : kSheets) {
        if (sheet.file == file) return &sheet;
    }
    return nullptr;
}

// The four suits of a rank lie side by side, starting at cell 4: rank 2 of suit 1 is 4, the Ace of
// suit 4 is 4 × 13 + 3 = 55.
int faceCell(int rankIndex, int suit) {
    return kSuitCount * (rankIndex - 1) + (suit - 1);
}

// Cells run row by row, 12 to a row, both counted from 0: cell 55 is column 7 of row 4, at (371,
// 292) on 64.crd.
PictureClip cellClip(const CardSheet& sheet, int cell) {
    return PictureClip{sheet.file, (cell % kSheetColumns) * sheet.cellWidth,
                       (cell / kSheetColumns) * sheet.cellHeight, sheet.cellWidth,
                       sheet.cellHeight};
}

PictureClip rectClip(const CardSheet& sheet, const PixelRect& rect) {
    return PictureClip{sheet.file, rect.x, rect.y, rect.width, rect.height};
}

PixelRect seatBackRect(const CardSheet& sheet, int seat) {
    switch (seat) {
        case kSeatLeft:
            return sheet.backLeft;
        case kSeatTop:
            return sheet.backTop;
        case kSeatRight:
            return sheet.backRight;
        case kSeatUpperLeft:
            return sheet.backUpperLeft;
        case kSeatUpperRight:
            return sheet.backUpperRight;
        default:
            return {};
    }
}

PictureClip seatBackClip(const CardSheet& sheet, int seat) {
    return rectClip(sheet, seatBackRect(sheet, seat));
}

}  // namespace ridavez

namespace ridavez {

PictureClip cardSpritePicture(const GameState& g, int vcCardIndex) {
    const CardSheet& sheet = g.layout.sheet;
    if (sheet.file.empty() || vcCardIndex < 1) return {};
    // Indices past the deck show the stockpile's back. This has to come before the modulo, which
    // would turn such an index into a face or a joker.
    if (vcCardIndex > g.deck.deckSize) return cellClip(sheet, kStockBackCell);
    // Each pack repeats the same pictures, its jokers last: with a pack of 54, index 55 is again
    // the first card. Index 14 gives within 13, so rank index 2 of suit 2, cell 5.
    const int within = (vcCardIndex - 1) % packSize(g);
    if (within >= kCardsPerPack) return cellClip(sheet, kJokerCell);
    // Sprites run 2..King, Ace within a suit; cells count rank indices 2..14.
    const int rankIndex = within % kRanksPerSuit + 2;
    return cellClip(sheet, faceCell(rankIndex, within / kRanksPerSuit + 1));
}

}  // namespace ridavez
