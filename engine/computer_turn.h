#pragma once

// A computer seat's turn: the engine performs every move and asks the computer's
// decisions at their fixed points, in their fixed order.

#include "engine/turn_cycle.h"

namespace ridavez {

struct GameState;
class Port;
class GameObserver;

TurnOutcome playComputerTurn(GameState& g, Port& port, GameObserver* observer);

}  // namespace ridavez
