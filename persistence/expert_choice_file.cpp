/*
 * Keeps one yes-or-no choice in a one-line text file and passes it between that file and the game
 * state. Loading turns a file it cannot accept into "no" and reports nothing. Loading and saving
 * share one path function, so both follow the game's dataFolder.
 */
#include "persistence/expert_choice_file.h"

#include <fstream>
#include <sstream>
#include <string>

#include "model/table_state.h"
#include "persistence/file_write.h"

namespace ridavez {

namespace {

constexpr char kMagic[] = "ridavez-expert";
// Far more than the one line ever needs: a larger file is not ours.
constexpr std::streamsize kMaxFileBytes = 256;

}  // namespace

bool readExpertChoice(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string text(static_cast<size_t>(kMaxFileBytes) + 1, '\0');
    // One byte over the limit is asked for: a file of 256 bytes gives a count of 256 and passes, a
    // larger one gives 257 and is refused.
    in.read(text.data(), kMaxFileBytes + 1);
    if (in.gcount() > kMaxFileBytes) return false;
    text.resize(static_cast<size_t>(in.gcount()));
    std::istringstream line(text);
    std::string magic;
    int version = 0;
    int chosen = -1;
    std::string rest;
    // The second read has to fail: "ridavez-expert 1 1" is accepted, but another word after it
    // refuses the file.
    if (!(line >> magic >> version >> chosen) || (line >> rest)) return false;
    return magic == kMagic && version == kExpertChoiceVersion && chosen == 1;
}

bool writeExpertChoice(const std::filesystem::path& file, bool chosen) {
    std::ostringstream text;
    text << kMagic << ' ' << kExpertChoiceVersion << ' ' << (chosen ? 1 : 0) << '\n';
    return replaceFile(file, text.str()).ok;
}

std::filesystem::path expertChoicePath(const GameState& g) {
    return g.dataFolder / kExpertChoiceFileName;
}

void loadExpertChoice(GameState& g) {
    g.expert.playEverySeat(readExpertChoice(expertChoicePath(g)));
}

bool expertChosen(const GameState& g) {
    return g.expert.playsEverySeat();
}

bool saveExpertChoice(GameState& g, bool chosen) {
    // The game takes the choice even when the write fails; the result speaks only of the file.
    g.expert.playEverySeat(chosen);
    return writeExpertChoice(expertChoicePath(g), chosen);
}

}  // namespace ridavez
