#pragma once

// sox as the generator uses it: synthesising an effect and shaping a piece of sound
// (trimmed, filtered, brought to a peak level). Every run is repeatable (fixed random
// seed, no dither), so the files come out the same each time.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/sounds/effect_recipes.h"

namespace ridavez {

class Sox {
  public:
    Sox(std::string program, std::filesystem::path workFolder);

    // The recipe's sound at the files' rate, at the peak level every sound starts from.
    std::optional<std::vector<std::int16_t>> synthesize(const EffectRecipe& recipe);
    // Speech with the silence around it cut off, rumble removed and brought to the peak
    // level every sound starts from.
    std::optional<std::vector<std::int16_t>> shapeSpeech(const std::vector<std::int16_t>& speech,
                                                         int sampleRate);

  private:
    std::optional<std::vector<std::int16_t>> shape(const std::vector<std::string>& effects);
    bool run(std::vector<std::string> arguments);

    std::string program_;
    std::filesystem::path raw_;
    std::filesystem::path shaped_;
};

}  // namespace ridavez
