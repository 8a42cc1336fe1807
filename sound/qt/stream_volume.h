#pragma once

// The volume bar of the Preferences on the game's own sound output: the bar sets how
// loud the game plays, as one program among others on the desktop, and the system's
// volume (the player's, for every program) stays as it is.

#include "sound/qt/sound_devices.h"
#include "sound/volume_bar.h"

namespace ridavez {

class StreamVolume : public SpeakerVolume {
  public:
    explicit StreamVolume(SoundDevices& devices) : devices_(devices) {}

    std::optional<int> openMixerAndReadVolume() override;
    bool setVolume(int bar) override;

  private:
    SoundDevices& devices_;
};

}  // namespace ridavez
