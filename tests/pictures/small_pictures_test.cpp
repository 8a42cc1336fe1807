// The menu painting and highlight sheet, the message scroll and its outline, the score
// card, the splash and the first-meld banner.

#include <gtest/gtest.h>

#include <QFile>

#include "tests/pictures/picture_files.h"
#include "tools/pictures/menu_geometry.h"
#include "tools/pictures/scroll_geometry.h"

namespace ridavez {
namespace {

using test::pixelAt;

// One picture's file name and the exact size in pixels it must have. Each value makes one case of
// the size test.
struct ExpectedSize {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this overload because it shares the struct's namespace, and prints the
// picture's name for a failing case.
void PrintTo(const ExpectedSize& expected, std::ostream* out) {
    *out << expected.name;
}

class PictureSizeTest : public ::testing::TestWithParam<ExpectedSize> {};

// A picture that did not load is a null image of size 0 x 0, so the test stops there and names the
// file before any size is compared.
TEST_P(PictureSizeTest, HasItsDesignSize) {
    const QImage image = test::loadPicture(QString::fromLatin1(GetParam().name));
    ASSERT_FALSE(image.isNull()) << GetParam().name;
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
}

// Denser pictures must be exact multiples of the plain one: first-meld.png is 288 x 80, so its @3x
// version is 864 x 240. A size that is off by a pixel fails.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSizeTest,
    ::testing::Values(
        ExpectedSize{"menu.png", kMenuPaintingWidth, kMenuPaintingHeight},
        ExpectedSize{"menu@2x.png", 2 * kMenuPaintingWidth, 2 * kMenuPaintingHeight},
        ExpectedSize{"menu@3x.png", 3 * kMenuPaintingWidth, 3 * kMenuPaintingHeight},
        ExpectedSize{"9.crd", 650, 318}, ExpectedSize{"9@2x.crd", 1300, 636},
        ExpectedSize{"9@3x.crd", 1950, 954},
        ExpectedSize{"scroll-top.png", kScrollWidth, kScrollTopHeight},
        ExpectedSize{"scroll-middle.png", kScrollWidth, kScrollMiddleHeight},
        ExpectedSize{"scroll-bottom.png", kScrollWidth, kScrollBottomHeight},
        ExpectedSize{"scroll-top@2x.png", 2 * kScrollWidth, 2 * kScrollTopHeight},
        ExpectedSize{"scroll-middle@3x.png", 3 * kScrollWidth, 3 * kScrollMiddleHeight},
        ExpectedSize{"scroll-bottom@3x.png", 3 * kScrollWidth, 3 * kScrollBottomHeight},
        ExpectedSize{"score-card.png", 237, 411}, ExpectedSize{"first-meld.png", 288, 80},
        ExpectedSize{"first-meld@2x.png", 576, 160}, ExpectedSize{"first-meld@3x.png", 864, 240},
        ExpectedSize{"splash.png", 520, 330}, ExpectedSize{"saved-hands.png", 320, 330}),
    [](const ::testing::TestParamInfo<ExpectedSize>& info) {
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QLatin1Char('.'), QLatin1Char('_'))
            .replace(QLatin1Char('-'), QLatin1Char('_'))
            .replace(QLatin1Char('@'), QLatin1Char('_'));
        return name.toStdString();
    });

// A painting and the highlight sheet drawn at the same density. The two must match, since one
// density scales the rectangles for both.
struct MenuVersion {
    const char* painting;
    const char* sheet;
    int density;
};

void PrintTo(const MenuVersion& version, std::ostream* out) {
    *out << version.painting;
}

// Scales the corner as well as the size, because both are counted in plain pixels: {10, 20, 30,
// 40} at density 2 becomes {20, 40, 60, 80}.
PixelRect timesDensity(const PixelRect& rect, int density) {
    return {rect.x * density, rect.y * density, rect.width * density, rect.height * density};
}

class MenuVersionTest : public ::testing::TestWithParam<MenuVersion> {};

// A highlight shows the same part of the painting, lit up, in every version.
TEST_P(MenuVersionTest, EachHighlightIsItsHotspotLitUp) {
    const QImage painting = test::loadPicture(QString::fromLatin1(GetParam().painting));
    const QImage sheet = test::loadPicture(QString::fromLatin1(GetParam().sheet));
    ASSERT_FALSE(painting.isNull());
    ASSERT_FALSE(sheet.isNull());
    const int density = GetParam().density;
    for (const MenuHotspot& hotspot : menuHotspots()) {
        // Packs the highlight's corner into one number for the failure message: x 12, y 34 shows
        // as 12034.
        SCOPED_TRACE(hotspot.highlight.x * 1000 + hotspot.highlight.y);
        // The place comes from the painting but the size from the highlight, so both means are
        // taken over areas of equal size.
        const PixelRect onPainting{hotspot.onPainting.x, hotspot.onPainting.y,
                                   hotspot.highlight.width, hotspot.highlight.height};
        const double plain = test::meanLuma(painting, timesDensity(onPainting, density));
        const double lit = test::meanLuma(sheet, timesDensity(hotspot.highlight, density));
        // Lit up means brighter by more than 4 and less than 80: a hotspot of mean 100 needs a
        // highlight between 104 and 180. The lower bound catches an unlit copy, the upper one a
        // washed-out or wrong part.
        EXPECT_GT(lit, plain + 4.0);
        EXPECT_LT(lit, plain + 80.0);
    }
}

// A denser version is the same drawing: brought down to the plain size, every hotspot's
// part of it looks like the plain painting's.
TEST_P(MenuVersionTest, IsThePlainDrawingLarger) {
    const QImage plain = test::loadPicture(QStringLiteral("menu.png"));
    const QImage dense = test::loadPicture(QString::fromLatin1(GetParam().painting));
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(dense.isNull());
    // Smooth scaling blends the fine pixels instead of picking some of them, so the means can be
    // compared. Ignoring the aspect ratio forces exactly the plain size.
    const QImage down = dense.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const MenuHotspot& hotspot : menuHotspots()) {
        SCOPED_TRACE(hotspot.highlight.x * 1000 + hotspot.highlight.y);
        // Both images are in plain pixels by now, so the hotspot is used without timesDensity.
        EXPECT_NEAR(test::meanLuma(down, hotspot.onPainting),
                    test::meanLuma(plain, hotspot.onPainting), 3.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuVersionTest,
                         ::testing::Values(MenuVersion{"menu.png", "9.crd", 1},
                                           MenuVersion{"menu@2x.png", "9@2x.crd", 2},
                                           MenuVersion{"menu@3x.png", "9@3x.crd", 3}),
                         [](const ::testing::TestParamInfo<MenuVersion>& info) {
                             return "density" + std::to_string(info.param.density);
                         });

TEST(ScrollOutline, FileListsTheOutlineAsTheWindowReadsIt) {
    QFile file(test::picturePath(QStringLiteral("7.crd")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Trimming drops a newline at the end of the file, which would otherwise leave an empty last
    // line that fails the check for two numbers.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    // Fewer than three points enclose no area.
    ASSERT_GE(lines.size(), 3);
    EXPECT_LE(lines.size(), 150);
    for (const QByteArray& line : lines) {
        const QList<QByteArray> pair = line.split(',');
        ASSERT_EQ(pair.size(), 2) << line.toStdString();
        bool xOk = false;
        bool yOk = false;
        const int x = pair[0].toInt(&xOk);
        const int y = pair[1].toInt(&yOk);
        ASSERT_TRUE(xOk && yOk) << line.toStdString();
        EXPECT_FALSE(x == 0 && y == 0) << "a 0, 0 pair would end the outline early";
        EXPECT_GE(x, 0);
        EXPECT_LE(x, kScrollWidth);
        EXPECT_GE(y, 0);
        EXPECT_LE(y, kScrollBottomOutlineOrigin + kScrollBottomHeight);
    }
}

// The middle band is stretched to the message's height, so every row must be the same.
TEST(ScrollPictures, MiddleBandStretchesWithoutSmearing) {
    const QImage middle = test::loadPicture(QStringLiteral("scroll-middle.png"));
    ASSERT_FALSE(middle.isNull());
    // Each row is compared with row 0, so the loop starts at 1. The first differing pixel ends the
    // test.
    for (int y = 1; y < middle.height(); ++y) {
        for (int x = 0; x < middle.width(); ++x)
            ASSERT_EQ(middle.pixel(x, y), middle.pixel(x, 0));
    }
}

// The score card's corners are cleared by three scans from its edges; each must stop
// at the card's black edge within the rounded corner and never eat into the card.
TEST(ScoreCard, CornerScansStopAtTheRoundedCorners) {
    const QImage card = test::loadPicture(QStringLiteral("score-card.png"));
    ASSERT_FALSE(card.isNull());
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    const int w = card.width();
    const int h = card.height();
    // How many pixels in from an edge a scan may reach. On a card 237 wide, white may lie at x 0
    // to 23 and 213 to 236.
    constexpr int kCorner = 24;

    int row = 0;
    // The first scan goes down from the top while either of the two leftmost pixels is white. The
    // bound is tested first, so no row below the card is read.
    while (row < h && (pixelAt(card, 0, row) == white || pixelAt(card, 1, row) == white)) {
        for (int x = 0; x < w; ++x) {
            // White counts anywhere across a scanned row, so a white pixel in the middle of the
            // card fails here.
            if (pixelAt(card, x, row) == white) {
                EXPECT_TRUE(x < kCorner || x >= w - kCorner) << x << "," << row;
            }
        }
        ++row;
    }
    // Here row is the number of rows scanned, as it stopped on the first one that did not qualify.
    EXPECT_LE(row, kCorner);

    // The second scan climbs from the bottom along the right edge, following each row's white run
    // leftwards.
    row = h - 1;
    while (row >= 0 && pixelAt(card, w - 1, row) == white) {
        int x = w - 1;
        while (x >= 0 && pixelAt(card, x, row) == white)
            --x;
        // x rests on the first pixel that is not white, or on -1 if the whole row is white, which
        // fails too.
        EXPECT_GE(x, w - kCorner);
        --row;
    }
    EXPECT_GE(row, h - kCorner);

    // The third scan climbs the left edge but stops only at pure black, so shades between white
    // and black are passed over as well.
    row = h - 1;
    while (row >= 0 && pixelAt(card, 0, row) != black) {
        int x = 0;
        while (x < w && pixelAt(card, x, row) != black)
            ++x;
        // A row without any black leaves x at w, which fails.
        EXPECT_LT(x, kCorner);
        --row;
    }
    // With a height of 411, row may not end above 387, so at most 23 rows are scanned.
    EXPECT_GE(row, h - kCorner);
}

}  // namespace
}  // namespace ridavez
