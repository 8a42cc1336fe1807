#include "engine/game_loop.h"

#include "engine/computer_turn.h"
#include "engine/human_turn.h"
#include "engine/polling.h"
#include "engine/turn_cycle.h"
#include "model/play_record.h"
#include "model/table_state.h"
#include "persistence/data_folder.h"
#include "persistence/settings_file.h"
#include "sound/sound_cues.h"
#include "table/layout_geometry.h"
#include "table/seat_backs.h"
#include "table/table_redraw.h"
#include "table/table_setup.h"
#include "table/window_layout.h"

namespace ridavez {

namespace {

constexpr int kTwipsPerPixel = 15;

void clearRequests(HumanInput& input) {
    input.pickedCard = 0;
    input.loadGameRequested = kFalse;
    input.dealAgainRequested = kFalse;
    input.mainMenuRequested = kFalse;
    input.knockRequested = false;
    input.endOfHandDismissed = false;
}

void seedRandom(GameState& g, Port& port, const StartUpOptions& options) {
    if (options.seed) {
        g.random.seed(*options.seed);
    } else {
        g.random.seed(static_cast<std::uint64_t>(port.tickCount()) ^
                      static_cast<std::uint64_t>(port.timer() * 1000.0));
    }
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

void startUp(GameState& g, Port& port, const StartUpOptions& options) {
    port.setBusyPointer(true);
    seedRandom(g, port, options);
    g.gameState = GameStateCode::newGame;
    g.playerNames(0, kHumanNameEntry) = "You";
    g.appFolder = options.appFolder;
    findDataFolder(g, port);
    clearRequests(g.input);
    g.meldCount = 0;
    g.record.dealSnapshot.clear();
    g.input.tableLocked = kTrue;
    initSoundCues(g);
    const ScreenSize screen = port.screenSize();
    readSettings(g, port);
    computeScale(g.layout, screen.width * kTwipsPerPixel, screen.height * kTwipsPerPixel,
                 kTwipsPerPixel, kTwipsPerPixel);
    setUpGame(g, port);
    g.gameState = GameStateCode::play;
    g.record.handStartScores = makeScoreSnapshot(g);
    g.dealer = g.random.below(g.playerCount);
    g.turn.turnRound = 1;
}

TurnOutcome playTurn(GameState& g, Port& port, GameObserver* observer) {
    startTurn(g, port);
    if (observer != nullptr) observer->turnStarted(g);
    TurnOutcome outcome = isHuman(g, g.currentPlayer) ? playHumanTurn(g, port, observer)
                                                      : playComputerTurn(g, port, observer);
    if (outcome == TurnOutcome::next) outcome = endTurn(g, port);
    if (observer != nullptr) observer->turnEnded(g);
    return outcome;
}

// "Abort This Hand" (or a load): the hand is left unscored and a new one dealt.
void abandonHand(GameState& g, Port& port) {
    // Saved hands are loaded by the menu's own code; a request it has not taken is dropped.
    g.input.loadGameRequested = kFalse;
    g.gameState = GameStateCode::play;
    redrawTable(g, port, kRedrawClear);
    showComputerNames(g, port);
}

void playHand(GameState& g, Port& port, GameObserver* observer) {
    try {
        if (observer != nullptr) observer->beforeHand(g);
        if (tablesNeedResizing(g)) setUpGame(g, port);
        startNewHand(g, port);
        while (playTurn(g, port, observer) == TurnOutcome::next) {
        }
        endHand(g, port, observer);
    } catch (const HandAbandoned&) {
        abandonHand(g, port);
    }
}

}  // namespace

void runProgram(GameState& g, Port& port, const StartUpOptions& options, GameObserver* observer) {
    try {
        startUp(g, port, options);
        for (;;)
            playHand(g, port, observer);
    } catch (const ProgramQuit&) {
        // Leaving from any wait: the settings were saved when they changed; nothing is
        // half-written. A sound still playing is cut off with its device.
        port.closeSoundDevices();
    }
    port.setBusyPointer(false);
}

}  // namespace ridavez
