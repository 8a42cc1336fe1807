#pragma once

// What the table window sets right each time it is activated: the surface (once per
// pending texture), the knock button, the pile counters' visibility.

namespace ridavez {

struct GameState;
class Port;

void onTableActivated(GameState& g, Port& port);

// The pile counters are shown only under the preference; a label made when its text is
// first written would otherwise show until the next activation.
void showPileCounters(const GameState& g, Port& port);

}  // namespace ridavez
