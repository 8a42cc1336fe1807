#pragma once

// Speech from espeak-ng's library: a remark spoken in a voice, as 16-bit mono samples at
// the library's own rate. The library is loaded once for the whole run.

#include <cstdint>
#include <string>
#include <vector>

namespace ridavez {

struct SpeakingVoice {
    std::string espeakName;  // voice and variant, e.g. "en-us+f3"
    int wordsPerMinute = 160;
    int pitch = 50;  // 0..100
    int pitchRange = 50;
};

class Speech {
  public:
    Speech();
    ~Speech();
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;

    bool ready() const { return sampleRate_ > 0; }
    int sampleRate() const { return sampleRate_; }
    // Empty when the voice is unknown or nothing was spoken.
    std::vector<std::int16_t> speak(const SpeakingVoice& voice, const std::string& text);

  private:
    int sampleRate_ = 0;
};

}  // namespace ridavez
