#pragma once

// The sound files are RIFF WAVE files of plain PCM samples. This finds the format and
// the samples in a file's bytes, and the bytes a millisecond range covers, so a player
// can hand the range to the audio output as it is.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ridavez {

struct WavLayout {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::size_t dataOffset = 0;  // where the samples begin in the file
    std::size_t dataBytes = 0;

    int frameBytes() const { return channels * bitsPerSample / 8; }
    // The whole file's length in milliseconds, rounded down.
    std::int64_t lengthMs() const;
};

// Empty for anything but an uncompressed PCM WAVE file with its samples present.
std::optional<WavLayout> readWavLayout(std::string_view bytes);

struct ByteRange {
    std::size_t offset = 0;  // from the start of the file
    std::size_t length = 0;
};

// The whole frames from fromMs to toMs, cut to the samples the file holds.
ByteRange segmentBytes(const WavLayout& wav, int fromMs, int toMs);

}  // namespace ridavez
