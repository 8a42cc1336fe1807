#pragma once

// The table is laid out for a screen no larger than its layout's limits allow: `scaleX`
// stops at its cap a little under 1400 pixels across, and a screen size in twips stops at
// 16-bit range. On a larger screen the table is laid out for the largest screen of the
// same shape within those limits, and the window's view is scaled up by what remains, so
// the whole table fills the screen in the proportions of a layout that was never clipped.

namespace ridavez {

// The widest and tallest screens (logical pixels) the layout's limits leave untouched.
inline constexpr int kWidestLayoutPx = 1392;
inline constexpr int kTallestLayoutPx = 2183;

// The largest screen there is (8K), either way round. A larger size can only be a
// mistake; it is refused on the command line, and the view and its pictures never grow
// past what this screen shows.
inline constexpr int kLargestScreenLongSidePx = 7680;
inline constexpr int kLargestScreenShortSidePx = 4320;
// Screen pixels per layout pixel on that screen laid wide: the most the view is enlarged,
// and the most device pixels a picture is drawn with per layout pixel.
inline constexpr double kMostViewFactor =
    static_cast<double>(kLargestScreenLongSidePx) / kWidestLayoutPx;

struct ViewMapping {
    // The screen the table is laid out for, in logical pixels.
    int layoutWidth = 0;
    int layoutHeight = 0;
    // Screen pixels per layout pixel: 1 where the limits do not bite.
    double factor = 1.0;

    bool scaled() const { return factor != 1.0; }
    bool operator==(const ViewMapping&) const = default;
};

// The mapping for a screen of this many logical pixels; the factor stops at
// kMostViewFactor.
ViewMapping viewMappingFor(int widthPx, int heightPx);

// True when a screen of this size can exist (within the largest screen, either way round).
bool screenSizeShowable(int widthPx, int heightPx);
// Device pixels per layout pixel for a view factor on a screen of this pixel ratio, kept
// within what the largest screen shows.
double boundedPictureDensity(double factor, double devicePixelRatio);

}  // namespace ridavez
