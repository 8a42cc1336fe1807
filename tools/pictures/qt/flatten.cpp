/*
 * Turns art with soft alpha into pictures without any, in which the mask colour marks the clear
 * pixels. Pixels less than half covered become the mask, and the others are kept but moved off
 * that exact colour, so the two stay distinct.
 */
#include "tools/pictures/qt/flatten.h"

#include <QPainter>

namespace ridavez {

namespace {

constexpr int kHalfCovered = 128;

// Compares all 32 bits, so the mask needs alpha 255, as qRgb gives. One step of green is enough:
// 128 becomes 127, and 0 goes up to 1 since it cannot go lower.
QRgb nudgedOffMask(QRgb colour, QRgb mask) {
    if (colour != mask) return colour;
    const int green = qGreen(colour);
    return qRgb(qRed(colour), green > 0 ? green - 1 : green + 1, qBlue(colour));
}

QRgb flattenPixel(QRgb premultiplied, QRgb mask, EdgeBlend blend) {
    const int alpha = qAlpha(premultiplied);
    if (alpha < kHalfCovered) return mask;
    QRgb colour = 0;
    if (blend == EdgeBlend::Opaque) {
        const QRgb plain = qUnpremultiply(premultiplied);
        colour = qRgb(qRed(plain), qGreen(plain), qBlue(plain));
    } else {
        // Adds the mask's share to a colour already multiplied by alpha. At alpha 200 a mask red
        // of 128 adds 128 * 55 / 255 = 27; the sum cannot pass 255, as the two parts are at most
        // alpha and 255 - alpha.
        const int clear = 255 - alpha;
        colour = qRgb(qRed(premultiplied) + qRed(mask) * clear / 255,
                      qGreen(premultiplied) + qGreen(mask) * clear / 255,
                      qBlue(premultiplied) + qBlue(mask) * clear / 255);
    }
    return nudgedOffMask(colour, mask);
}

}  // namespace

QImage blankCanvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage flattenOntoMask(const QImage& art, QRgb mask, EdgeBlend blend) {
    // The cast of the scan lines to QRgb below relies on this 32-bit format, and flattenPixel on
    // the premultiplied values.
    const QImage source = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            out[x] = flattenPixel(in[x], mask, blend);
    }
    return result;
}

void placeFlattened(QImage& target, const QImage& art, QPoint at, QRgb mask, EdgeBlend blend) {
    QPainter painter(&target);
    // Replaces the target's pixels outright, so the clear surround of the art also overwrites what
    // was there with mask colour.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, flattenOntoMask(art, mask, blend));
}

}  // namespace ridavez
