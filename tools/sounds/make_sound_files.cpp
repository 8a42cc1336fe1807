/*
 * Builds the sound files and fills in the cue table as it goes. Effects are synthesised by sox;
 * remarks are spoken by espeak-ng and trimmed by sox, and both pass through levelled before a
 * SoundFileBuilder lays them end to end. The range that endSegment returns goes straight into the
 * shared SoundCues. A file is written after its last segment, so a step that fails earlier leaves
 * it unwritten, though the cues set so far stay in place.
 */
#include "tools/sounds/make_sound_files.h"

#include <optional>
#include <vector>

#include "tools/sounds/sound_file.h"

namespace ridavez {

namespace {

// Quiet before and after a remark, so no player clips its first or last sound.
constexpr int kRemarkLeadMs = 40;
constexpr int kRemarkTailMs = 100;
constexpr int kEffectTailMs = 40;
// Between the refusal's opening and the rest; the opening alone ends halfway through.
constexpr int kOpeningGapMs = 160;
// Every sound is brought to this loudness (RMS, full scale 1: about -20 dB), its peaks
// kept below -1 dB, so no remark or effect stands out from the others.
constexpr double kLoudness = 0.1;
constexpr double kPeakLimit = 0.89;

// Gives one text as levelled samples, or nullopt with error set when the voice yields no samples
// or sox fails.
std::optional<std::vector<std::int16_t>> spoken(Sox& sox, Speech& speech,
                                                const SpeakingVoice& voice, const std::string& text,
                                                std::string& error) {
    const std::vector<std::int16_t> raw = speech.speak(voice, text);
    if (raw.empty()) {
        error = "espeak-ng said nothing for \"" + text + "\" in voice " + voice.espeakName;
        return std::nullopt;
    }
    const auto shaped = sox.shapeSpeech(raw, speech.sampleRate());
    if (!shaped) {
        error = "sox could not shape \"" + text + "\"";
        return std::nullopt;
    }
    return levelled(*shaped, kLoudness, kPeakLimit);
}

void setCue(SoundCues& cues, int voiceSet, int cue, int startMs, int endMs) {
    cues.voices[kCueStart][voiceSet][cue] = startMs;
    cues.voices[kCueEnd][voiceSet][cue] = endMs;
}

}  // namespace

bool makeEffectsFile(Sox& sox, const std::filesystem::path& file, SoundCues& cues,
                     std::string& error) {
    SoundFileBuilder builder;
    for (const EffectRecipe& recipe : effectRecipes()) {
        builder.beginSegment();
        // Plain silence needs neither levelling nor a tail, so 300 ms asked for gives 300 ms
        // exactly.
        if (recipe.soxEffects.empty()) {
            builder.appendSilence(recipe.silentMs);
        } else {
            const auto sound = sox.synthesize(recipe);
            if (!sound) {
                error = "sox could not make the effect " + std::string(effectName(recipe.effect));
                return false;
            }
            builder.appendSamples(levelled(*sound, kLoudness, kPeakLimit));
            builder.appendSilence(kEffectTailMs);
        }
        cues.effects[effectIndex(recipe.effect)] = builder.endSegment();
    }
    if (!builder.write(file)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool makeVoiceFile(Sox& sox, Speech& speech, const VoiceScript& script, int voiceSet,
                   const std::filesystem::path& file, SoundCues& cues, std::string& error) {
    SoundFileBuilder builder;
    for (int cue = 1; cue <= kSpokenCueCount; ++cue) {
        builder.beginSegment();
        builder.appendSilence(kRemarkLeadMs);
        // The refusal's segment holds two sounds, and the lost-game cue borrows the first. Halving
        // the gap ends the borrowed cue 80 ms after the exclamation, with another 80 ms of quiet
        // before the rest, so a player stopping there cuts into neither.
        if (cue == kRefusalCue) {
            const auto opening = spoken(sox, speech, script.voice, script.refusalOpening, error);
            if (!opening) return false;
            builder.appendSamples(*opening);
            builder.appendSilence(kOpeningGapMs / 2);
            const int openingEndMs = builder.positionMs();
            builder.appendSilence(kOpeningGapMs / 2);
            cues.voices[kCueEnd][voiceSet][kLostGameCue] = openingEndMs;
        }
        // Cues count from 1 and remarks from 0: cue 14 takes remarks[13].
        const auto remark = spoken(sox, speech, script.voice, script.remarks[cue - 1], error);
        if (!remark) return false;
        builder.appendSamples(*remark);
        builder.appendSilence(kRemarkTailMs);
        const EffectRange range = builder.endSegment();
        setCue(cues, voiceSet, cue, range.startMs, range.endMs);
    }
    // The refusal's start is known once its segment has ended, so the lost-game cue copies it
    // after the loop. It shares those samples and adds none to the file.
    cues.voices[kCueStart][voiceSet][kLostGameCue] = cues.voices[kCueStart][voiceSet][kRefusalCue];
    if (!builder.write(file)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace ridavez
