/*
 * Writes the stock and discard counts into their two controls, then has showPileCounters bring the
 * display into line with the game state.
 */
#include "engine/pile_counters.h"

#include <string>

#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/table_activation.h"

namespace ridavez {

void updatePileCounters(GameState& g, Port& port) {
    port.setControlText(kStockpileCounter, std::to_string(g.deck.stockCount));
    port.setControlText(kDiscardPileCounter, std::to_string(g.deck.discardCount()));
    showPileCounters(g, port);
}

}  // namespace ridavez
