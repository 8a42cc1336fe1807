/*
 * Reads and writes the cue table as text. parseSoundCues takes the first word of a row to choose a
 * reader, which checks the entire row before it stores anything; formatSoundCues writes the same
 * row forms, with voice cues only up to kTabledCueCount.
 */
#include "sound/sound_cue_file.h"

#include <sstream>

#include "sound/sound_effects.h"

namespace ridavez {

namespace {

constexpr int kVoiceFileBase = 20;
constexpr char kVoiceEntry[] = "voice";
constexpr char kEffectEntry[] = "effect";

bool validRange(int startMs, int endMs) {
    // Equal ends pass: they make an empty range, which plays nothing.
    return startMs >= 0 && endMs >= startMs;
}

// Everything after the numbers must be blank.
bool ended(std::istringstream& line) {
    std::string rest;
    return !(line >> rest);
}

void readVoice(std::istringstream& line, SoundCues& cues) {
    int set = 0, cue = 0, startMs = -1, endMs = -1;
    if (!(line >> set >> cue >> startMs >> endMs) || !ended(line)) return;
    // Sets and cues count from 1 and index the table directly, so this check has to come before
    // the writes.
    if (set < 1 || set > kVoiceSetCount || cue < 1 || cue > kVoiceCueCount) return;
    if (!validRange(startMs, endMs)) return;
    // The row "voice 2 5 1000 1800" stores 1000 as the start and 1800 as the end of cue 5 in set
    // 2; a later row for the same cue replaces it.
    cues.voices[kCueStart][set][cue] = startMs;
    cues.voices[kCueEnd][set][cue] = endMs;
}

void readEffect(std::istringstream& line, SoundCues& cues) {
    std::string name;
    int startMs = -1, endMs = -1;
    if (!(line >> name >> startMs >> endMs) || !ended(line)) return;
    const std::optional<Effect> effect = effectNamed(name);
    if (!effect || !validRange(startMs, endMs)) return;
    cues.effects[effectIndex(*effect)] = EffectRange{startMs, endMs};
}

}  // namespace

std::string voiceFileName(int voiceSet) {
    // Set 1 gives 21.crd, set 3 gives 23.crd.
    return std::to_string(voiceSet + kVoiceFileBase) + ".crd";
}

SoundCues parseSoundCues(std::istream& text) {
    SoundCues cues;
    std::string row;
    while (std::getline(text, row)) {
        std::istringstream line(row);
        std::string kind;
        // Blank rows stop here; comments and unknown words match neither kind below.
        if (!(line >> kind)) continue;
        if (kind == kVoiceEntry) readVoice(line, cues);
        if (kind == kEffectEntry) readEffect(line, cues);
    }
    return cues;
}

std::string formatSoundCues(const SoundCues& cues) {
    std::ostringstream out;
    out << "# Where each sound lies in its file, in milliseconds.\n";
    for (int i = 0; i < kEffectCount; ++i) {
        const EffectRange& range = cues.effects[i];
        out << kEffectEntry << ' ' << effectName(static_cast<Effect>(i)) << ' ' << range.startMs
            << ' ' << range.endMs << '\n';
    }
    for (int set = 1; set <= kVoiceSetCount; ++set) {
        for (int cue = 1; cue <= kTabledCueCount; ++cue) {
            out << kVoiceEntry << ' ' << set << ' ' << cue << ' '
                << cues.voices[kCueStart][set][cue] << ' ' << cues.voices[kCueEnd][set][cue]
                << '\n';
        }
    }
    return out.str();
}

}  // namespace ridavez
