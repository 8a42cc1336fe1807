#include "tools/sounds/speech.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>

namespace ridavez {

namespace {

// Breathy voices draw their breath noise from the C library's rand(), whose state the
// sound server's client library also spends (it names a fresh runtime folder with it the
// first time a user runs it, as a first build does). Seeding it before every remark makes
// each remark's noise its own, so two builds make the same files.
constexpr unsigned kBreathNoiseSeed = 1;

int collect(short* samples, int count, espeak_EVENT* events) {
    // A null buffer marks the end of synthesis; returning 0 lets synthesis continue.
    if (samples == nullptr || events == nullptr) return 0;
    auto* into = static_cast<std::vector<std::int16_t>*>(events->user_data);
    if (into != nullptr) into->insert(into->end(), samples, samples + count);
    return 0;
}

}  // namespace

Speech::Speech() {
    // Without DONT_EXIT, missing voice data would end the process; here failure leaves ready()
    // false.
    const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) return;
    espeak_SetSynthCallback(collect);
    sampleRate_ = rate;
}

Speech::~Speech() {
    if (ready()) espeak_Terminate();
}

std::vector<std::int16_t> Speech::speak(const SpeakingVoice& voice, const std::string& text) {
    std::vector<std::int16_t> samples;
    if (!ready() || espeak_SetVoiceByName(voice.espeakName.c_str()) != EE_OK) return samples;
    espeak_SetParameter(espeakRATE, voice.wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_SetParameter(espeakRANGE, voice.pitchRange, 0);
    std::srand(kBreathNoiseSeed);
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &samples) != EE_OK) {
        samples.clear();
    }
    espeak_Synchronize();
    return samples;
}

}  // namespace ridavez
