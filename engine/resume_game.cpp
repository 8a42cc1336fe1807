#include "engine/resume_game.h"

#include <optional>
#include <string>

#include "engine/first_meld_progress.h"
#include "engine/game_loop.h"
#include "engine/pile_counters.h"
#include "model/port.h"
#include "model/table_state.h"
#include "persistence/resume_file.h"
#include "table/table_rebuild.h"
#include "table/table_surface.h"

namespace ridavez {

namespace {

constexpr char kSetAsideTitle[] = "them's the breaks";
constexpr char kNotKeptTitle[] = "Sorry about that";

struct Keeper {
    bool enabled = false;
    GameObserver* observer = nullptr;
    std::optional<GameState> kept;
    ResumePoint point = ResumePoint::handStart;
    // The bytes of a game found at start-up, until it is continued.
    std::optional<std::string> found;
};

Keeper& keeper() {
    static Keeper instance;
    return instance;
}

// What the kept game was played under. The rest (looks, sounds, speed, names, wins) stays as
// the set-up file and the menu's dialogs have it now.
void takeRulesAndDeal(Settings& to, const Settings& from) {
    to.deckCount = from.deckCount;
    to.playerCount = from.playerCount;
    to.cardsDealt = from.cardsDealt;
    to.jokersInUse = from.jokersInUse;
    to.acesWild = from.acesWild;
    to.ridavezsToGoOut = from.ridavezsToGoOut;
    to.playStyle = from.playStyle;
    to.winningScore = from.winningScore;
    to.pileCountsForFirstMeld = from.pileCountsForFirstMeld;
    to.drawTwo = from.drawTwo;
    to.red3LastCardMeldOut = from.red3LastCardMeldOut;
    to.mustAskPartner = from.mustAskPartner;
    to.twoNaturalsAlways = from.twoNaturalsAlways;
    to.exactSevenRidavez = from.exactSevenRidavez;
    to.reservedRule1 = from.reservedRule1;
    to.reservedRule2 = from.reservedRule2;
}

std::string setAsideText(const ResumeFileLook& look) {
    std::string text = look.fault == GameRecordFault::otherVersion
                           ? "The game you left unfinished was kept by another version of "
                             "Ridavez, and I cannot read it."
                           : "The game you left unfinished has been damaged, and I cannot read it.";
    if (look.setAsideAs.empty()) {
        text += "\r\nI could not even move it out of the way.";
    } else {
        text += "\r\nI have put it aside as \"" + look.setAsideAs.filename().string() + "\".";
    }
    return text + "\r\nWe will start a new game.";
}

}  // namespace

void startKeepingGames(bool enabled, GameObserver* observer) {
    Keeper& k = keeper();
    k = Keeper{};
    k.enabled = enabled;
    k.observer = observer;
}

void keepGame(const GameState& g, ResumePoint point) {
    Keeper& k = keeper();
    // The guided hand is never the game to go on with: the player's own stays kept.
    if (!k.enabled || g.input.lessonRunning) return;
    k.kept = g;
    k.point = point;
    if (k.observer != nullptr) k.observer->gameKept(*k.kept);
}

void forgetKeptGame() {
    keeper().kept.reset();
}

void writeKeptGame(GameState& g, Port& port) {
    Keeper& k = keeper();
    // A new game was asked for, and a new instance deals it.
    if (!k.enabled || !k.kept || g.gameState == GameStateCode::newGame) return;
    const FileWriteResult written =
        writeResumeFile(resumeFilePath(g.dataFolder), encodeGameRecord(*k.kept, k.point));
    k.kept.reset();
    if (written.ok) return;
    port.messageBox("I could not keep this game for next time:\r\n" + written.description,
                    kNotKeptTitle, MessageButtons::ok, MessageIcon::warning);
}

bool findKeptGame(GameState& g, Port& port) {
    Keeper& k = keeper();
    if (!k.enabled) return false;
    ResumeFileLook look = lookForResumeFile(resumeFilePath(g.dataFolder));
    if (look.fault != GameRecordFault::none) {
        port.setBusyPointer(false);
        port.messageBox(setAsideText(look), kSetAsideTitle, MessageButtons::ok,
                        MessageIcon::warning);
    }
    k.found = std::move(look.record);
    return k.found.has_value();
}

void takeKeptGameSettings(GameState& g) {
    const Keeper& k = keeper();
    if (!k.found) return;
    GameState scratch;
    if (decodeGameRecord(*k.found, scratch).fault != GameRecordFault::none) return;
    takeRulesAndDeal(g.settings, scratch.settings);
}

ResumePoint continueKeptGame(GameState& g, Port& port) {
    Keeper& k = keeper();
    const Settings chosen = g.settings;
    const std::string record = std::move(*k.found);
    k.found.reset();
    removeResumeFile(resumeFilePath(g.dataFolder));
    // Read once already; should it fail now the new game goes on untouched.
    GameState scratch;
    if (decodeGameRecord(record, scratch).fault != GameRecordFault::none)
        return ResumePoint::handStart;
    // The surface scatters its tiles by the game's generator: painted first, it leaves the
    // kept game's generator as it was.
    paintTableSurface(g, port);
    const DecodedGame decoded = decodeGameRecord(record, g);
    // The set-up file's looks and the kept game's rules (taken over before the tables were
    // sized, so the two agree).
    const Settings played = g.settings;
    g.settings = chosen;
    takeRulesAndDeal(g.settings, played);
    const bool handInPlay = decoded.point != ResumePoint::handStart;
    rebuildTable(g, port, handInPlay);
    if (handInPlay) {
        updatePileCounters(g, port);
        showFirstMeldProgress(g, port);
    }
    return decoded.point;
}

}  // namespace ridavez
