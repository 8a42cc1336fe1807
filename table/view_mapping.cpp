/*
 * Splits a screen size into a layout size within the limits and a factor that enlarges the view,
 * and bounds both sizes and picture density by the largest screen.
 */
#include "table/view_mapping.h"

#include <algorithm>
#include <cmath>

namespace ridavez {

// A screen of 2784 x 1000 gives the factor 2 and a layout of 1392 x 500.
ViewMapping viewMappingFor(int widthPx, int heightPx) {
    if (widthPx <= kWidestLayoutPx && heightPx <= kTallestLayoutPx)
        return ViewMapping{widthPx, heightPx, 1.0};
    // One factor for both directions, so nothing on the table is stretched out of shape.
    const double factor = std::max(static_cast<double>(widthPx) / kWidestLayoutPx,
                                   static_cast<double>(heightPx) / kTallestLayoutPx);
    const auto shrink = [factor](int pixels, int most) {
        return std::clamp(static_cast<int>(std::lround(pixels / factor)), 1, most);
    };
    // The layout is shrunk by the full factor; only the stored one is capped.
    return ViewMapping{shrink(widthPx, kWidestLayoutPx), shrink(heightPx, kTallestLayoutPx),
                       std::min(factor, kMostViewFactor)};
}

bool screenSizeShowable(int widthPx, int heightPx) {
    const int longSide = std::max(widthPx, heightPx);
    const int shortSide = std::min(widthPx, heightPx);
    return shortSide > 0 && longSide <= kLargestScreenLongSidePx &&
           shortSide <= kLargestScreenShortSidePx;
}

double boundedPictureDensity(double factor, double devicePixelRatio) {
    // Factor 2 at pixel ratio 3 would give 6, which is cut to about 5.52.
    return std::min(factor * devicePixelRatio, kMostViewFactor);
}

}  // namespace ridavez
