#include "sound/qt/stream_volume.h"

#include <cmath>

namespace ridavez {

namespace {

// The output's volume runs from 0 to 1; the bar spreads over it as over a mixer's bounds.
constexpr long kStreamVolumeSteps = kVolumeBarMax;
constexpr VolumeBounds kStreamBounds{0, kStreamVolumeSteps};

}  // namespace

std::optional<int> StreamVolume::openMixerAndReadVolume() {
    return volumeBarFor(std::lround(devices_.volume() * kStreamVolumeSteps), kStreamBounds);
}

bool StreamVolume::setVolume(int bar) {
    devices_.setVolume(static_cast<double>(volumeValueFor(bar, kStreamBounds)) /
                       kStreamVolumeSteps);
    return true;
}

}  // namespace ridavez
