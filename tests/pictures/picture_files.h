#pragma once

// Loading the generated picture files for the tests, and small pixel helpers.

#include <QColor>
#include <QImage>
#include <QString>

#include "tools/pictures/pixel_rect.h"

namespace ridavez::test {

// The picture from the build's data folder (PNG whatever its name); a null image when
// it is missing.
QImage loadPicture(const QString& name);
QString picturePath(const QString& name);

inline constexpr QRgb kMaskGrey = 0xff808080;
inline constexpr QRgb kSignGreen = 0xff00ff00;

inline QRgb pixelAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xff000000;
}

// Mean brightness (0..255) of a rectangle.
double meanLuma(const QImage& image, const PixelRect& rect);

// How many pixels of the rectangle have exactly this colour.
int countColour(const QImage& image, const PixelRect& rect, QRgb colour);

}  // namespace ridavez::test
