#pragma once

// The effects of the effects file, each named by what it comments on. Where each one
// lies in the file is measured when the file is made and read at start-up.

#include <optional>
#include <string_view>

#include "model/table_state.h"

namespace ridavez {

enum class Effect {
    silentPause,       // a pause in place of a remark (the first meld is too small)
    tableLeft,         // the table goes back to the main menu: a door
    gameWonFanfare,    // a game won: the long fanfare
    tallyReset,        // the wins tally is reset, or a finished hand's review closes
    errorBeep,         // a typed value is refused, or a game is lost
    gameWonTrumpets,   // a game won: the short fanfare
    gameLostTrombone,  // a game lost, or permission to go out not used
    quitChime,         // quitting: a falling chime
    greetingChime,     // the main menu's first appearance
    refusalBuzz,       // a refusal, in place of the spoken one
    gameLostSlide,     // a game lost: a falling slide
    reviewClosed,      // a finished hand's review closes: a glissando
    quitDoor,          // quitting: a door closing
    handShuffle,       // a hand begins: the cards are shuffled
};

// The name an effect has in the cue table file.
std::string_view effectName(Effect effect);
std::optional<Effect> effectNamed(std::string_view name);

constexpr int effectIndex(Effect effect) {
    return static_cast<int>(effect);
}
static_assert(effectIndex(Effect::handShuffle) + 1 == kEffectCount);

}  // namespace ridavez
