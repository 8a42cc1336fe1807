// ridavez-make-sounds: the game's own effects and voices, spoken by espeak-ng and shaped
// by sox, written with the cue table that says where each sound lies.
//   ridavez-make-sounds --out FOLDER --sox PATH-TO-SOX

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "sound/sound_cue_file.h"
#include "tools/sounds/make_sound_files.h"

namespace {

using namespace ridavez;
namespace fs = std::filesystem;

struct Arguments {
    fs::path out;
    std::string sox;
};

bool parse(int argc, char* argv[], Arguments& args) {
    // Options are read in pairs, and the bound i + 1 < argc keeps the value in range. A last
    // option without its value is not read here but refused by the parity test below.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--out") {
            args.out = argv[i + 1];
        } else if (option == "--sox") {
            args.sox = argv[i + 1];
        } else {
            return false;
        }
    }
    // argc counts the program name, so whole pairs make it odd: --out F --sox S gives 5.
    return argc % 2 == 1 && !args.out.empty() && !args.sox.empty();
}

int fail(const std::string& why) {
    std::fprintf(stderr, "ridavez-make-sounds: %s\n", why.c_str());
    return 1;
}

bool writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The cue table is written last because the earlier steps fill it; a failure before that returns
// with the reason on standard error.
int makeAll(const Arguments& args, const fs::path& work) {
    Sox sox(args.sox, work);
    Speech speech;
    if (!speech.ready()) return fail("espeak-ng could not start");
    SoundCues cues;
    std::string error;
    if (!makeEffectsFile(sox, args.out / kEffectsFile, cues, error)) return fail(error);
    // Sets count from 1, so the three scripts use indexes 1 to 3 of the cue table.
    int voiceSet = 1;
    for (const VoiceScript& script : voiceScripts()) {
        if (!makeVoiceFile(sox, speech, script, voiceSet, args.out / voiceFileName(voiceSet), cues,
                           error)) {
            return fail(error);
        }
        ++voiceSet;
    }
    if (!writeText(args.out / kSoundCueFile, formatSoundCues(cues)))
        return fail("cannot write the cue table");
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    Arguments args;
    if (!parse(argc, argv, args)) return fail("usage: --out FOLDER --sox PATH-TO-SOX");
    std::error_code failed;
    // Making the work folder also makes the output folder above it when that is missing.
    const fs::path work = args.out / "sound-work";
    fs::create_directories(work, failed);
    if (failed) return fail("cannot make " + work.string());
    const int status = makeAll(args, work);
    // Cleaning up follows success and failure alike, and its own outcome leaves the status as it
    // was.
    fs::remove_all(work, failed);
    return status;
}
