#pragma once

// Where every spoken remark and every effect lies in the program's sound files: read at
// start-up from the cue table the sound generator measured.

#include "sound/sound_cue_file.h"

namespace ridavez {

struct GameState;

// Fills g.cueTable and g.effectTable from the cue table in the application folder; called
// once at start-up. Without the table every range is empty and nothing plays.
void initSoundCues(GameState& g);
// The same from a table already read (the tests, and a table made elsewhere).
void setSoundCues(GameState& g, const SoundCues& cues);

}  // namespace ridavez
