#pragma once

// A computer seat's turn: the engine performs every move and asks the computer's
// decisions at their fixed points, in their fixed order.

#include <string>

#include "computer/plan_adjustments.h"
#include "engine/turn_cycle.h"

namespace ridavez {

struct GameState;
class Port;
class GameObserver;

TurnOutcome playComputerTurn(GameState& g, Port& port, GameObserver* observer);

// The turn from its planning on, once the seat drew or took the pile: plan, adjust, meld
// (planning again after a take of the pile), discard or go out. context says where the
// pile's cards went, extraPlan is the pile plan's first-meld slots ("" when none).
void planMeldAndDiscard(GameState& g, Port& port, int seat, const TurnPlanContext& context,
                        const std::string& extraPlan);

}  // namespace ridavez
