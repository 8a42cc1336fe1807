#include "engine/game_loop.h"

#include <exception>
#include <filesystem>
#include <new>

#include "engine/ask_expert.h"
#include "engine/auto_meld.h"
#include "engine/computer_turn.h"
#include "engine/hand_loading.h"
#include "engine/history_reports.h"
#include "engine/human_turn.h"
#include "engine/main_menu.h"
#include "engine/orientation.h"
#include "engine/polling.h"
#include "engine/resume_game.h"
#include "engine/turn_cycle.h"
#include "model/play_record.h"
#include "model/table_state.h"
#include "persistence/data_folder.h"
#include "persistence/error_report.h"
#include "persistence/expert_choice_file.h"
#include "persistence/game_history.h"
#include "persistence/save_hand.h"
#include "persistence/settings_file.h"
#include "persistence/stale_temporaries.h"
#include "persistence/touch_tablet_start.h"
#include "review/review_actions.h"
#include "sound/sound_cues.h"
#include "table/card_movement.h"
#include "table/layout_geometry.h"
#include "table/review_menu.h"
#include "table/screen_size.h"
#include "table/seat_backs.h"
#include "table/table_activation.h"
#include "table/table_redraw.h"
#include "table/table_setup.h"
#include "table/window_layout.h"

namespace ridavez {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr char kUnknownFailure[] = "unknown failure";

// The loop's steps, so an error report says where the failure struck.
enum MainStep : int {
    kStepStartUp = 1,
    kStepLoadHand = 2,
    kStepDeal = 3,
    kStepPlay = 4,
    kStepHandEnd = 5,
};

void clearRequests(HumanInput& input) {
    input.pickedCard = 0;
    input.loadGameRequested = kFalse;
    input.dealAgainRequested = kFalse;
    input.mainMenuRequested = kFalse;
    input.knockRequested = false;
    input.autoMeldRequested = false;
    input.endOfHandDismissed = false;
}

void seedRandom(GameState& g, Port& port, const StartUpOptions& options) {
    const std::uint64_t seed = options.seed ? *options.seed
                                            : static_cast<std::uint64_t>(port.tickCount()) ^
                                                  static_cast<std::uint64_t>(port.timer() * 1000.0);
    g.random.seed(seed);
    // The Expert's samples come from a stream of their own, fixed by the same seed.
    g.expert.seed = seed;
}

// Sizes the tables for the settings' players and deal, and lays the window out for them.
void setUpGame(GameState& g, Port& port) {
    if (checkCardSupply(g, port)) saveFile(g, port);
    setUpNewGame(g);
    if (layOutWindow(g, port)) saveFile(g, port);
    newbackcolor(g, port);
}

// The tables were sized for another number of players or cards dealt (a new game).
bool tablesNeedResizing(const GameState& g) {
    return g.playerCount != g.settings.playerCount ||
           g.hands.knownCards.rows() != g.settings.cardsDealt + 1;
}

bool restarted(const StartUpOptions& options) {
    return options.newGameMarker || options.replayMarker;
}

// The main menu until the player starts the game (or continues the one kept when the
// program was left); a restart for a turned screen goes straight on.
void waitInMenu(GameState& g, Port& port, const StartUpOptions& options, bool keptGame) {
    MainMenuVisit visit;
    visit.greet = !restarted(options);
    visit.startAtOnce = options.replayMarker;
    visit.keptGame = keptGame;
    runMainMenu(g, port, visit);
}

// A game kept when the program was left: its rules and deal size the tables. A new
// instance started for a new game or a turned screen has a hand of its own to deal.
bool takeUpKeptGame(GameState& g, Port& port, const StartUpOptions& options) {
    if (!options.keepGames || restarted(options) || !findKeptGame(g, port)) return false;
    const Settings before = g.settings;
    takeKeptGameSettings(g);
    if (g.settings != before) saveFile(g, port);
    return true;
}

// Gives where play begins: a new hand, or the place a kept game was left at.
ResumePoint startUp(GameState& g, Port& port, const StartUpOptions& options) {
    const std::filesystem::file_time_type startedAt = std::filesystem::file_time_type::clock::now();
    port.setBusyPointer(true);
    seedRandom(g, port, options);
    g.gameState = GameStateCode::newGame;
    g.playerNames(0, kHumanNameEntry) = "You";
    g.appFolder = options.appFolder;
    if (options.userDataRoot.empty())
        findDataFolder(g, port);
    else
        g.dataFolder = findDataFolder(g.appFolder, options.userDataRoot, port);
    tidyDataFolder(g, startedAt);
    if (!options.historyFile.empty())
        g.historyFile = options.historyFile;
    else if (options.keepStatistics && !g.dataFolder.empty())
        g.historyFile = g.dataFolder / kHistoryFileName;
    clearRequests(g.input);
    g.meldCount = 0;
    g.record.dealSnapshot.clear();
    g.input.tableLocked = kTrue;
    initSoundCues(g);
    const std::optional<ScreenSize> forced = forcedScreenSize(options.resolutionSwitch);
    g.screenSizeForced = forced.has_value();
    g.orientationDeclined = g.screenSizeForced;
    const ScreenSize screen = screenSizeInTwips(forced, port.screenSize(), kTwipsPerPixel);
    readSettings(g, port);
    loadExpertChoice(g);
    computeScale(g.layout, screen.width, screen.height, kTwipsPerPixel, kTwipsPerPixel);
    touchTabletFirstStart(g, port, options.touchScreen);
    // The splash (not when the program restarted itself), then the menu.
    if (!options.startAtOnce && !restarted(options)) port.showSplash();
    const bool keptGame = takeUpKeptGame(g, port, options);
    if (!options.startAtOnce) waitInMenu(g, port, options, keptGame);
    setUpGame(g, port);
    // The start command showed the window before its sprites were laid out, so what its
    // activation sets (the surface, the knock button, the pile counters' visibility) is
    // set now.
    if (!options.startAtOnce) onTableActivated(g, port);
    g.gameState = GameStateCode::play;
    g.record.handStartScores = makeScoreSnapshot(g);
    g.dealer = g.random.below(g.playerCount);
    g.turn.turnRound = 1;
    if (options.replayMarker) {
        // Started again for a turned screen: the first hand is the one saved before.
        g.restartReplay = true;
        g.handToLoad = takeHandRecordToLoad(g, port);
    }
    return keptGame ? continueKeptGame(g, port) : ResumePoint::handStart;
}

// A turn kept at one of the human's waits goes on at that wait.
HumanTurnEntry humanEntryFor(ResumePoint entry) {
    switch (entry) {
        case ResumePoint::humanDraw:
            return HumanTurnEntry::drawWait;
        case ResumePoint::humanMeld:
            return HumanTurnEntry::meldWait;
        default:
            return HumanTurnEntry::start;
    }
}

// A saved hand waiting to be dealt: its options taken over and the table laid out for them.
std::optional<SavedHand> takeSavedHand(GameState& g, Port& port) {
    std::optional<SavedHand> saved = readHandToLoad(g, port);
    if (!saved) return std::nullopt;
    // The saved hand's totals take the place of the running game's.
    if (!g.restartReplay)
        recordGameEnd(g, port, kAbandonedGame, {g.scoreTable(1, 0), g.scoreTable(1, 1)});
    const Settings before = g.settings;
    const bool differs = takeOverSavedOptions(g.settings, *saved);
    g.gameState = GameStateCode::newGame;
    setUpGame(g, port);
    if (g.settings != before) saveFile(g, port);
    if (differs) showSavedOptions(g, port);
    return saved;
}

TurnOutcome playTurn(GameState& g, Port& port, GameObserver* observer, ResumePoint entry) {
    const HumanTurnEntry humanEntry = humanEntryFor(entry);
    if (humanEntry == HumanTurnEntry::start) {
        keepGame(g, ResumePoint::turnStart);
        startTurn(g, port);
        if (observer != nullptr) observer->turnStarted(g);
    }
    g.humanSeatPlaysAsComputer = observer != nullptr && observer->computerPlaysHumanSeat(g);
    TurnOutcome outcome = playsByHand(g, g.currentPlayer)
                              ? playHumanTurn(g, port, observer, humanEntry)
                              : playComputerTurn(g, port, observer);
    if (outcome == TurnOutcome::next) outcome = endTurn(g, port);
    if (observer != nullptr) observer->turnEnded(g);
    return outcome;
}

// "Abort This Hand" (or a load): the hand is left unscored and a new one dealt.
void abandonHand(GameState& g, Port& port) {
    g.gameState = GameStateCode::play;
    redrawTable(g, port, kRedrawClear);
    showComputerNames(g, port);
}

void dealHand(GameState& g, Port& port, GameObserver* observer, int& step) {
    keepGame(g, ResumePoint::handStart);
    step = kStepLoadHand;
    if (observer != nullptr) observer->beforeHand(g);
    const std::optional<SavedHand> saved = takeSavedHand(g, port);
    if (!saved && tablesNeedResizing(g)) setUpGame(g, port);
    step = kStepDeal;
    startNewHand(g, port, saved ? &*saved : nullptr);
}

// A hand from its deal, or a kept one from where it was left.
void playHand(GameState& g, Port& port, GameObserver* observer, int& step, ResumePoint entry) {
    try {
        if (entry == ResumePoint::handStart) dealHand(g, port, observer, step);
        const bool scored = entry == ResumePoint::handEnd;
        step = kStepPlay;
        if (!scored) {
            while (playTurn(g, port, observer, entry) == TurnOutcome::next)
                entry = ResumePoint::turnStart;
        }
        step = kStepHandEnd;
        endHand(g, port, observer, scored);
    } catch (const HandAbandoned&) {
        abandonHand(g, port);
    }
}

// A failure no rule could go on from: the box, the report, the desktop's panels back.
int endWithReport(GameState& g, Port& port, ErrorDetails error) {
    error.procedure = kMainModuleProcedure;
    port.setBusyPointer(false);
    reportFatalError(g, port, error);
    port.closeSoundDevices();
    port.showTaskBar(true);
    return kFatalErrorExit;
}

}  // namespace

int runProgram(GameState& g, Port& port, const StartUpOptions& options, GameObserver* observer) {
    int step = kStepStartUp;
    int status = kNormalExit;
    handInReviewActions();
    // A card in flight watches for a turned screen between its frames, as every wait does.
    setMovementWaitCheck(checkOrientation);
    setReviewCommandAction(ReviewCommand::autoMeld, requestAutoMeld);
    setReviewCommandAction(ReviewCommand::askExpert, askTheExpert);
    startKeepingGames(options.keepGames, observer);
    try {
        ResumePoint entry = startUp(g, port, options);
        for (;;) {
            playHand(g, port, observer, step, entry);
            entry = ResumePoint::handStart;
        }
    } catch (const ProgramQuit&) {
        writeKeptGame(g, port);
        // Leaving from any wait: the settings were saved when they changed; nothing is
        // half-written. A sound still playing is cut off with its device, the help goes
        // and the desktop's panels come back.
        port.closeHelp();
        port.closeSoundDevices();
        port.showTaskBar(true);
    } catch (const ProgramFailed&) {
        // Reported where it struck; only the program's ending is left.
        port.closeHelp();
        port.closeSoundDevices();
        port.showTaskBar(true);
        status = kFatalErrorExit;
    } catch (const std::bad_alloc&) {
        status = endWithReport(g, port, {kOutOfMemoryError, "Out of memory", step, ""});
    } catch (const std::exception& failure) {
        status = endWithReport(g, port, {kInternalError, failure.what(), step, ""});
    } catch (...) {
        status = endWithReport(g, port, {kInternalError, kUnknownFailure, step, ""});
    }
    port.setBusyPointer(false);
    return status;
}

}  // namespace ridavez
