/*
 * Holds the sound effects as data: a fixed table pairs an effect with the sox arguments that
 * synthesise it. makeEffectsFile walks the table from front to back and passes an entry to
 * Sox::synthesize, which opens a silent input with the entry's channel count and appends the
 * strings to the command line. Table order thus decides where a sound lies in the effects file,
 * while its cue is filed under the effect itself. An entry with an empty list skips sox and
 * becomes silence of the stated length.
 */
#include "tools/sounds/effect_recipes.h"

namespace ridavez {

// The table is built on the first call and the same object is handed out afterwards, so callers
// may hold on to the reference. Each sox word and number must be a string of its own, because the
// list reaches sox as separate arguments with no shell to split them.
const std::vector<EffectRecipe>& effectRecipes() {
    // In a layered recipe the channel count, the notes after synth and the delays must agree in
    // number, and the fade must stop when the last note does. The greeting has three of each, with
    // delays of 0, 0.12 and 0.24 s; its last note ends at 0.24 + 0.6 = 0.84 s, the stop given to
    // fade. Between chains, a sine of 0 Hz serves as a pause: the refusal lasts 0.25 + 0.1 + 0.4 =
    // 0.75 s.
    static const std::vector<EffectRecipe> recipes{
        {Effect::silentPause, 1, {}, 300},
        // A door creaks open and falls shut.
        {Effect::tableLeft, 1, {"synth", "0.7",     "sawtooth", "95-70",      "tremolo", "22",
                                "90",    "lowpass", "1200",     "fade",       "0.05",    "0.7",
                                "0.15",  ":",       "synth",    "0.12",       "sine",    "0",
                                ":",     "synth",   "0.4",      "brownnoise", "lowpass", "180",
                                "fade",  "0",       "0.4",      "0.35"}},
        // Brass climbing a major chord and holding it.
        {Effect::gameWonFanfare,
         4,
         {"synth", "2.4",     "sawtooth", "G4",   "sawtooth", "C5",   "sawtooth", "E5", "sawtooth",
          "G5",    "delay",   "0",        "0.25", "0.5",      "0.75", "remix",    "-",  "lowpass",
          "2800",  "tremolo", "5",        "12",   "fade",     "0.02", "3.15",     "0.6"}},
        // A quick swish, as of a slate wiped clean.
        {Effect::tallyReset,
         1,
         {"synth", "0.6", "pinknoise", "highpass", "1500", "lowpass", "7000", "fade", "q", "0.25",
          "0.6", "0.3"}},
        {Effect::errorBeep,
         1,
         {"synth", "0.3", "square", "880", "lowpass", "4000", "fade", "0.005", "0.3", "0.03"}},
        // Ta-ta-ta-taaa.
        {Effect::gameWonTrumpets,
         1,
         {"synth",    "0.16",  "sawtooth", "C5",       "lowpass", "3000",     "fade",  "0.01",
          "0.16",     "0.04",  ":",        "synth",    "0.16",    "sawtooth", "C5",    "lowpass",
          "3000",     "fade",  "0.01",     "0.16",     "0.04",    ":",        "synth", "0.16",
          "sawtooth", "C5",    "lowpass",  "3000",     "fade",    "0.01",     "0.16",  "0.04",
          ":",        "synth", "1.0",      "sawtooth", "G5",      "lowpass",  "3000",  "tremolo",
          "6",        "20",    "fade",     "0.01",     "1.0",     "0.35"}},
        // Wah, wah, wah, waaah.
        {Effect::gameLostTrombone,
         1,
         {"synth",    "0.35",  "sawtooth", "G3",       "lowpass", "1100",     "fade",  "0.03",
          "0.35",     "0.06",  ":",        "synth",    "0.35",    "sawtooth", "F#3",   "lowpass",
          "1100",     "fade",  "0.03",     "0.35",     "0.06",    ":",        "synth", "0.35",
          "sawtooth", "F3",    "lowpass",  "1100",     "fade",    "0.03",     "0.35",  "0.06",
          ":",        "synth", "0.9",      "sawtooth", "E3",      "tremolo",  "6",     "45",
          "lowpass",  "1100",  "fade",     "0.03",     "0.9",     "0.35"}},
        // Two bells falling: good-bye.
        {Effect::quitChime,
         2,
         {"synth", "0.6", "pluck", "E5", "pluck", "C5", "delay", "0", "0.25", "remix", "-", "fade",
          "0", "0.85", "0.25"}},
        // Three bells rising: hello.
        {Effect::greetingChime,
         3,
         {"synth", "0.6", "pluck", "C5", "pluck", "E5", "pluck", "G5", "delay", "0", "0.12", "0.24",
          "remix", "-", "fade", "0", "0.84", "0.25"}},
        // Uh-uh.
        {Effect::refusalBuzz, 1, {"synth", "0.25", "square", "140", "lowpass", "900", "fade",
                                  "0.01",  "0.25", "0.03",   ":",   "synth",   "0.1", "sine",
                                  "0",     ":",    "synth",  "0.4", "square",  "110", "lowpass",
                                  "900",   "fade", "0.01",   "0.4", "0.1"}},
        // A falling whistle.
        {Effect::gameLostSlide,
         1,
         {"synth", "0.6", "sine", "700-180", "fade", "0.01", "0.6", "0.15"}},
        // A harp running up the scale.
        {Effect::reviewClosed, 6, {"synth", "0.5",   "pluck", "C5",    "pluck", "D5",    "pluck",
                                   "E5",    "pluck", "G5",    "pluck", "A5",    "pluck", "C6",
                                   "delay", "0",     "0.07",  "0.14",  "0.21",  "0.28",  "0.35",
                                   "remix", "-",     "fade",  "0",     "0.85",  "0.3"}},
        // The latch clicks and the door thuds shut.
        {Effect::quitDoor, 1, {"synth",   "0.05", "whitenoise", "highpass", "2000",  "fade",
                               "0",       "0.05", "0.04",       ":",        "synth", "0.12",
                               "sine",    "0",    ":",          "synth",    "0.5",   "brownnoise",
                               "lowpass", "150",  "fade",       "0.005",    "0.5",   "0.4"}},
        // A riffle of cards.
        {Effect::handShuffle,
         1,
         {"synth", "0.7", "whitenoise", "highpass", "1500", "lowpass", "6000", "tremolo", "28",
          "100", "fade", "0.05", "0.7", "0.2"}},
    };
    return recipes;
}

}  // namespace ridavez
