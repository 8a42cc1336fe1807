#pragma once

// Sprites have no alpha channel, only a mask colour. These helpers turn drawings with
// soft edges into opaque pictures that use the mask colour exactly where they are clear.

#include <QImage>
#include <QPoint>
#include <QRect>

#include "tools/pictures/pixel_rect.h"

namespace ridavez {

enum class EdgeBlend {
    OverMask,  // edge pixels are mixed with the mask colour (soft edge on a mid-tone)
    Opaque,    // edge pixels keep their own colour (no fringe of the mask colour)
};

// A transparent canvas to draw on.
QImage blankCanvas(int width, int height);

// Every pixel less than half covered becomes the mask colour; the rest become opaque, and
// an opaque pixel that happens to equal the mask colour is nudged off it.
QImage flattenOntoMask(const QImage& art, QRgb mask, EdgeBlend blend);

// Flattens `art` and copies it into `target` at `at`.
void placeFlattened(QImage& target, const QImage& art, QPoint at, QRgb mask, EdgeBlend blend);

inline QRect toQRect(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace ridavez
