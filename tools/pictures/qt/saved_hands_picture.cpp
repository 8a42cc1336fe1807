/*
 * Paints a leather frame around a grained paper page, with gold lines and a suit in each page
 * corner, and returns it opaque at 320 x 330. The drawing is done at twice that size through a
 * scaled painter, so all coordinates are final pixels. Later layers cover earlier ones, starting
 * with the leather that fills the whole canvas.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "model/random.h"
#include "tools/pictures/periodic_noise.h"
#include "tools/pictures/qt/small_pictures.h"
#include "tools/pictures/qt/suit_shapes.h"

namespace ridavez {

namespace {

// Stretched over the whole dialog, whose labels, list and buttons stand on it: calm
// paper in the middle, the decoration kept to the frame.
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 330;
constexpr int kSupersample = 2;
// A constant seed, not one from the clock, keeps the grain the same from run to run.
constexpr std::uint64_t kPaperSeed = 0x5a7ed;

QImage paperGrain() {
    Random random(kPaperSeed);
    const FractalNoise grain(random, 16, 16, 4, 0.6);
    QImage paper(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPictureHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(paper.scanLine(y));
        for (int x = 0; x < kPictureWidth; ++x) {
            // Sampling at pixel centres keeps both coordinates strictly between 0 and 1.
            const double g = grain.at((x + 0.5) / kPictureWidth, (y + 0.5) / kPictureHeight);
            // For g from 0 to 1 the shade runs from -7 to 7: red then stays within 241 to 247,
            // green within 227 to 241 and blue within 201 to 215.
            const int shade = static_cast<int>((g - 0.5) * 14);
            line[x] = qRgb(244 + shade / 2, 234 + shade, 208 + shade);
        }
    }
    return paper;
}

}  // namespace

QImage drawSavedHandsPicture() {
    QImage big(kPictureWidth * kSupersample, kPictureHeight * kSupersample,
               QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(kSupersample, kSupersample);
    const QRectF whole(0, 0, kPictureWidth, kPictureHeight);
    QLinearGradient leather(whole.topLeft(), whole.bottomRight());
    leather.setColorAt(0.0, QColor(110, 24, 30));
    leather.setColorAt(1.0, QColor(60, 10, 16));
    painter.fillRect(whole, leather);
    const QRectF page = whole.adjusted(14, 14, -14, -14);
    painter.drawImage(page, paperGrain());
    // The page is 292 x 302, so the radius is 219 and the tint starts 153 from the centre. The
    // middles of the sides are at most 151 away and stay clear; only the corners, about 210 away,
    // darken.
    QRadialGradient edge(page.center(), page.width() * 0.75);
    edge.setColorAt(0.7, QColor(120, 80, 30, 0));
    edge.setColorAt(1.0, QColor(120, 80, 30, 70));
    painter.fillRect(page, edge);
    painter.setPen(QPen(QColor(214, 176, 90), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(whole.adjusted(7, 7, -7, -7));
    painter.setPen(QPen(QColor(150, 110, 50), 0.8));
    painter.drawRect(page.adjusted(5, 5, -5, -5));
    const double pip = 10;
    const QPointF corners[] = {{page.left() + 14, page.top() + 14},
                               {page.right() - 14, page.top() + 14},
                               {page.left() + 14, page.bottom() - 14},
                               {page.right() - 14, page.bottom() - 14}};
    painter.setPen(Qt::NoPen);
    for (int suit = kSpades; suit <= kHearts; ++suit) {
        // Indexing by suit - 1 needs the suit constants to run from 1 to 4 without gaps.
        const QPointF at = corners[suit - 1];
        painter.setBrush(suitColour(suit));
        painter.drawPath(suitPath(suit, QRectF(at.x() - pip / 2, at.y() - pip / 2, pip, pip)));
    }
    painter.end();
    return big
        .scaled(kPictureWidth, kPictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace ridavez
