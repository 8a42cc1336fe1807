/*
 * Builds the three pieces of a parchment scroll: a top roll, a stretchable middle and a bottom
 * roll. All take their edges from scrollShape() and their paper from parchmentBand, so the pieces
 * join without a step. The rolls are painted through drawPart, which supersamples, while the
 * middle is computed pixel by pixel and only scaled for higher densities.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

#include "model/random.h"
#include "tools/pictures/periodic_noise.h"
#include "tools/pictures/qt/flatten.h"
#include "tools/pictures/qt/small_pictures.h"
#include "tools/pictures/scroll_geometry.h"

namespace ridavez {

namespace {

constexpr int kSupersample = 4;
// Every call of parchmentBand starts again from this seed, so the top, middle and bottom get the
// same grain at the same column. Separate seeds would show seams where the pieces meet.
constexpr std::uint64_t kParchmentSeed = 0x5c7011;
const QColor kParchment(242, 228, 190);
const QColor kParchmentEdge(196, 160, 104);

// Parchment on the paper's width, darker towards its edges; it varies only across, so it
// stretches down with the message without smearing.
QImage parchmentBand(int height) {
    const ScrollShape& shape = scrollShape();
    Random random(kParchmentSeed);
    const ValueNoise grain(random, 48, 1);
    QImage band = blankCanvas(kScrollWidth, height);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(band.scanLine(y));
        // Columns outside the paper are left as blankCanvas made them.
        for (int x = shape.paperLeft; x < shape.paperRight; ++x) {
            const double across =
                (x + 0.5 - shape.paperLeft) / (shape.paperRight - shape.paperLeft);
            // The fourth power keeps the darkening near the edges: halfway from the middle to an
            // edge it is 0.5^4 = 0.0625, at the edge itself 1.
            const double edge = std::pow(std::abs(across - 0.5) * 2.0, 4.0);
            // The second coordinate is fixed, which makes all rows alike.
            const double g = grain.at(across, 0.0);
            // Only the top is limited. With g at 0 in the middle of the paper t is -0.06, which
            // makes the colour slightly lighter than kParchment, blue about 195 instead of 190,
            // still well within range.
            const double t = std::min(1.0, edge * 0.9 + (g - 0.5) * 0.12);
            const auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t); };
            line[x] = qRgb(mix(kParchment.red(), kParchmentEdge.red()),
                           mix(kParchment.green(), kParchmentEdge.green()),
                           mix(kParchment.blue(), kParchmentEdge.blue()));
        }
    }
    return band;
}

// A rolled-up end of the scroll lying across the paper, its two ends showing the curl.
void drawRoll(QPainter& painter, double top, double bottom) {
    const ScrollShape& shape = scrollShape();
    const double radiusY = (bottom - top) / 2.0;
    // The ends are narrow ellipses: a roll 20 high has radii 10 and 4.5. The body is shortened by
    // 4.5 on each side, so the outer curves of the ends touch rollLeft and rollRight exactly.
    const double radiusX = radiusY * 0.45;
    const double centreY = top + radiusY;
    QLinearGradient body(0, top, 0, bottom);
    body.setColorAt(0.0, QColor(200, 164, 108));
    body.setColorAt(0.3, QColor(250, 236, 200));
    body.setColorAt(0.7, QColor(214, 180, 122));
    body.setColorAt(1.0, QColor(120, 86, 44));
    painter.setPen(QPen(QColor(100, 70, 34), 0.8));
    painter.setBrush(body);
    painter.drawRect(QRectF(shape.rollLeft + radiusX, top,
                            shape.rollRight - shape.rollLeft - 2 * radiusX, bottom - top));
    for (const double x : {shape.rollLeft + radiusX, shape.rollRight - radiusX}) {
        painter.setBrush(QColor(232, 210, 164));
        painter.drawEllipse(QPointF(x, centreY), radiusX, radiusY);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(140, 100, 52), 0.9));
        // Quarter steps are exact in binary, so this gives three rings, at 0.25, 0.5 and 0.75.
        for (double k = 0.25; k < 1.0; k += 0.25) {
            painter.drawEllipse(QPointF(x, centreY), radiusX * k, radiusY * k);
        }
        // The rings changed the pen; the second end needs the outline pen back.
        painter.setPen(QPen(QColor(100, 70, 34), 0.8));
    }
}

QImage drawPart(int height, int density, const std::function<void(QPainter&)>& draw) {
    // At density 2 the canvas is 8 times the design size and is then reduced by 4, so the
    // smoothing is the same at every density. The callback draws in design units throughout.
    const int sample = kSupersample * density;
    QImage big = blankCanvas(kScrollWidth * sample, height * sample);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    // The parchment band is stretched over a denser canvas smoothly, not in blocks.
    if (density != 1) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(sample, sample);
    draw(painter);
    painter.end();
    return big.scaled(kScrollWidth * density, height * density, Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

}  // namespace

ScrollPictures drawScrollPictures(int density) {
    const ScrollShape& shape = scrollShape();
    ScrollPictures pictures;
    pictures.middle = parchmentBand(kScrollMiddleHeight);
    if (density != 1) {
        // The parchment varies only across and softly: stretched, it loses nothing.
        pictures.middle =
            pictures.middle.scaled(kScrollWidth * density, kScrollMiddleHeight * density,
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    pictures.top = drawPart(kScrollTopHeight, density, [&](QPainter& painter) {
        // The paper begins at the roll's middle line and the roll is drawn over it, which hides
        // the paper's end. The band has more rows than the space it is squeezed into, which does
        // no harm because its rows are identical.
        const double paperTop = (shape.topRollTop + shape.topRollBottom) / 2.0;
        painter.drawImage(QRectF(0, paperTop, kScrollWidth, kScrollTopHeight - paperTop),
                          parchmentBand(kScrollTopHeight));
        drawRoll(painter, shape.topRollTop, shape.topRollBottom);
    });
    pictures.bottom = drawPart(kScrollBottomHeight, density, [&](QPainter& painter) {
        // The mirror of the top piece: the paper runs from the upper edge, where it meets the
        // middle, down to the roll's centre line.
        const double paperBottom = (shape.bottomRollTop + shape.bottomRollBottom) / 2.0;
        painter.drawImage(QRectF(0, 0, kScrollWidth, paperBottom),
                          parchmentBand(kScrollBottomHeight));
        drawRoll(painter, shape.bottomRollTop, shape.bottomRollBottom);
    });
    return pictures;
}

}  // namespace ridavez
