#pragma once

// Why the Expert takes the discard pile or draws from the stockpile, in the words of its
// advice: how big the pile is, what it holds and what in the seat's hand takes it, or what
// keeps the seat from it. Read only from what the seat may know.

#include <string>

namespace ridavez {
struct GameState;
}

namespace ridavez::expert {

// "the pile holds 9 cards and your pair of Kings takes it".
std::string takeReason(const GameState& g, int seat);
// Why to draw instead; pileTakeable: the computer's own planner would take it, so it is
// the Expert's weighing that leaves it.
std::string drawReason(const GameState& g, int seat, bool pileTakeable);

}  // namespace ridavez::expert
