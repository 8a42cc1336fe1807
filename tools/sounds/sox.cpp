/*
 * Builds sox command lines and carries samples in and out through two WAVE files in the work
 * folder. Both public methods first write raw.wav, one by a sox run, the other from given samples,
 * then hand over to shape, which runs sox into shaped.wav and reads that back. The next sound
 * overwrites both files, so calls must follow one another and two objects must not share a folder
 * at once.
 */
#include "tools/sounds/sox.h"

#include <utility>

#include "tools/sounds/run_tool.h"
#include "tools/sounds/sound_file.h"

namespace ridavez {

namespace {

const std::vector<std::string> kRepeatable{"-R", "-D"};
const std::vector<std::string> kOutputFormat{
    "-r", std::to_string(kSoundSampleRate), "-c", "1", "-b", "16", "-e", "signed-integer"};
// Effects are made at the rate sox's plucked strings need and brought down to the files'.
constexpr int kSynthesisRate = 44100;
// Shaping brings every sound to this peak; the generator then evens their loudness.
constexpr double kPeakDb = -3.0;
// Below this (in percent of full scale) the start and end of a remark count as silence.
constexpr char kQuietPercent[] = "0.5%";
constexpr char kQuietLength[] = "0.01";
constexpr char kRumbleHz[] = "80";

// to_string gives six decimals, so -3.0 becomes -3.000000, loses its zeros and then its point, and
// ends as -3; -1.5 keeps its fraction.
std::string decibels(double db) {
    std::string text = std::to_string(db);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

Sox::Sox(std::string program, std::filesystem::path workFolder)
    : program_(std::move(program)),
      raw_(workFolder / "raw.wav"),
      shaped_(workFolder / "shaped.wav") {}

bool Sox::run(std::vector<std::string> arguments) {
    // These are global options, so they go ahead of the files.
    arguments.insert(arguments.begin(), kRepeatable.begin(), kRepeatable.end());
    return runTool(program_, arguments);
}

std::optional<std::vector<std::int16_t>> Sox::shape(const std::vector<std::string>& effects) {
    // sox applies format options to the file named after them, so kOutputFormat must stand between
    // input and output; effects come last.
    std::vector<std::string> arguments{raw_.string()};
    arguments.insert(arguments.end(), kOutputFormat.begin(), kOutputFormat.end());
    arguments.push_back(shaped_.string());
    arguments.insert(arguments.end(), effects.begin(), effects.end());
    if (!run(arguments)) return std::nullopt;
    std::vector<std::int16_t> samples = readMonoSamples(shaped_);
    if (samples.empty()) return std::nullopt;
    return samples;
}

std::optional<std::vector<std::int16_t>> Sox::synthesize(const EffectRecipe& recipe) {
    // The null input -n is endless silence, so the recipe's own synth lengths decide where the
    // sound stops.
    std::vector<std::string> arguments{"-r", std::to_string(kSynthesisRate), "-c",
                                       std::to_string(recipe.channels), "-n"};
    arguments.insert(arguments.end(), kOutputFormat.begin(), kOutputFormat.end());
    arguments.push_back(raw_.string());
    arguments.insert(arguments.end(), recipe.soxEffects.begin(), recipe.soxEffects.end());
    if (!run(arguments)) return std::nullopt;
    return shape({"norm", decibels(kPeakDb)});
}

std::optional<std::vector<std::int16_t>> Sox::shapeSpeech(const std::vector<std::int16_t>& speech,
                                                          int sampleRate) {
    // raw.wav keeps the speech's own rate; the output format makes sox convert it.
    if (!writeWav(raw_, sampleRate, speech)) return std::nullopt;
    // Used this way, silence trims from the front alone, so the sound is reversed to trim its end
    // and then turned back. norm comes last because the highpass changes the peak.
    return shape({"silence", "1", kQuietLength, kQuietPercent, "reverse", "silence", "1",
                  kQuietLength, kQuietPercent, "reverse", "highpass", kRumbleHz, "norm",
                  decibels(kPeakDb)});
}

}  // namespace ridavez
