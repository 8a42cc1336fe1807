/*
 * Holds the fixed layouts of five card sheets and works out where a picture lies on them. The
 * table is built once through makeSheet and handed out by reference. A caller picks a sheet, may
 * turn it into a larger copy with denser, and asks that copy for its rectangles in the same way.
 * faceCell turns a rank and suit into a number counted from zero, as cell expects.
 */
#include "tools/pictures/sheet_geometry.h"

namespace ridavez {

namespace {

constexpr int kSuitsOnRow = 4;

// The order of rects is the only link between a rectangle and its field, and a swapped pair still
// compiles. suitOrigin gives the corner of the first symbol and, as its width, the symbol size: 9
// makes a strip of 36 by 9.
SheetGeometry makeSheet(std::string name, int cellWidth, int cellHeight,
                        std::array<PixelRect, 8> rects, PixelRect suitOrigin) {
    SheetGeometry sheet;
    sheet.fileName = std::move(name);
    sheet.cellWidth = cellWidth;
    sheet.cellHeight = cellHeight;
    sheet.topSeatBack = rects[0];
    sheet.leftSeatBack = rects[1];
    sheet.rightSeatBack = rects[2];
    sheet.upperLeftSeatBack = rects[3];
    sheet.upperRightSeatBack = rects[4];
    sheet.forwardButton = rects[5];
    sheet.reverseButton = rects[6];
    sheet.stopButton = rects[7];
    sheet.suitSymbols = {suitOrigin.x, suitOrigin.y, suitOrigin.width * kSuitsOnRow,
                         suitOrigin.width};
    return sheet;
}

}  // namespace

// Cells lie row by row without gaps, so index kSheetColumns is the first cell of the second row.
// The index is not checked.
PixelRect SheetGeometry::cell(int index) const {
    return {(index % kSheetColumns) * cellWidth, (index / kSheetColumns) * cellHeight, cellWidth,
            cellHeight};
}

// Suits count from 1. With the strip at x = 530 and a size of 9, suit 3 starts at 530 + 2 * 9 =
// 548.
PixelRect SheetGeometry::suitSymbol(int suit) const {
    const int size = suitSymbolSize();
    return {suitSymbols.x + (suit - 1) * size, suitSymbols.y, size, size};
}

const std::array<SheetGeometry, 5>& cardSheets() {
    // Back rectangles: top seat, left, right, upper left, upper right; then the replay
    // buttons forward, reverse, stop. The last rectangle gives the symbol origin and size.
    static const std::array<SheetGeometry, 5> sheets = {
        makeSheet("64.crd", 53, 73,
                  {{{435, 301, 31, 36},
                    {472, 301, 11, 46},
                    {485, 301, 11, 46},
                    {55, 0, 20, 42},
                    {77, 0, 20, 42},
                    {530, 292, 24, 22},
                    {556, 292, 24, 22},
                    {530, 314, 24, 22}}},
                  {530, 337, 9, 9}),
        makeSheet("8.crd", 67, 91,
                  {{{549, 379, 42, 48},
                    {599, 379, 14, 58},
                    {619, 379, 14, 58},
                    {68, 0, 26, 53},
                    {95, 0, 26, 53},
                    {670, 364, 32, 29},
                    {704, 364, 32, 29},
                    {670, 393, 32, 29}}},
                  {670, 422, 11, 11}),
        makeSheet("1.crd", 85, 116,
                  {{{689, 478, 53, 61},
                    {748, 478, 17, 74},
                    {769, 478, 17, 74},
                    {87, 0, 32, 68},
                    {121, 0, 32, 68},
                    {893, 464, 41, 38},
                    {850, 464, 41, 38},
                    {850, 502, 41, 38}}},
                  {850, 540, 13, 13}),
        makeSheet("12.crd", 106, 146,
                  {{{858, 604, 62, 72},
                    {932, 604, 22, 92},
                    {960, 604, 22, 92},
                    {108, 0, 40, 84},
                    {150, 0, 40, 84},
                    {1060, 584, 48, 44},
                    {1112, 584, 48, 44},
                    {1060, 628, 48, 44}}},
                  {1060, 673, 15, 15}),
        makeSheet("16.crd", 134, 182,
                  {{{1098, 758, 84, 96},
                    {1198, 758, 28, 116},
                    {1238, 758, 28, 116},
                    {136, 0, 52, 106},
                    {190, 0, 52, 106},
                    {1340, 728, 64, 58},
                    {1408, 728, 64, 58},
                    {1340, 786, 64, 58}}},
                  {1340, 844, 22, 22}),
    };
    return sheets;
}

std::string denseFileName(const std::string& fileName, int density) {
    const std::size_t dot = fileName.rfind('.');
    const std::string suffix = "@" + std::to_string(density) + "x";
    if (dot == std::string::npos) return fileName + suffix;
    return fileName.substr(0, dot) + suffix + fileName.substr(dot);
}

SheetGeometry denser(const SheetGeometry& sheet, int density) {
    const auto grow = [density](const PixelRect& rect) {
        return PixelRect{rect.x * density, rect.y * density, rect.width * density,
                         rect.height * density};
    };
    // Start from the unscaled sheet: a second pass would multiply again and add another suffix to
    // the name.
    SheetGeometry dense = sheet;
    dense.fileName = denseFileName(sheet.fileName, density);
    dense.cellWidth *= density;
    dense.cellHeight *= density;
    // A rectangle added to SheetGeometry must be listed here too, or it keeps its old scale while
    // the cells grow.
    for (PixelRect* rect :
         {&dense.topSeatBack, &dense.leftSeatBack, &dense.rightSeatBack, &dense.upperLeftSeatBack,
          &dense.upperRightSeatBack, &dense.forwardButton, &dense.reverseButton, &dense.stopButton,
          &dense.suitSymbols}) {
        *rect = grow(*rect);
    }
    return dense;
}

int faceCell(int rankIndex, int suit) {
    // The four suits of a rank lie side by side. Both arguments count from 1: rank 1 with suit 1
    // gives 0, and rank 13 with suit 4 gives 51.
    return 4 * (rankIndex - 1) + (suit - 1);
}

}  // namespace ridavez
