// The texture strip "5.crd": 62 tiles that repeat without a seam and suit the colour of
// the labels the table writes on them.

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <cmath>

#include "tests/pictures/picture_files.h"
#include "tools/pictures/texture_catalogue.h"

namespace ridavez {
namespace {

// Above this mean brightness a surface takes black labels, below the other one yellow.
constexpr double kLightSurface = 135.0;
constexpr double kDarkSurface = 115.0;
// Even the plainest felt has more shades than this.
constexpr int kFewestColours = 16;

class TextureStripTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        strip_ = new QImage(test::loadPicture(QStringLiteral("5.crd")));
    }
    static void TearDownTestSuite() {
        delete strip_;
        strip_ = nullptr;
    }
    static QImage tile(int index) {
        return strip_->copy((index - 1) * kTextureWidth, 0, kTextureWidth, kTextureHeight);
    }
    static QImage* strip_;
};

QImage* TextureStripTest::strip_ = nullptr;

double channelDistance(QRgb a, QRgb b) {
    return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
            std::abs(qBlue(a) - qBlue(b))) /
           3.0;
}

// Mean difference between column x and column x + 1 (wrapping), or rows when `rows`.
double stepDifference(const QImage& image, int at, bool rows) {
    const int length = rows ? image.width() : image.height();
    const int limit = rows ? image.height() : image.width();
    double sum = 0;
    for (int k = 0; k < length; ++k) {
        const QRgb a = rows ? image.pixel(k, at) : image.pixel(at, k);
        const QRgb b = rows ? image.pixel(k, (at + 1) % limit) : image.pixel((at + 1) % limit, k);
        sum += channelDistance(a, b);
    }
    return sum / length;
}

// The step from the tile's last column (row) to its first may be no bigger than the
// biggest step inside the tile: a pattern may have an edge there, but no new one.
void expectSeamless(const QImage& tile, bool rows) {
    const int limit = rows ? tile.height() : tile.width();
    double biggest = 0;
    for (int at = 0; at < limit - 1; ++at) {
        biggest = std::max(biggest, stepDifference(tile, at, rows));
    }
    EXPECT_LE(stepDifference(tile, limit - 1, rows), biggest * 1.1 + 2.0)
        << (rows ? "top and bottom" : "left and right") << " edges do not meet";
}

TEST_F(TextureStripTest, HoldsSixtyTwoTilesSideBySide) {
    ASSERT_FALSE(strip_->isNull());
    EXPECT_EQ(strip_->width(), kTextureCount * kTextureWidth);
    EXPECT_EQ(strip_->height(), kTextureHeight);
}

TEST_F(TextureStripTest, EveryTileRepeatsWithoutASeam) {
    for (int index = 1; index <= kTextureCount; ++index) {
        SCOPED_TRACE(std::string(textureName(index)) + " (" + std::to_string(index) + ")");
        const QImage t = tile(index);
        expectSeamless(t, false);
        expectSeamless(t, true);
    }
}

TEST_F(TextureStripTest, BrightnessSuitsTheLabelColours) {
    for (int index = 1; index <= kTextureCount; ++index) {
        SCOPED_TRACE(std::string(textureName(index)) + " (" + std::to_string(index) + ")");
        const double luma =
            test::meanLuma(tile(index), PixelRect{0, 0, kTextureWidth, kTextureHeight});
        if (textureIsLight(index)) {
            EXPECT_GE(luma, kLightSurface);
        } else {
            EXPECT_LE(luma, kDarkSurface);
        }
    }
}

TEST_F(TextureStripTest, TilesAreTexturedAndAllDifferent) {
    QSet<QByteArray> seen;
    for (int index = 1; index <= kTextureCount; ++index) {
        SCOPED_TRACE(index);
        const QImage t = tile(index);
        QSet<QRgb> colours;
        for (int y = 0; y < t.height(); ++y) {
            for (int x = 0; x < t.width(); ++x)
                colours.insert(t.pixel(x, y));
        }
        EXPECT_GT(colours.size(), kFewestColours);
        const QByteArray bytes(reinterpret_cast<const char*>(t.constBits()),
                               static_cast<int>(t.sizeInBytes()));
        EXPECT_FALSE(seen.contains(bytes));
        seen.insert(bytes);
    }
}

}  // namespace
}  // namespace ridavez
