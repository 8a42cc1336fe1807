#pragma once

// Every wait of the game polls: serve the human's requests, let the window system run
// its handlers once, sleep 10 ms. A request that ends the hand or the program unwinds
// the loop by exception from wherever it waits, so no rule needs to check for it.

#include "model/port.h"

namespace ridavez {

struct GameState;

inline constexpr int kPollSleepMs = 10;

// Thrown by a polling point when "Abort This Hand" (or a load) leaves the current hand.
struct HandAbandoned {};
// Thrown by a polling point when the program is to end; caught where the loop starts.
struct ProgramQuit {};
// The player left the guided hand for the main menu.
struct LessonLeft {};
// Thrown when the program is to end after a failure its own procedure has reported.
struct ProgramFailed {};

// One polling step: serves the requests in their order, pumps and sleeps.
void pollOnce(GameState& g, Port& port);
// True while a request flag is set, so an animation or a timed wait ends early.
bool requestPending(const GameState& g);
// Polls until the timer is `seconds` past turnStartTime, a request is pending, or the
// timer passed midnight.
void waitSinceTurnStart(GameState& g, Port& port, double seconds);

}  // namespace ridavez
