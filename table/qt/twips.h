#pragma once

// The table's positions are twips; the scene's unit is one logical pixel. Qt scales
// logical pixels to the device, so the conversion here is the only one the table needs.

#include <QPointF>

#include <cmath>

namespace ridavez {

inline constexpr int kTwipsPerPixel = 15;

// Twips to scene pixels; a position between two pixels stands on the one to its left.
inline int twipsToPixels(int twips) {
    return static_cast<int>(std::floor(static_cast<double>(twips) / kTwipsPerPixel));
}

inline int pixelsToTwips(double pixels) {
    return static_cast<int>(std::lround(pixels * kTwipsPerPixel));
}

inline QPointF twipsToScene(int left, int top) {
    return QPointF(twipsToPixels(left), twipsToPixels(top));
}

}  // namespace ridavez
