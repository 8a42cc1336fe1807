#pragma once

// A check of every wait for the human's pick: the game waits only where the human has a
// legal move, or it would wait for ever. In the draw phase the stockpile holds a card or
// the rules let the human take the discard pile; in the meld phase a card is left to
// discard or meld, or a card laid this turn can come back to the hand.

#include <string>

namespace ridavez {
struct GameState;
}

namespace ridavez::sim {

// The problem with the wait the game is in now, "" when the human has a legal move.
std::string humanWaitProblem(const GameState& g);

}  // namespace ridavez::sim
