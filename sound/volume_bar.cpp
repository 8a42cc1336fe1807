/*
 * Scales a volume between the card's own range and the bar's 0 to kVolumeBarMax, rounding to the
 * nearest step both ways.
 */
#include "sound/volume_bar.h"

#include <algorithm>
#include <cmath>

namespace ridavez {

int volumeBarFor(long value, VolumeBounds bounds) {
    const long span = bounds.maximum - bounds.minimum;
    // An empty range reads as 0, which also avoids dividing by zero.
    if (span <= 0) return 0;
    const long bar = std::lround(static_cast<double>(value - bounds.minimum) * kVolumeBarMax /
                                 static_cast<double>(span));
    return static_cast<int>(std::clamp(bar, 0L, static_cast<long>(kVolumeBarMax)));
}

long volumeValueFor(int bar, VolumeBounds bounds) {
    // A bar outside its range lands on the nearer end.
    const int onBar = std::clamp(bar, 0, kVolumeBarMax);
    const double span = static_cast<double>(bounds.maximum - bounds.minimum);
    return bounds.minimum + std::lround(onBar * span / kVolumeBarMax);
}

}  // namespace ridavez
