#pragma once

// The cue table file: where every voice cue and every effect lies in its sound file, in
// milliseconds. The sound generator measures the files it makes and writes this table;
// the game reads it at start-up. One entry a line:
//   voice <set 1..3> <cue> <start> <end>
//   effect <name> <start> <end>
// Lines starting with '#' are comments.

#include <istream>
#include <string>

#include "model/table_state.h"

namespace ridavez {

// The effects file, the voice file of a voice set (1..3) and the cue table.
inline constexpr const char* kEffectsFile = "2.crd";
std::string voiceFileName(int voiceSet);
inline constexpr const char* kSoundCueFile = "sound-cues.txt";

// The two parts of the voice table, and the cues every voice file holds.
inline constexpr int kCueStart = 1;
inline constexpr int kCueEnd = 2;
inline constexpr int kTabledCueCount = 17;

struct SoundCues {
    CueTable voices{};
    EffectTable effects{};
    bool operator==(const SoundCues&) const = default;
};

// A line that is not a well-formed entry is skipped, so the sound it would name stays
// silent (an empty range) instead of playing the wrong part of a file.
SoundCues parseSoundCues(std::istream& text);
std::string formatSoundCues(const SoundCues& cues);

}  // namespace ridavez
