#pragma once

// What the table window sets right each time it is activated: the surface (once per
// pending texture), the knock button, the pile counters' visibility.

namespace ridavez {

struct GameState;
class Port;

void onTableActivated(GameState& g, Port& port);

}  // namespace ridavez
