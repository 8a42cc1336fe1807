#pragma once

// The one sound call: a voice cue of the chosen set, or a millisecond range of the
// effects file. It never waits for the sound it starts, only for the one before it.

#include "sound/sound_effects.h"

namespace ridavez {

struct GameState;
class Port;

// Numbers from 1 to 40 name voice cues; 0 and anything above 40 are effect positions.
inline constexpr int kLastVoiceCue = 40;
// With this sound set the voice is the one `to` names (the greeting of a chosen voice).
inline constexpr int kChosenVoiceSoundSet = 5;

// from 1..40: voice cue `from` (to = 0, or the voice 1..3 with kChosenVoiceSoundSet);
// otherwise the effects file from `from` to `to` milliseconds.
void playSound(GameState& g, Port& port, int from, int to);
// An effect by its use, wherever the cue table puts it in the effects file.
void playEffect(GameState& g, Port& port, Effect effect);

// Waits until the sound that is playing has ended, at most 2 seconds, handling events
// meanwhile so the end can be reported.
void waitForSound(Port& port);

}  // namespace ridavez
