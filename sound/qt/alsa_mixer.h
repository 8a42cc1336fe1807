#pragma once

// The speaker volume through ALSA's simple mixer: the master playback volume of the
// default card (through the sound server when one runs). Opened once and kept open; every
// failure only means no volume, never a message.

#include <string>

#include "sound/volume_bar.h"

struct _snd_mixer;
struct _snd_mixer_elem;

namespace ridavez {

class AlsaMixer : public SpeakerVolume {
  public:
    explicit AlsaMixer(std::string card = "default");
    ~AlsaMixer() override;
    AlsaMixer(const AlsaMixer&) = delete;
    AlsaMixer& operator=(const AlsaMixer&) = delete;

    std::optional<int> openMixerAndReadVolume() override;
    bool setVolume(int bar) override;

    // The control's bounds, known once the mixer is open.
    const VolumeBounds& bounds() const { return bounds_; }

  private:
    bool open();
    void close();

    std::string card_;
    _snd_mixer* mixer_ = nullptr;
    _snd_mixer_elem* volume_ = nullptr;
    VolumeBounds bounds_;
};

}  // namespace ridavez
