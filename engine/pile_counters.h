#pragma once

// The two counters under the piles, rewritten by the rules after every change of a pile.

namespace ridavez {

struct GameState;
class Port;

void updatePileCounters(GameState& g, Port& port);

}  // namespace ridavez
