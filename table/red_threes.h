#pragma once

// The red-three box in the upper left corner of the table.

#include "model/table_layout.h"

namespace ridavez {

struct GameState;
class Port;

// Where the team's k-th red three (k from 0) stands.
Point redThreePosition(const GameState& g, int team, int k);
// Puts every red three back at its place from redThreeRow, raised and shown.
void showRedThrees(GameState& g, Port& port);

}  // namespace ridavez
