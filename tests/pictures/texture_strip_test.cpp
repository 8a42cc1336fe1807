// The texture strip "5.crd" and its denser versions: 62 tiles that repeat without a seam
// and suit the colour of the labels the table writes on them, each denser tile the plain
// one's drawing in finer pixels.

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <array>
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
// Mean difference per channel (0..255) of a denser tile brought down to the plain size
// from the plain tile.
constexpr double kSameDrawing = 8.0;

// A strip's file name and how many of its pixels stand for one pixel of the plain strip.
struct StripVersion {
    const char* file;
    int density;
};

void PrintTo(const StripVersion& version, std::ostream* out) {
    *out << version.file;
}

class TextureStripTest : public ::testing::TestWithParam<StripVersion> {
  protected:
    static void SetUpTestSuite() {
        plain_ = new QImage(test::loadPicture(QStringLiteral("5.crd")));
        for (int density = 2; density <= kDensest; ++density) {
            dense_[density - 2] =
                new QImage(test::loadPicture(QStringLiteral("5@%1x.crd").arg(density)));
        }
    }
    static void TearDownTestSuite() {
        delete plain_;
        plain_ = nullptr;
        for (QImage*& dense : dense_) {
            delete dense;
            dense = nullptr;
        }
    }
    static const QImage& strip() {
        return GetParam().density == 1 ? *plain_ : *dense_[GetParam().density - 2];
    }
    static int density() { return GetParam().density; }
    static QImage tile(int index) {
        const int k = density();
        return strip().copy((index - 1) * kTextureWidth * k, 0, kTextureWidth * k,
                            kTextureHeight * k);
    }
    static QImage plainTile(int index) {
        return plain_->copy((index - 1) * kTextureWidth, 0, kTextureWidth, kTextureHeight);
    }

    static constexpr int kDensest = 3;
    static QImage* plain_;
    static std::array<QImage*, kDensest - 1> dense_;
};

QImage* TextureStripTest::plain_ = nullptr;
std::array<QImage*, TextureStripTest::kDensest - 1> TextureStripTest::dense_{};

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

TEST_P(TextureStripTest, HoldsSixtyTwoTilesSideBySide) {
    ASSERT_FALSE(strip().isNull());
    EXPECT_EQ(strip().width(), kTextureCount * kTextureWidth * density());
    EXPECT_EQ(strip().height(), kTextureHeight * density());
}

TEST_P(TextureStripTest, EveryTileRepeatsWithoutASeam) {
    for (int index = 1; index <= kTextureCount; ++index) {
        SCOPED_TRACE(std::string(textureName(index)) + " (" + std::to_string(index) + ")");
        const QImage t = tile(index);
        expectSeamless(t, false);
        expectSeamless(t, true);
    }
}

TEST_P(TextureStripTest, BrightnessSuitsTheLabelColours) {
    for (int index = 1; index <= kTextureCount; ++index) {
        SCOPED_TRACE(std::string(textureName(index)) + " (" + std::to_string(index) + ")");
        const double luma = test::meanLuma(
            tile(index), PixelRect{0, 0, kTextureWidth * density(), kTextureHeight * density()});
        if (textureIsLight(index)) {
            EXPECT_GE(luma, kLightSurface);
        } else {
            EXPECT_LE(luma, kDarkSurface);
        }
    }
}

TEST_P(TextureStripTest, TilesAreTexturedAndAllDifferent) {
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

// A denser tile is the plain tile's drawing: brought down to the plain size, it differs
// from it only where the finer pixels draw fine lines differently.
TEST_P(TextureStripTest, IsThePlainDrawingInFinerPixels) {
    for (int index = 1; index <= kTextureCount; ++index) {
        SCOPED_TRACE(std::string(textureName(index)) + " (" + std::to_string(index) + ")");
        const QImage plain = plainTile(index);
        const QImage down =
            tile(index).scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double difference = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x)
                difference += channelDistance(down.pixel(x, y), plain.pixel(x, y));
        }
        EXPECT_LE(difference / (plain.width() * plain.height()), kSameDrawing);
    }
}

INSTANTIATE_TEST_SUITE_P(Strips, TextureStripTest,
                         ::testing::Values(StripVersion{"5.crd", 1}, StripVersion{"5@2x.crd", 2},
                                           StripVersion{"5@3x.crd", 3}),
                         [](const ::testing::TestParamInfo<StripVersion>& info) {
                             return "density" + std::to_string(info.param.density);
                         });

}  // namespace
}  // namespace ridavez
