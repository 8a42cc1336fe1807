#include "engine/polling.h"

#include "model/table_state.h"
#include "sound/sound_events.h"

namespace ridavez {

namespace {

void serveRequests(GameState& g) {
    HumanInput& in = g.input;
    if (in.quitRequested) throw ProgramQuit{};
    if (in.loadGameRequested != kFalse) {
        // Leaving the hand to load a saved one: the loop's handler does the loading.
        throw HandAbandoned{};
    }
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
    serveRequests(g);
    if (g.input.mainMenuRequested != kFalse) {
        // The main menu comes back to the same hand; until it exists there is nothing to
        // visit, only the door the table leaves by.
        g.input.mainMenuRequested = kFalse;
        playSoundFor(g, port, SoundEvent::mainMenuReturn);
    }
    port.pump();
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
