#pragma once

// The effects file and the voice files, each segment measured as it is laid down so the
// cue table says exactly where it lies.

#include <filesystem>
#include <string>

#include "sound/sound_cue_file.h"
#include "tools/sounds/remarks.h"
#include "tools/sounds/sox.h"
#include "tools/sounds/speech.h"

namespace ridavez {

// Both give false, with the reason in `error`, when a step fails.
bool makeEffectsFile(Sox& sox, const std::filesystem::path& file, SoundCues& cues,
                     std::string& error);
bool makeVoiceFile(Sox& sox, Speech& speech, const VoiceScript& script, int voiceSet,
                   const std::filesystem::path& file, SoundCues& cues, std::string& error);

}  // namespace ridavez
