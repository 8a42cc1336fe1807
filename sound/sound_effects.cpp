/*
 * Maps effects to their cue file names and back through one table.
 */
#include "sound/sound_effects.h"

#include <array>

namespace ridavez {

namespace {

// Entries follow the order of Effect; a missing one would still compile and leave an empty name at
// the end.
constexpr std::array<std::string_view, kEffectCount> kEffectNames{
    "silent-pause",      "table-left",         "game-won-fanfare", "tally-reset",    "error-beep",
    "game-won-trumpets", "game-lost-trombone", "quit-chime",       "greeting-chime", "refusal-buzz",
    "game-lost-slide",   "review-closed",      "quit-door",        "hand-shuffle",
};

}  // namespace

std::string_view effectName(Effect effect) {
    return kEffectNames[effectIndex(effect)];
}

std::optional<Effect> effectNamed(std::string_view name) {
    for (int i = 0; i < kEffectCount; ++i) {
        // The match is exact, case included.
        if (kEffectNames[i] == name) return static_cast<Effect>(i);
    }
    return std::nullopt;
}

}  // namespace ridavez
