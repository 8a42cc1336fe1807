/*
 * Derives from the turn state and the table lock whether the knock button is enabled, and passes
 * the answer to the port without keeping any state.
 */
#include "table/knock_button.h"

#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"

namespace ridavez {

namespace {

constexpr int kFewestPlayersToKnock = 3;

bool humansOwnTurn(const GameState& g) {
    // The human sits in the last seat, so playerCount is also their seat number.
    return g.currentPlayer == g.playerCount && g.input.tableLocked == kFalse;
}

}  // namespace

bool knockButtonAllowed(const GameState& g) {
    const TurnState& t = g.turn;
    return g.playerCount >= kFewestPlayersToKnock && humansOwnTurn(g) &&
           t.laidCardBeforeAsking == kFalse && t.mayGoOutThisTurn == kFalse &&
           t.goOutPermission != kPermissionRefused && t.goOutBarredThisTurn == kFalse;
}

void refreshKnockButton(const GameState& g, Port& port) {
    port.enableControl(kKnockButton, knockButtonAllowed(g));
}

}  // namespace ridavez
