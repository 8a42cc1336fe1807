#pragma once

// The speaker volume as the Preferences dialog sees it: a bar from 0 to 256 spread over
// the bounds of the system mixer's volume control. The mixer itself is the platform's
// (sound/qt/alsa_mixer.h); the dialog talks to it through SpeakerVolume.

#include <optional>

namespace ridavez {

inline constexpr int kVolumeBarMax = 256;

struct VolumeBounds {
    long minimum = 0;
    long maximum = 0;
};

// (value − minimum) × 256 / (maximum − minimum), rounded, kept on the bar.
int volumeBarFor(long value, VolumeBounds bounds);
// minimum + bar × (maximum − minimum) / 256, rounded.
long volumeValueFor(int bar, VolumeBounds bounds);

class SpeakerVolume {
  public:
    virtual ~SpeakerVolume() = default;
    // Opens the mixer if it is not open yet and reads the volume as a bar position;
    // empty when there is no mixer or no volume control.
    virtual std::optional<int> openMixerAndReadVolume() = 0;
    // Sets the volume from a bar position through the mixer opened before; false when
    // it could not, which the dialog passes over silently.
    virtual bool setVolume(int bar) = 0;
};

}  // namespace ridavez
