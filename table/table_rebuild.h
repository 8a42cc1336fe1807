#pragma once

// The whole table drawn again from the game's state on a freshly laid-out window: a game
// kept when the program was left comes back with every card where the state puts it.

namespace ridavez {

struct GameState;
class Port;

// Between hands only the seats' names; in a hand the backs, the human's hand in its shown
// order, the melds with their signs, the red threes, both piles and the labels.
void rebuildTable(GameState& g, Port& port, bool handInPlay);

}  // namespace ridavez
