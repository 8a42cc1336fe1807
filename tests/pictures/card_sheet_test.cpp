// The card picture sheets and the ridavez signs, as the table cuts them.

#include <gtest/gtest.h>

#include <QSet>

#include "tests/pictures/picture_files.h"
#include "tools/pictures/sheet_geometry.h"
#include "tools/pictures/sign_geometry.h"

namespace ridavez {

// Test names show the sheet's file, not its bytes.
void PrintTo(const SheetGeometry& sheet, std::ostream* out) {
    *out << sheet.fileName;
}

namespace {

using test::countColour;
using test::kMaskGrey;
using test::kSignGreen;
using test::pixelAt;

std::vector<int> usedCells() {
    std::vector<int> cells = {kStockBackCell, kJokerCell};
    for (int rank = kFirstRankIndex; rank <= kLastRankIndex; ++rank) {
        for (int suit = 1; suit <= kSuitCount; ++suit)
            cells.push_back(faceCell(rank, suit));
    }
    return cells;
}

class CardSheetTest : public ::testing::TestWithParam<SheetGeometry> {
  protected:
    void SetUp() override {
        image_ = test::loadPicture(QString::fromStdString(GetParam().fileName));
        ASSERT_FALSE(image_.isNull())
            << test::picturePath(QString::fromStdString(GetParam().fileName)).toStdString();
    }
    QImage image_;
};

TEST_P(CardSheetTest, IsTwelveCellsWideAndFiveHigh) {
    EXPECT_EQ(image_.width(), 12 * GetParam().cellWidth);
    EXPECT_EQ(image_.height(), 5 * GetParam().cellHeight);
}

// The corners outside the rounded card are the exact mask colour, so the table shows them
// as clear; inside the card no pixel may be, or the table would punch a hole there.
TEST_P(CardSheetTest, CardCornersAreMaskGreyAndCardsHaveNoHoles) {
    const SheetGeometry& sheet = GetParam();
    const int inset = sheet.cellWidth / 8;
    for (const int cell : usedCells()) {
        SCOPED_TRACE(cell);
        const PixelRect r = sheet.cell(cell);
        EXPECT_EQ(pixelAt(image_, r.x, r.y), kMaskGrey);
        EXPECT_EQ(pixelAt(image_, r.right() - 1, r.y), kMaskGrey);
        EXPECT_EQ(pixelAt(image_, r.x, r.bottom() - 1), kMaskGrey);
        EXPECT_EQ(pixelAt(image_, r.right() - 1, r.bottom() - 1), kMaskGrey);
        const PixelRect inside{r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
        EXPECT_EQ(countColour(image_, inside, kMaskGrey), 0);
    }
}

// Every face is drawn, and no two faces are the same picture.
TEST_P(CardSheetTest, FacesAreDrawnAndAllDifferent) {
    const SheetGeometry& sheet = GetParam();
    QSet<QByteArray> seen;
    for (const int cell : usedCells()) {
        SCOPED_TRACE(cell);
        const PixelRect r = sheet.cell(cell);
        const QImage face = image_.copy(r.x, r.y, r.width, r.height);
        QSet<QRgb> colours;
        for (int y = 0; y < face.height(); y += 2) {
            for (int x = 0; x < face.width(); x += 2)
                colours.insert(face.pixel(x, y));
        }
        EXPECT_GT(colours.size(), 8);
        const QByteArray bytes(reinterpret_cast<const char*>(face.constBits()),
                               static_cast<int>(face.sizeInBytes()));
        EXPECT_FALSE(seen.contains(bytes));
        seen.insert(bytes);
    }
}

TEST_P(CardSheetTest, SeatBacksAndButtonsAreDrawnInTheirRectangles) {
    const SheetGeometry& sheet = GetParam();
    for (const PixelRect& r : {sheet.topSeatBack, sheet.leftSeatBack, sheet.rightSeatBack,
                               sheet.upperLeftSeatBack, sheet.upperRightSeatBack}) {
        EXPECT_NE(pixelAt(image_, r.x + r.width / 2, r.y + r.height / 2), kMaskGrey);
        EXPECT_LT(countColour(image_, r, kMaskGrey), r.width * r.height / 3);
    }
    for (const PixelRect& r : {sheet.forwardButton, sheet.reverseButton, sheet.stopButton}) {
        EXPECT_EQ(countColour(image_, r, kMaskGrey), 0);
    }
    const auto centre = [&](const PixelRect& r) {
        return pixelAt(image_, r.x + r.width / 2, r.y + r.height / 2);
    };
    EXPECT_NE(centre(sheet.forwardButton), centre(sheet.stopButton));
    EXPECT_NE(centre(sheet.reverseButton), centre(sheet.stopButton));
}

// Spades and clubs dark, diamonds and hearts red, side by side from the given origin.
TEST_P(CardSheetTest, SuitSymbolsAreBlackAndRed) {
    const SheetGeometry& sheet = GetParam();
    for (int suit = 1; suit <= kSuitCount; ++suit) {
        SCOPED_TRACE(suit);
        const PixelRect r = sheet.suitSymbol(suit);
        const QColor c = QColor::fromRgb(pixelAt(image_, r.x + r.width / 2, r.y + r.height / 2));
        if (suit <= 2) {
            EXPECT_LT(qGray(c.rgb()), 100);
        } else {
            EXPECT_GT(c.red(), 120);
            EXPECT_GT(c.red(), c.green() + 60);
        }
        EXPECT_EQ(pixelAt(image_, r.x, r.y), qRgb(255, 255, 255));
    }
}

INSTANTIATE_TEST_SUITE_P(AllSheets, CardSheetTest, ::testing::ValuesIn(cardSheets()),
                         [](const ::testing::TestParamInfo<SheetGeometry>& info) {
                             return "Sheet" + std::to_string(info.param.cellWidth);
                         });

TEST(RidavezSigns, SignsStandOnPureGreenAndKeepOffTheSharedColumns) {
    const QImage signs = test::loadPicture(QStringLiteral("43.crd"));
    ASSERT_FALSE(signs.isNull());
    EXPECT_EQ(signs.width(), kSignSheetWidth);
    EXPECT_EQ(signs.height(), kSignSheetHeight);
    for (const PixelRect& r : {kLargeBlackSign, kLargeRedSign, kSmallBlackSign, kSmallRedSign}) {
        SCOPED_TRACE(r.x * 1000 + r.y);
        EXPECT_EQ(pixelAt(signs, r.x, r.bottom() - 1), kSignGreen);
        EXPECT_EQ(pixelAt(signs, r.right() - 1, r.bottom() - 1), kSignGreen);
        EXPECT_NE(pixelAt(signs, r.x + r.width / 2, r.y + r.height / 3), kSignGreen);
        EXPECT_LT(countColour(signs, r, kSignGreen), r.width * r.height * 2 / 3);
    }
    // The small signs overlap by two columns; both must leave them green.
    const PixelRect shared{kSmallRedSign.x, kSmallRedSign.y, kSmallSignMargin,
                           kSmallRedSign.height};
    EXPECT_EQ(countColour(signs, shared, kSignGreen), shared.width * shared.height);
    // The natural sign is red, the one with a wild card dark.
    const auto middle = [&](const PixelRect& r) {
        return QColor::fromRgb(pixelAt(signs, r.x + 5, r.y + r.height / 2));
    };
    EXPECT_GT(middle(kLargeRedSign).red(), middle(kLargeBlackSign).red() + 60);
}

}  // namespace
}  // namespace ridavez
