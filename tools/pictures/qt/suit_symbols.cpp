/*
 * Draws the four suits side by side at eight times the wanted size on white, then shrinks the
 * strip smoothly for soft edges.
 */
#include "tools/pictures/qt/suit_symbols.h"

#include <QPainter>

#include "tools/pictures/qt/suit_shapes.h"

namespace ridavez {

namespace {

constexpr int kSupersample = 8;
constexpr double kSymbolInset = 0.08;  // of the symbol size, so neighbours never touch

}  // namespace

QImage drawSuitSymbolStrip(int symbolSize) {
    const int side = symbolSize * kSupersample;
    QImage strip(side * 4, side, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double inset = side * kSymbolInset;
    for (int suit = kSpades; suit <= kHearts; ++suit) {
        // With symbolSize 16 a square is 128 wide and the inset 10.24, so clubs (suit 2) start at
        // 138.24 and are 107.52 wide.
        const QRectF box((suit - 1) * side + inset, inset, side - 2 * inset, side - 2 * inset);
        painter.setBrush(suitColour(suit));
        painter.drawPath(suitPath(suit, box));
    }
    painter.end();
    return strip.scaled(symbolSize * 4, symbolSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace ridavez
