/*
 * Finds a playback volume on the card and reads or sets it in bar units. open() either ends with
 * mixer_, volume_ and bounds_ all set or closes everything again, so a non-null volume_ stands for
 * a usable mixer. Reading opens on demand; setting does not, so a successful open through a read
 * must come first.
 */
#include "sound/qt/alsa_mixer.h"

#include <alsa/asoundlib.h>

#include <array>
#include <utility>

namespace ridavez {

namespace {

// The controls a card's speaker volume goes by, the usual first.
constexpr std::array<const char*, 4> kVolumeControls{"Master", "Speaker", "PCM", "Headphone"};

snd_mixer_elem_t* findVolume(snd_mixer_t* mixer) {
    for (const char* name : kVolumeControls) {
        snd_mixer_selem_id_t* id = nullptr;
        // Stack memory, released when the function returns; each pass takes a new piece, four at
        // most.
        snd_mixer_selem_id_alloca(&id);
        snd_mixer_selem_id_set_index(id, 0);
        snd_mixer_selem_id_set_name(id, name);
        snd_mixer_elem_t* elem = snd_mixer_find_selem(mixer, id);
        if (elem != nullptr && snd_mixer_selem_has_playback_volume(elem)) return elem;
    }
    return nullptr;
}

}  // namespace

AlsaMixer::AlsaMixer(std::string card) : card_(std::move(card)) {}

AlsaMixer::~AlsaMixer() {
    close();
}

void AlsaMixer::close() {
    if (mixer_ != nullptr) snd_mixer_close(mixer_);
    mixer_ = nullptr;
    // The element was freed with the mixer, so the pointer must go too.
    volume_ = nullptr;
}

bool AlsaMixer::open() {
    if (volume_ != nullptr) return true;
    close();
    if (snd_mixer_open(&mixer_, 0) < 0) {
        mixer_ = nullptr;
        return false;
    }
    if (snd_mixer_attach(mixer_, card_.c_str()) < 0 ||
        snd_mixer_selem_register(mixer_, nullptr, nullptr) < 0 || snd_mixer_load(mixer_) < 0) {
        close();
        return false;
    }
    volume_ = findVolume(mixer_);
    long minimum = 0, maximum = 0;
    // An empty range would leave the bar nothing to scale over.
    if (volume_ == nullptr ||
        snd_mixer_selem_get_playback_volume_range(volume_, &minimum, &maximum) < 0 ||
        maximum <= minimum) {
        close();
        return false;
    }
    bounds_ = VolumeBounds{minimum, maximum};
    return true;
}

std::optional<int> AlsaMixer::openMixerAndReadVolume() {
    if (!open()) return std::nullopt;
    // Another program may have changed the volume since the mixer was loaded.
    snd_mixer_handle_events(mixer_);
    long value = 0;
    // Only the front left channel is read, while setVolume writes all channels. A failed read
    // leaves the mixer open.
    if (snd_mixer_selem_get_playback_volume(volume_, SND_MIXER_SCHN_FRONT_LEFT, &value) < 0)
        return std::nullopt;
    return volumeBarFor(value, bounds_);
}

bool AlsaMixer::setVolume(int bar) {
    if (volume_ == nullptr) return false;
    return snd_mixer_selem_set_playback_volume_all(volume_, volumeValueFor(bar, bounds_)) >= 0;
}

}  // namespace ridavez
