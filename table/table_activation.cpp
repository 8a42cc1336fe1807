/*
 * Keeps no state of its own: the counter preference is read anew on each call, so a change shows
 * at the next activation or direct call of showPileCounters.
 */
#include "table/table_activation.h"

#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/knock_button.h"
#include "table/table_surface.h"

namespace ridavez {

void onTableActivated(GameState& g, Port& port) {
    paintTableSurface(g, port);
    refreshKnockButton(g, port);
    showPileCounters(g, port);
}

void showPileCounters(const GameState& g, Port& port) {
    const bool counters = g.settings.showPileCounts != 0;
    port.showControl(kStockpileCounter, counters);
    port.showControl(kDiscardPileCounter, counters);
}

}  // namespace ridavez
