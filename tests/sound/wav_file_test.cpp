/*
 * Builds small WAVE files in memory and checks how their layout is read and how times in
 * milliseconds become byte ranges. The builder writes the chunks in file order, and the tests then
 * cut or alter the result to reach the refusals and the short-file case. The segment test feeds a
 * layout read from such a file into the range calculation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sound/wav_file.h"

namespace ridavez {
namespace {

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// A WAVE file with a chunk before the samples, as some writers put one there.
std::string wave(int channels, int rate, int bits, std::uint16_t tag, std::size_t dataBytes) {
    std::string out = "RIFF";
    // The RIFF size is left at 0, so a reader that relied on it would fail the tests that expect a
    // layout.
    put32(out, 0);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, tag);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
    put16(out, static_cast<std::uint16_t>(channels * bits / 8));
    put16(out, static_cast<std::uint16_t>(bits));
    out += "LIST";
    // The size counts the three letters but not the pad byte, so a reader must round it up to 4 to
    // land on "data".
    put32(out, 3);
    out += "abc";
    out.push_back('\0');  // odd chunks are padded
    out += "data";
    put32(out, static_cast<std::uint32_t>(dataBytes));
    out.append(dataBytes, '\1');
    return out;
}

TEST(WavFile, FindsTheFormatAndTheSamplesPastOtherChunks) {
    // Each frame is 4 bytes, two channels of 16 bits, so 22050 of them last exactly 1000 ms.
    const std::string bytes = wave(2, 22050, 16, 1, 22050 * 4);
    const auto wav = readWavLayout(bytes);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->sampleRate, 22050);
    EXPECT_EQ(wav->bitsPerSample, 16);
    EXPECT_EQ(wav->dataOffset, bytes.size() - 22050 * 4);
    EXPECT_EQ(wav->dataBytes, 22050u * 4);
    EXPECT_EQ(wav->lengthMs(), 1000);
}

TEST(WavFile, RefusesWhatIsNotPlainPcm) {
    EXPECT_FALSE(readWavLayout(""));
    EXPECT_FALSE(readWavLayout("RIFF1234WAVX"));
    EXPECT_FALSE(readWavLayout(wave(1, 8000, 8, 2, 100)));  // compressed
    EXPECT_FALSE(readWavLayout(wave(1, 8000, 12, 1, 100)));
    std::string noData = wave(1, 8000, 16, 1, 0);
    // With no samples the last 8 bytes are the data chunk's name and size, so the file now ends
    // after the padded LIST chunk.
    noData.resize(noData.size() - 8);
    EXPECT_FALSE(readWavLayout(noData));
}

TEST(WavFile, AShortFileKeepsTheWholeFramesItHas) {
    std::string cut = wave(1, 8000, 16, 1, 1000);
    // Of the 1000 bytes the header still claims, 499 remain; a frame is 2 bytes, so the odd one is
    // dropped and 498 count.
    cut.resize(cut.size() - 501);
    const auto wav = readWavLayout(cut);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->dataBytes, 498u);
}

TEST(WavFile, SegmentsAreWholeFramesCutToTheSamples) {
    const std::string bytes = wave(1, 22050, 16, 1, 22050 * 2);  // one second
    const WavLayout wav = *readWavLayout(bytes);
    struct Case {
        int fromMs;
        int toMs;
        std::size_t firstFrame;
        std::size_t frames;
    };
    // Times turn into frames rounded down: 10 ms is 220.5 frames and gives 220. Starts and ends
    // are held within 0..22050, and an end before its start gives an empty range at the start.
    const Case cases[] = {
        {0, 1000, 0, 22050},  {20, 40, 441, 441}, {500, 2000, 11025, 11025},
        {900, 100, 19845, 0}, {-50, 10, 0, 220},  {1500, 1600, 22050, 0},
    };
    for (const Case& c : cases) {
        const ByteRange range = segmentBytes(wav, c.fromMs, c.toMs);
        EXPECT_EQ(range.offset, wav.dataOffset + 2 * c.firstFrame) << c.fromMs << "-" << c.toMs;
        EXPECT_EQ(range.length, 2 * c.frames) << c.fromMs << "-" << c.toMs;
    }
}

}  // namespace
}  // namespace ridavez
