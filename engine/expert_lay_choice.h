#pragma once

// What a computer seat the Expert plays lays after its draw, as plan texts the engine's own
// melding carries out: the planner's plan whole, nothing, the plan without one of its new
// melds (with the additions that go onto it), the plan without its additions, and each of
// these with the hand's natural cards that fit the partnership's melds laid off, and with
// its wild cards too where a meld of five or six cards can take them. Each is
// laid on a quiet copy of the table to learn what it lays, and the Expert plays them out.

#include <string>

#include "expert/thinking.h"

namespace ridavez {

struct GameState;

// The plan text to lay for the seat. plan: the planner's adjusted plan, "" when it has
// none; it must keep two cards or more in the hand. keptSlot: the card the planner keeps to
// throw (0: none), never laid off. Gives plan when the Expert finds nothing better and ""
// when it lays nothing this turn.
std::string expertLayPlan(GameState& g, int seat, const std::string& plan, int keptSlot,
                          const expert::KeepAlive& keepAlive = {});

// For "Ask the Expert": the plan the Expert would lay for the seat after its draw, chosen on
// a copy of the table from the computer's own plan ("" when it would lay nothing). A plan
// that goes out, or one the computer melds otherwise than whole, is given as it stands.
std::string expertChosenPlan(const GameState& g, int seat, const expert::KeepAlive& keepAlive = {});

}  // namespace ridavez
