#include "review/qt/score_card_corners.h"

namespace ridavez {

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kClear = qRgba(0, 0, 0, 0);

bool isWhite(const QImage& image, int x, int y) {
    return image.pixel(x, y) == kWhite;
}

bool isBlack(const QImage& image, int x, int y) {
    return image.pixel(x, y) == kBlack;
}

// Top rows, while one of the first two pixels is white: every white pixel of the row.
void clearTopCorners(QImage& card) {
    const int second = card.width() > 1 ? 1 : 0;
    for (int y = 0; y < card.height() && (isWhite(card, 0, y) || isWhite(card, second, y)); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            if (isWhite(card, x, y)) card.setPixel(x, y, kClear);
        }
    }
}

// Bottom rows, while the last pixel is white: from the right edge up to the card.
void clearBottomRightCorner(QImage& card) {
    const int last = card.width() - 1;
    for (int y = card.height() - 1; y >= 0 && isWhite(card, last, y); --y) {
        for (int x = last; x >= 0 && isWhite(card, x, y); --x)
            card.setPixel(x, y, kClear);
    }
}

// Bottom rows, while the first pixel is not black: from the left edge up to the edge line.
void clearBottomLeftCorner(QImage& card) {
    for (int y = card.height() - 1; y >= 0 && !isBlack(card, 0, y); --y) {
        for (int x = 0; x < card.width() && !isBlack(card, x, y); ++x)
            card.setPixel(x, y, kClear);
    }
}

}  // namespace

QImage withClearCorners(const QImage& card) {
    QImage cleared = card.convertToFormat(QImage::Format_ARGB32);
    if (cleared.isNull()) return cleared;
    clearTopCorners(cleared);
    clearBottomRightCorner(cleared);
    clearBottomLeftCorner(cleared);
    return cleared.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace ridavez
