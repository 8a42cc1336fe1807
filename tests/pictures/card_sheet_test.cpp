// The card picture sheets and the ridavez signs, as the table cuts them.

#include <gtest/gtest.h>

#include <QSet>

#include <cstdlib>
#include <string>
#include <vector>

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

// Every sheet at its own size and at each higher density.
std::vector<SheetGeometry> everySheet() {
    std::vector<SheetGeometry> sheets(cardSheets().begin(), cardSheets().end());
    for (int density : kPictureDensities) {
        for (const SheetGeometry& sheet : cardSheets())
            sheets.push_back(denser(sheet, density));
    }
    return sheets;
}

std::string testNameOf(const std::string& fileName) {
    std::string name = "Sheet";
    for (char c : fileName.substr(0, fileName.rfind('.')))
        name += c == '@' ? 'a' : c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllSheets, CardSheetTest, ::testing::ValuesIn(everySheet()),
                         [](const ::testing::TestParamInfo<SheetGeometry>& info) {
                             return testNameOf(info.param.fileName);
                         });

// Mean grey-level difference between a plain sheet's cell and a dense sheet's cell scaled
// down to it.
long long meanDifference(const QImage& small, const PixelRect& r, const QImage& big,
                         const PixelRect& d) {
    const QImage shrunk =
        big.copy(d.x, d.y, d.width, d.height)
            .scaled(r.width, r.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long long difference = 0;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x)
            difference +=
                std::abs(qGray(small.pixel(r.x + x, r.y + y)) - qGray(shrunk.pixel(x, y)));
    }
    return difference / (r.width * r.height);
}

// A dense sheet is the plain one's drawing at more pixels: scaled down to the plain
// sheet's size, a face is close to the plain face and far from any other card.
TEST(DenseSheets, ShowTheSameCardsAsThePlainSheets) {
    constexpr long long kMostMeanDifference = 12;
    const int five = faceCell(5, 1);
    const int jack = faceCell(11, 4);
    for (const SheetGeometry& plain : cardSheets()) {
        const QImage small = test::loadPicture(QString::fromStdString(plain.fileName));
        ASSERT_FALSE(small.isNull());
        for (int density : kPictureDensities) {
            SCOPED_TRACE(denseFileName(plain.fileName, density));
            const SheetGeometry dense = denser(plain, density);
            const QImage big = test::loadPicture(QString::fromStdString(dense.fileName));
            ASSERT_FALSE(big.isNull());
            const long long same = meanDifference(small, plain.cell(five), big, dense.cell(five));
            const long long other = meanDifference(small, plain.cell(five), big, dense.cell(jack));
            EXPECT_LT(same, kMostMeanDifference);
            EXPECT_LT(2 * same, other);
        }
    }
}

class RidavezSigns : public ::testing::TestWithParam<int> {};

PixelRect times(const PixelRect& r, int density) {
    return {r.x * density, r.y * density, r.width * density, r.height * density};
}

TEST_P(RidavezSigns, SignsStandOnPureGreenAndKeepOffTheSharedColumns) {
    const int density = GetParam();
    const QImage signs = test::loadPicture(QString::fromStdString(
        density == 1 ? std::string("43.crd") : denseFileName("43.crd", density)));
    ASSERT_FALSE(signs.isNull());
    EXPECT_EQ(signs.width(), kSignSheetWidth * density);
    EXPECT_EQ(signs.height(), kSignSheetHeight * density);
    const PixelRect largeBlack = times(kLargeBlackSign, density);
    const PixelRect largeRed = times(kLargeRedSign, density);
    const PixelRect smallRed = times(kSmallRedSign, density);
    for (const PixelRect& r : {largeBlack, largeRed, times(kSmallBlackSign, density), smallRed}) {
        SCOPED_TRACE(r.x * 1000 + r.y);
        EXPECT_EQ(pixelAt(signs, r.x, r.bottom() - 1), kSignGreen);
        EXPECT_EQ(pixelAt(signs, r.right() - 1, r.bottom() - 1), kSignGreen);
        EXPECT_NE(pixelAt(signs, r.x + r.width / 2, r.y + r.height / 3), kSignGreen);
        EXPECT_LT(countColour(signs, r, kSignGreen), r.width * r.height * 2 / 3);
    }
    // The small signs overlap by two columns; both must leave them green.
    const PixelRect shared{smallRed.x, smallRed.y, kSmallSignMargin * density, smallRed.height};
    EXPECT_EQ(countColour(signs, shared, kSignGreen), shared.width * shared.height);
    // The natural sign is red, the one with a wild card dark.
    const auto middle = [&](const PixelRect& r) {
        return QColor::fromRgb(pixelAt(signs, r.x + 5 * density, r.y + r.height / 2));
    };
    EXPECT_GT(middle(largeRed).red(), middle(largeBlack).red() + 60);
}

INSTANTIATE_TEST_SUITE_P(EveryDensity, RidavezSigns, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace ridavez
