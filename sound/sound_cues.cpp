/*
 * Loads the cue table into the game state; both tables are replaced whole, so no earlier range
 * survives.
 */
#include "sound/sound_cues.h"

#include <fstream>

#include "model/table_state.h"

namespace ridavez {

void setSoundCues(GameState& g, const SoundCues& cues) {
    g.cueTable = cues.voices;
    g.effectTable = cues.effects;
}

void initSoundCues(GameState& g) {
    std::ifstream file(g.appFolder / kSoundCueFile);
    setSoundCues(g, file ? parseSoundCues(file) : SoundCues{});
}

}  // namespace ridavez
