#pragma once

// How each effect of the effects file is made: sox synthesis, one effects chain after
// another (":" between chains plays them one after the other), from a silent input of
// the given number of channels that the recipe mixes down itself.

#include <string>
#include <vector>

#include "sound/sound_effects.h"

namespace ridavez {

struct EffectRecipe {
    Effect effect;
    // Channels of the silent input; several let notes overlap before they are mixed.
    int channels = 1;
    std::vector<std::string> soxEffects;
    // A recipe with no sox effects is this much plain silence.
    int silentMs = 0;
};

// Every effect, in the order of the Effect enumeration.
const std::vector<EffectRecipe>& effectRecipes();

}  // namespace ridavez
