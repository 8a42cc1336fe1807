/*
 * Gathers samples in memory, measures segments in milliseconds and moves 16-bit mono sound to and
 * from WAVE files. A segment runs from beginSegment through the append calls to endSegment, whose
 * padding lets the next one start on a whole step; write then saves the lot. Positions are kept as
 * sample counts and turned into milliseconds when asked for, so rounding does not build up from
 * one segment to the next.
 */
#include "tools/sounds/sound_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "sound/wav_file.h"

namespace ridavez {

namespace {

// 441 samples at 22050 Hz: 20 ms exactly.
constexpr int kStepsPerSecond = 50;
constexpr std::size_t kStepSamples = kSoundSampleRate / kStepsPerSecond;
static_assert(kSoundSampleRate % kStepsPerSecond == 0);
constexpr std::int64_t kMsPerSecond = 1000;
constexpr int kBitsPerSample = 16;
constexpr std::uint32_t kHeaderBytesAfterSize = 36;

// Adding half the rate rounds to the nearest millisecond: 100 samples are 4.54 ms and give (100000
// + 11025) / 22050 = 5. The product is formed in 64 bits, since a 32-bit one would overflow after
// about 97 seconds of sound.
int msAt(std::size_t sample) {
    return static_cast<int>(
        (static_cast<std::int64_t>(sample) * kMsPerSecond + kSoundSampleRate / 2) /
        kSoundSampleRate);
}

// Bytes go out lowest first, as WAVE requires, whatever the machine's own order.
void put32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void put16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

void SoundFileBuilder::beginSegment() {
    segmentStart_ = samples_.size();
}

// The count is cut down to whole samples: 40 ms gives 882, 5 ms gives 110 rather than 110.25. New
// elements are zero, which is silence.
void SoundFileBuilder::appendSilence(int ms) {
    samples_.resize(samples_.size() +
                    static_cast<std::size_t>(ms * std::int64_t{kSoundSampleRate} / kMsPerSecond));
}

void SoundFileBuilder::appendSamples(const std::vector<std::int16_t>& samples) {
    samples_.insert(samples_.end(), samples.begin(), samples.end());
}

int SoundFileBuilder::positionMs() const {
    return msAt(samples_.size());
}

EffectRange SoundFileBuilder::endSegment() {
    // A segment of 1000 samples is 118 past two steps, so 323 zeros bring it to 1323, or 60 ms.
    // One that already fits gets none.
    const std::size_t over = (samples_.size() - segmentStart_) % kStepSamples;
    if (over != 0) samples_.resize(samples_.size() + kStepSamples - over);
    return EffectRange{msAt(segmentStart_), msAt(samples_.size())};
}

bool SoundFileBuilder::write(const std::filesystem::path& file) const {
    return writeWav(file, kSoundSampleRate, samples_);
}

std::vector<std::int16_t> levelled(const std::vector<std::int16_t>& samples, double targetRms,
                                   double peakLimit) {
    constexpr double kFullScale = 32767.0;
    double squares = 0.0;
    double peak = 0.0;
    for (std::int16_t sample : samples) {
        const double value = sample / kFullScale;
        squares += value * value;
        peak = std::max(peak, std::fabs(value));
    }
    // Returning here also keeps the divisions below from dividing by zero.
    if (samples.empty() || peak == 0.0) return samples;
    const double rms = std::sqrt(squares / static_cast<double>(samples.size()));
    // The smaller gain wins: RMS 0.05 with peak 0.6 asks for 2 but is held to 0.89 / 0.6 = 1.48.
    // With a peak limit of at most 1 the results fit 16 bits.
    const double gain = std::min(targetRms / rms, peakLimit / peak);
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [gain](std::int16_t sample) {
        return static_cast<std::int16_t>(std::lround(sample * gain));
    });
    return out;
}

bool writeWav(const std::filesystem::path& file, int sampleRate,
              const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::string bytes = "RIFF";
    // The 36 covers the WAVE tag (4), the format chunk (24) and the data chunk's header (8).
    put32(bytes, kHeaderBytesAfterSize + dataBytes);
    bytes += "WAVEfmt ";
    put32(bytes, 16);  // the format chunk's size
    put16(bytes, 1);   // PCM
    put16(bytes, 1);   // mono
    put32(bytes, static_cast<std::uint32_t>(sampleRate));
    put32(bytes, static_cast<std::uint32_t>(sampleRate) * sizeof(std::int16_t));
    put16(bytes, sizeof(std::int16_t));
    put16(bytes, kBitsPerSample);
    bytes += "data";
    put32(bytes, dataBytes);
    for (std::int16_t sample : samples)
        put16(bytes, static_cast<std::uint16_t>(sample));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::vector<std::int16_t> readMonoSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto wav = readWavLayout(bytes);
    std::vector<std::int16_t> samples;
    if (!wav || wav->channels != 1 || wav->bitsPerSample != kBitsPerSample ||
        wav->sampleRate != kSoundSampleRate) {
        return samples;
    }
    samples.resize(wav->dataBytes / sizeof(std::int16_t));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t at = wav->dataOffset + 2 * i;
        // The casts to unsigned char stop a byte of 0x80 or more from being sign-extended over its
        // neighbour.
        samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                               (static_cast<unsigned char>(bytes[at + 1]) << 8));
    }
    return samples;
}

}  // namespace ridavez
