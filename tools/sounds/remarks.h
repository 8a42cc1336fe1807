#pragma once

// What each of the three voices says, cue by cue. Cue 14 is a refusal that opens with an
// exclamation of its own; cue 17 (a game lost) is that exclamation alone, cut from the
// start of cue 14.

#include <array>
#include <string>

#include "tools/sounds/speech.h"

namespace ridavez {

inline constexpr int kSpokenCueCount = 16;
inline constexpr int kRefusalCue = 14;
inline constexpr int kLostGameCue = 17;

struct VoiceScript {
    std::string name;
    SpeakingVoice voice;
    // Cues 1..16 at 0..15; for cue 14 only what follows the opening.
    std::array<std::string, kSpokenCueCount> remarks;
    std::string refusalOpening;
};

// Sets 1, 2 and 3, in that order.
const std::array<VoiceScript, 3>& voiceScripts();

}  // namespace ridavez
