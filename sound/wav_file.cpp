/*
 * Walks the chunks of a RIFF WAVE file held in memory, takes the sample format from one chunk and
 * stops at the first data chunk, which must come after it. The layout so found then turns
 * milliseconds into whole frames and frames into byte offsets, without copying samples.
 */
#include "sound/wav_file.h"

#include <algorithm>

namespace ridavez {

namespace {

constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kFormatBytes = 16;
constexpr int kPcmFormat = 1;
constexpr int kExtensibleFormat = 0xFFFE;
constexpr std::int64_t kMsPerSecond = 1000;

// Lowest byte first, so the loop starts at the highest: 10 27 00 00 gives 0x2710, 10000. The
// caller must make sure that four bytes are there.
std::uint32_t little32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint16_t little16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

bool readFormat(std::string_view chunk, WavLayout& wav) {
    if (chunk.size() < kFormatBytes) return false;
    const int tag = little16(chunk, 0);
    if (tag != kPcmFormat && tag != kExtensibleFormat) return false;
    wav.channels = little16(chunk, 2);
    wav.sampleRate = static_cast<int>(little32(chunk, 4));
    wav.bitsPerSample = little16(chunk, 14);
    // A zero channel count, sample width or rate is refused, since frameBytes() and sampleRate are
    // divided by later.
    return wav.channels > 0 && wav.sampleRate > 0 && wav.bitsPerSample > 0 &&
           wav.bitsPerSample % 8 == 0;
}

}  // namespace

std::int64_t WavLayout::lengthMs() const {
    const std::int64_t frames = static_cast<std::int64_t>(dataBytes / frameBytes());
    return frames * kMsPerSecond / sampleRate;
}

std::optional<WavLayout> readWavLayout(std::string_view bytes) {
    if (bytes.size() < kRiffHeaderBytes || bytes.substr(0, 4) != "RIFF" ||
        bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    WavLayout wav;
    bool haveFormat = false;
    std::size_t at = kRiffHeaderBytes;
    while (at + kChunkHeaderBytes <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = little32(bytes, at + 4);
        const std::size_t body = at + kChunkHeaderBytes;
        // A chunk may claim more bytes than the file holds. The loop condition keeps body within
        // the file, so the subtraction cannot wrap.
        const std::size_t present = std::min(size, bytes.size() - body);
        if (id == "fmt ") {
            haveFormat = readFormat(bytes.substr(body, present), wav);
            if (!haveFormat) return std::nullopt;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            wav.dataOffset = body;
            // Drops a trailing part of a frame: 1002 bytes of 4-byte frames leave 1000.
            wav.dataBytes = present - present % wav.frameBytes();
            return wav;
        }
        // Chunks are padded to an even length.
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

// Both ends round down alike, so ranges that meet at a millisecond neither overlap nor leave a
// gap: at 44100 Hz, 15 ms is frame 661. A toMs before fromMs gives length 0.
ByteRange segmentBytes(const WavLayout& wav, int fromMs, int toMs) {
    const std::int64_t frames = static_cast<std::int64_t>(wav.dataBytes / wav.frameBytes());
    auto frameAt = [&](int ms) {
        const std::int64_t frame =
            static_cast<std::int64_t>(std::max(ms, 0)) * wav.sampleRate / kMsPerSecond;
        return std::min(frame, frames);
    };
    const std::int64_t first = frameAt(fromMs);
    const std::int64_t last = std::max(first, frameAt(toMs));
    return ByteRange{wav.dataOffset + static_cast<std::size_t>(first * wav.frameBytes()),
                     static_cast<std::size_t>((last - first) * wav.frameBytes())};
}

}  // namespace ridavez
