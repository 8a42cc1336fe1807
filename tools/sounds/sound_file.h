#pragma once

// One sound file being put together: segments one after another, each padded with
// silence to a whole number of 20 ms steps so every position falls on a whole
// millisecond, written as a 16-bit mono PCM WAVE file.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/table_state.h"

namespace ridavez {

inline constexpr int kSoundSampleRate = 22050;

class SoundFileBuilder {
  public:
    void beginSegment();
    void appendSilence(int ms);
    void appendSamples(const std::vector<std::int16_t>& samples);
    // Where the file stands now, in whole milliseconds (rounded).
    int positionMs() const;
    // Pads the segment to the step and gives its range.
    EffectRange endSegment();

    bool write(const std::filesystem::path& file) const;

  private:
    std::vector<std::int16_t> samples_;
    std::size_t segmentStart_ = 0;
};

// The samples brought to one loudness: scaled to the given RMS level (full scale 1), or
// less where that would push a peak past peakLimit. Silence stays silence.
std::vector<std::int16_t> levelled(const std::vector<std::int16_t>& samples, double targetRms,
                                   double peakLimit);

bool writeWav(const std::filesystem::path& file, int sampleRate,
              const std::vector<std::int16_t>& samples);
// Mono 16-bit samples of a WAVE file at kSoundSampleRate; empty when it is anything else.
std::vector<std::int16_t> readMonoSamples(const std::filesystem::path& file);

}  // namespace ridavez
