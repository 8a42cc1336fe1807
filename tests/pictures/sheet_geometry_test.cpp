/*
 * Checks the layout arithmetic of the card sheets without opening a picture: the numbering of the
 * face cells, the joker's rectangle on the first sheet, and, for each sheet, that the extra
 * rectangles stay inside it, off the used cells and off one another.
 */
#include "tools/pictures/sheet_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace ridavez {
namespace {

std::vector<PixelRect> extraRects(const SheetGeometry& sheet) {
    return {sheet.topSeatBack,       sheet.leftSeatBack,       sheet.rightSeatBack,
            sheet.upperLeftSeatBack, sheet.upperRightSeatBack, sheet.forwardButton,
            sheet.reverseButton,     sheet.stopButton,         sheet.suitSymbols};
}

// Four suits share a rank, so the cell is (rank - 2) * 4 + suit + 3: rank 11, suit 1 gives 36 + 1
// + 3 = 40.
TEST(SheetGeometry, FacesFillCellsFourToFiftyFiveInRankMajorOrder) {
    EXPECT_EQ(faceCell(2, 1), 4);
    EXPECT_EQ(faceCell(2, 4), 7);
    EXPECT_EQ(faceCell(11, 1), 40);
    EXPECT_EQ(faceCell(14, 4), 55);
    const SheetGeometry& small = cardSheets().front();
    // Column 11, row 4 of 53 by 73 cells puts the corner at 583, 292.
    EXPECT_EQ(small.cell(kJokerCell), (PixelRect{11 * 53, 4 * 73, 53, 73}));
}

// Backs, buttons and symbols live in the unused cells 1..3 and 56..58, inside the sheet,
// apart from each other.
TEST(SheetGeometry, ExtraPicturesStayInUnusedCellsWithoutOverlapping) {
    for (const SheetGeometry& sheet : cardSheets()) {
        SCOPED_TRACE(sheet.fileName);
        const PixelRect whole{0, 0, sheet.sheetWidth(), sheet.sheetHeight()};
        const std::vector<PixelRect> extras = extraRects(sheet);
        for (std::size_t k = 0; k < extras.size(); ++k) {
            EXPECT_TRUE(whole.contains(extras[k])) << "rectangle " << k;
            for (int cell = 0; cell < kSheetColumns * kSheetRows; ++cell) {
                const bool used =
                    cell == kStockBackCell || (cell >= 4 && cell <= 55) || cell == kJokerCell;
                if (used) {
                    EXPECT_FALSE(extras[k].intersects(sheet.cell(cell))) << k << " " << cell;
                }
            }
            // Starting at k + 1 tests a pair once and keeps a rectangle from being compared with
            // itself.
            for (std::size_t j = k + 1; j < extras.size(); ++j) {
                EXPECT_FALSE(extras[k].intersects(extras[j])) << k << " and " << j;
            }
        }
    }
}

}  // namespace
}  // namespace ridavez
