#include "sound/play_sound.h"

#include <cstdint>

#include "model/port.h"
#include "model/table_state.h"
#include "sound/sound_cues.h"

namespace ridavez {

namespace {

constexpr std::int64_t kLongestSoundWaitMs = 2000;
// The day's clock reads below this just after midnight; the tick counter is then no
// longer a safe measure, so the wait gives up.
constexpr double kAfterMidnightSeconds = 2.0;
constexpr int kPollSleepMs = 10;
constexpr int kPartSoundSet = 1;

int voiceFor(const GameState& g, int to) {
    const int soundSet = g.settings.soundSet;
    if (soundSet <= kPartSoundSet) return 1;
    if (soundSet == kChosenVoiceSoundSet) return to >= 1 && to <= kVoiceSetCount ? to : 1;
    const int voice = soundSet - 1;
    return voice >= 1 && voice <= kVoiceSetCount ? voice : 1;
}

// An empty range is a sound the cue table does not have: nothing plays.
void playRange(Port& port, const std::string& file, int startMs, int endMs) {
    if (endMs > startMs) port.playSoundSegment(file, startMs, endMs);
}

}  // namespace

void waitForSound(Port& port) {
    const std::int64_t start = port.tickCount();
    while (port.soundPlaying()) {
        if (port.tickCount() - start >= kLongestSoundWaitMs) return;
        if (port.timer() < kAfterMidnightSeconds) return;
        port.pump();
        port.sleepMs(kPollSleepMs);
    }
}

void playSound(GameState& g, Port& port, int from, int to) {
    waitForSound(port);
    if (from == 0 || from > kLastVoiceCue) {
        playRange(port, kEffectsFile, from, to);
    } else if (from >= 1) {
        const int voice = voiceFor(g, to);
        playRange(port, voiceFileName(voice), g.cueTable[kCueStart][voice][from],
                  g.cueTable[kCueEnd][voice][from]);
    }
    port.pump();
}

void playEffect(GameState& g, Port& port, Effect effect) {
    const EffectRange& range = g.effectTable[effectIndex(effect)];
    playSound(g, port, range.startMs, range.endMs);
}

}  // namespace ridavez
