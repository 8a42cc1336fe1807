#pragma once

// Red threes never stay in play: whoever holds one lays it in the partnership's row at
// the start of the turn, after drawing it and after taking it with the pile.

namespace ridavez {

struct GameState;
class Port;

// Lays out every red three of the seat's hand in slot order; gives how many were laid.
int layDownRedThrees(GameState& g, Port& port, int seat);

}  // namespace ridavez
