/*
 * Runs the planner on the live game, then puts back a full copy taken beforehand, so the message
 * text is built from the answer and an unchanged game.
 */
#include "review/suggest_meld.h"

#include "computer/meld_planner.h"
#include "model/port.h"
#include "model/table_state.h"

namespace ridavez {

MeldSuggestion planSuggestion(GameState& g, Port& port) {
    const GameState before = g;
    MeldSuggestion s;
    int discardValue = 0;
    s.score = planMeldsWithRestarts(g, port, g.playerCount, s.cardsLeft, s.discardSlot,
                                    discardValue, s.plan);
    // Taken before the restore, since assigning the copy overwrites the input as well.
    HumanInput input = g.input;
    g = before;
    g.input = input;
    return s;
}

void suggestMeld(GameState& g, Port& port) {
    port.setBusyPointer(true);
    const MeldSuggestion suggestion = planSuggestion(g, port);
    port.setBusyPointer(false);
    port.messageBox(suggestionText(g, suggestion), kSuggestionTitle, MessageButtons::ok,
                    MessageIcon::information);
}

}  // namespace ridavez
