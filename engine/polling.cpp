#include "engine/polling.h"

#include "engine/main_menu.h"
#include "engine/orientation.h"
#include "engine/take_back.h"

#include "model/table_state.h"
#include "persistence/save_hand.h"

namespace ridavez {

namespace {

// The record is taken while the hand is still on the table, so a cancelled dialog goes
// back to it unchanged; a record taken leaves the hand, and the next hand deals it.
void serveLoadRequest(GameState& g, Port& port) {
    g.input.loadGameRequested = kFalse;
    std::optional<std::string> record = takeHandRecordToLoad(g, port);
    if (!record) return;
    g.handToLoad = std::move(record);
    g.gameState = GameStateCode::play;
    throw HandAbandoned{};
}

void serveRequests(GameState& g, Port& port) {
    HumanInput& in = g.input;
    if (in.quitRequested) throw ProgramQuit{};
    if (in.loadGameRequested != kFalse) serveLoadRequest(g, port);
    if (in.dealAgainRequested != kFalse) {
        in.dealAgainRequested = kFalse;
        g.gameState = GameStateCode::play;
        throw HandAbandoned{};
    }
}

}  // namespace

bool requestPending(const GameState& g) {
    const HumanInput& in = g.input;
    return in.quitRequested || in.loadGameRequested != kFalse || in.dealAgainRequested != kFalse ||
           in.mainMenuRequested != kFalse;
}

void pollOnce(GameState& g, Port& port) {
    serveRequests(g, port);
    if (g.input.mainMenuRequested != kFalse && g.input.lessonRunning) {
        g.input.mainMenuRequested = kFalse;
        throw LessonLeft{};
    }
    if (g.input.mainMenuRequested != kFalse) visitMainMenu(g, port);
    // Within the human's turn the wait for a pick serves Undo between moves; outside it
    // Undo only hears that the turn is over.
    if (g.input.undoRequested && g.turn.humanTurnPhase == kHumanNotWaiting) serveUndo(g, port);
    port.pump();
    checkOrientation(g, port);
    port.sleepMs(kPollSleepMs);
    if (g.input.quitRequested) throw ProgramQuit{};
}

void waitSinceTurnStart(GameState& g, Port& port, double seconds) {
    for (;;) {
        const double now = port.timer();
        if (now < g.turn.turnStartTime || now - g.turn.turnStartTime >= seconds) return;
        if (requestPending(g)) {
            pollOnce(g, port);
            return;
        }
        pollOnce(g, port);
    }
}

}  // namespace ridavez
