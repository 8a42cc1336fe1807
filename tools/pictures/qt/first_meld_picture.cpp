/*
 * Paints an amber banner with a gloss over its upper half and a gold rounded frame, at twice the
 * wanted resolution, then scales it down to smooth the edges. At density 2 the canvas is 1152 x
 * 320 and the result 576 x 160.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "tools/pictures/qt/small_pictures.h"

namespace ridavez {

namespace {

// The popup is 4320 x 1200 twips in the design.
constexpr int kBannerWidth = 288;
// At 15 twips to the pixel, 1200 twips make 80 pixels.
constexpr int kBannerHeight = 80;
constexpr int kSupersample = 2;

}  // namespace

QImage drawFirstMeldPicture(int density) {
    const int sample = kSupersample * density;
    QImage big(kBannerWidth * sample, kBannerHeight * sample, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are in banner units of 288 x 80, whatever the density.
    painter.scale(sample, sample);
    const QRectF area(0, 0, kBannerWidth, kBannerHeight);
    QRadialGradient amber(area.center(), kBannerWidth * 0.6);
    amber.setColorAt(0.0, QColor(150, 72, 12));
    amber.setColorAt(1.0, QColor(70, 26, 4));
    // This opaque fill covers the whole canvas, which starts uninitialised, and lets the final
    // conversion drop the alpha channel without loss.
    painter.fillRect(area, amber);
    QLinearGradient gloss(0, 0, 0, kBannerHeight / 2.0);
    gloss.setColorAt(0.0, QColor(255, 230, 160, 90));
    gloss.setColorAt(1.0, QColor(255, 230, 160, 0));
    painter.fillRect(QRectF(0, 0, kBannerWidth, kBannerHeight / 2.0), gloss);
    painter.setPen(QPen(QColor(236, 196, 100), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(6, 6, -6, -6), 34, 30);
    painter.end();
    return big
        .scaled(kBannerWidth * density, kBannerHeight * density, Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace ridavez
