#pragma once

// A cue table for tests, with ranges no real file has, so a test can tell from a range
// alone which voice, cue or effect played: voice set s, cue c lies at s·100000 + c·1000
// and lasts 400 + 10·c ms; effect i lies at (i + 1)·1000 and lasts 300 ms, the silent
// pause at 0.

#include "model/table_state.h"
#include "sound/sound_cues.h"
#include "sound/sound_effects.h"

namespace ridavez::testing {

inline constexpr int kTestEffectLengthMs = 300;

inline int testCueStart(int voiceSet, int cue) {
    return voiceSet * 100000 + cue * 1000;
}
inline int testCueEnd(int voiceSet, int cue) {
    return testCueStart(voiceSet, cue) + 400 + 10 * cue;
}
inline EffectRange testEffectRange(Effect effect) {
    const int start = effect == Effect::silentPause ? 0 : (effectIndex(effect) + 1) * 1000;
    return EffectRange{start, start + kTestEffectLengthMs};
}

inline SoundCues testSoundCues() {
    SoundCues cues;
    for (int set = 1; set <= kVoiceSetCount; ++set) {
        for (int cue = 1; cue <= kTabledCueCount; ++cue) {
            cues.voices[kCueStart][set][cue] = testCueStart(set, cue);
            cues.voices[kCueEnd][set][cue] = testCueEnd(set, cue);
        }
    }
    for (int i = 0; i < kEffectCount; ++i)
        cues.effects[i] = testEffectRange(static_cast<Effect>(i));
    return cues;
}

inline void useTestSoundCues(GameState& g) {
    setSoundCues(g, testSoundCues());
}

}  // namespace ridavez::testing
