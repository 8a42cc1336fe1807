#pragma once

// Where every spoken remark lies in its voice file: one millisecond range per voice set
// and cue. The effects have no table; their callers name the range themselves.

#include <string>

namespace ridavez {

struct GameState;

inline constexpr int kCueStart = 1;
inline constexpr int kCueEnd = 2;
inline constexpr int kTabledCueCount = 17;

// The effects file and the voice file of a voice set (1..3).
inline constexpr const char* kEffectsFile = "2.crd";
std::string voiceFileName(int voiceSet);

// Fills g.cueTable; called once at start-up.
void initSoundCues(GameState& g);

}  // namespace ridavez
