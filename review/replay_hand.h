#pragma once

// The review of the cards played: the real card sprites fly again over the table, move by
// move from the play record, steered from the replay panel; at the end the table is
// rebuilt exactly as it was. Nothing of the game changes, only what the table shows.

#include <functional>

#include "review/replay_steps.h"

namespace ridavez {

struct GameState;
class Port;

// Hears every step of a replay twice: before the card moves (made false) and when it has
// arrived (made true), before the pause. Tests and the simulator follow a replay by it.
using ReplayWatch = std::function<void(const ReplayStep& step, bool made)>;

inline constexpr int kLastSixRewinds = 6;

// The whole hand from the deal (lastSixOnly false), or the last moves wound back and
// played again. Returns when the replay is over.
void replayHand(GameState& g, Port& port, bool lastSixOnly, const ReplayWatch& watch = {});

}  // namespace ridavez
