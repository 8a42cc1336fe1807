// The sound files as the build made them, measured by sox: every segment the cue table
// names has the table's length and is sound (the silent pause excepted), about as loud
// as every other.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sound/sound_cue_file.h"
#include "sound/sound_effects.h"
#include "sound/wav_file.h"
#include "tools/sounds/run_tool.h"

namespace ridavez {
namespace {

// The folder comes from the build as a macro, so the tests read the files that were really
// produced.
const std::filesystem::path kSoundDir = RIDAVEZ_SOUND_DIR;
constexpr int kLengthToleranceMs = 10;
// Every segment's loudness (RMS, full scale 1) lies between these, quiet lead and tail
// included; its peaks stay below the last; the silent pause stays below the first.
constexpr double kQuietestRms = 0.06;
constexpr double kLoudestRms = 0.11;
constexpr double kLoudestPeak = 0.9;
constexpr double kSilentPeak = 0.001;
constexpr int kLastVoiceCue = 17;

struct Segment {
    std::string file;
    std::string name;
    int startMs;
    int endMs;
    bool silent;
};

// A length in milliseconds, with peak and loudness as shares of full scale, so they compare
// directly with the limits above.
struct Measure {
    double lengthMs = 0;
    double peak = 0;
    double rms = 0;
};

SoundCues builtCues() {
    std::ifstream in(kSoundDir / kSoundCueFile);
    return parseSoundCues(in);
}

// Effects come first in index order, then the cues of each voice set in rising order; the test of
// segment order depends on this. Effects are indexed from 0, sets and cues from 1.
std::vector<Segment> allSegments(const SoundCues& cues) {
    std::vector<Segment> segments;
    for (int i = 0; i < kEffectCount; ++i) {
        const auto effect = static_cast<Effect>(i);
        segments.push_back({kEffectsFile, std::string(effectName(effect)), cues.effects[i].startMs,
                            cues.effects[i].endMs, effect == Effect::silentPause});
    }
    for (int set = 1; set <= kVoiceSetCount; ++set) {
        for (int cue = 1; cue <= kLastVoiceCue; ++cue) {
            segments.push_back({voiceFileName(set), "cue " + std::to_string(cue),
                                cues.voices[kCueStart][set][cue], cues.voices[kCueEnd][set][cue],
                                false});
        }
    }
    return segments;
}

// The label is matched literally, inner spaces included, and the number after it is read up to the
// first character that cannot belong to it. A missing label gives NaN, which fails every
// comparison, so an absent length or RMS makes the test fail instead of passing as 0.
double statValue(const std::string& report, const std::string& label) {
    const std::size_t at = report.find(label);
    if (at == std::string::npos) return std::nan("");
    return std::stod(report.substr(at + label.size()));
}

std::string seconds(int ms) {
    char text[32];
    // The three-digit padding matters: 1050 ms must become "1.050", as "1.50" would be a different
    // time.
    std::snprintf(text, sizeof text, "%d.%03d", ms / 1000, ms % 1000);
    return text;
}

Measure measure(const Segment& s) {
    std::string report;
    // The "=" makes sox take the end as a position from the start of the file; without it the
    // number would be a length counted from the segment's start. The output is null, as only the
    // statistics are wanted.
    const bool ran = runTool(RIDAVEZ_SOX,
                             {(kSoundDir / s.file).string(), "-n", "trim", seconds(s.startMs),
                              "=" + seconds(s.endMs), "stat"},
                             &report);
    // An ASSERT cannot be used in a function that returns a value, so a failed run is recorded
    // here and the measuring goes on.
    EXPECT_TRUE(ran) << report;
    // The minimum is normally negative, so the peak is the larger of the two magnitudes: 0.4 and
    // -0.7 give 0.7.
    const double peak = std::max(std::fabs(statValue(report, "Maximum amplitude:")),
                                 std::fabs(statValue(report, "Minimum amplitude:")));
    return Measure{statValue(report, "Length (seconds):") * 1000.0, peak,
                   statValue(report, "RMS     amplitude:")};
}

TEST(SoundFiles, EverySegmentHasItsLengthAndIsSoundAsLoudAsTheOthers) {
    for (const Segment& s : allSegments(builtCues())) {
        SCOPED_TRACE(s.file + " " + s.name + " " + std::to_string(s.startMs) + "-" +
                     std::to_string(s.endMs));
        // An empty or reversed range ends the test here, before sox is asked to cut it.
        ASSERT_GT(s.endMs, s.startMs);
        const Measure m = measure(s);
        EXPECT_NEAR(m.lengthMs, s.endMs - s.startMs, kLengthToleranceMs);
        if (s.silent) {
            EXPECT_LT(m.peak, kSilentPeak);
        } else {
            EXPECT_GT(m.rms, kQuietestRms);
            EXPECT_LT(m.rms, kLoudestRms);
            EXPECT_LT(m.peak, kLoudestPeak);
        }
    }
}

TEST(SoundFiles, SegmentsFollowOneAnotherInsideTheirFiles) {
    const SoundCues cues = builtCues();
    std::map<std::string, int> lastEnd;
    for (const Segment& s : allSegments(cues)) {
        if (s.name == "cue 17") continue;  // inside cue 14, checked below
        // The first lookup of a file creates an end of 0, so its first segment may start anywhere
        // from 0 on. A segment may start exactly where the one before ended, but not a millisecond
        // sooner.
        EXPECT_GE(s.startMs, lastEnd[s.file]) << s.file << " " << s.name;
        lastEnd[s.file] = s.endMs;
    }
    // As the segments were in order, the end kept for each file is its latest, and one comparison
    // with the file's length covers them all.
    for (const auto& [file, end] : lastEnd) {
        std::ifstream in(kSoundDir / file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        const auto wav = readWavLayout(bytes);
        ASSERT_TRUE(wav) << file;
        EXPECT_LE(end, wav->lengthMs()) << file;
    }
}

// playSound tells an effect from a voice cue by its start: 0, or above 40.
TEST(SoundFiles, EffectsStartWhereNoVoiceCueNumberIs) {
    const SoundCues cues = builtCues();
    for (const EffectRange& range : cues.effects)
        EXPECT_TRUE(range.startMs == 0 || range.startMs > 40) << range.startMs;
}

TEST(SoundFiles, TheLostGameCueIsTheOpeningOfTheRefusal) {
    const SoundCues cues = builtCues();
    for (int set = 1; set <= kVoiceSetCount; ++set) {
        EXPECT_EQ(cues.voices[kCueStart][set][17], cues.voices[kCueStart][set][14]);
        // Cue 17 must have some length yet stop before cue 14 does, so the two share a start but
        // not an end.
        EXPECT_GT(cues.voices[kCueEnd][set][17], cues.voices[kCueStart][set][17]);
        EXPECT_LT(cues.voices[kCueEnd][set][17], cues.voices[kCueEnd][set][14]);
    }
}

}  // namespace
}  // namespace ridavez
