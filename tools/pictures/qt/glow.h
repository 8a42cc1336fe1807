#pragma once

// A soft halo around whatever is drawn on a transparent layer.

#include <QColor>
#include <QImage>
#include <QRect>

namespace ridavez {

// The layer's coverage inside `area`, blurred by `radius` pixels and painted in `colour`.
QImage haloOf(const QImage& layer, const QRect& area, int radius, const QColor& colour);

}  // namespace ridavez
