#pragma once

// "Suggest a Meld": the planner the computer seats use is asked about the human's hand and
// the answer is shown in a box. The game is left exactly as it was.

#include "review/meld_hint_text.h"

namespace ridavez {

struct GameState;
class Port;

// The planner's answer for the human's hand. Everything the planning touches (the hand,
// the melds, the random generator, a refusal it thought through) is put back; only what
// the window's handlers set while it pumped is kept.
MeldSuggestion planSuggestion(GameState& g, Port& port);

// The command: the hourglass while planning, then the box.
void suggestMeld(GameState& g, Port& port);

}  // namespace ridavez
