#pragma once

// The cards the pilot means to lay, named by card code rather than by slot, so that a plan
// made before the hand changed (the pile's cards coming in, cards taken back from the
// table) still finds its cards. The planners are run on copies of the table: thinking for
// the human changes nothing real.

#include <deque>
#include <string>

#include "computer/plan_adjustments.h"
#include "model/cards.h"

namespace ridavez {
struct GameState;
}

namespace ridavez::sim {

struct PlannedCard {
    CardCode code = 0;
    // Cards sharing a group number form one new meld, with the upcard just taken when it is
    // one of them; 0 lays the card on the table meld the rules pick for it.
    int group = 0;
};

using PilotPlan = std::deque<PlannedCard>;

// What the meld planner would lay for the human now.
PilotPlan humanMeldPlan(const GameState& g);

// The cards the pile planner melds if the human takes the discard pile now: the plan the
// engine's own check finds when the upcard is picked. Empty when it would refuse the take.
PilotPlan humanPilePlan(const GameState& g);

// The computer seats' own procedures, asked for the human's seat: whether the pile
// decision takes the discard pile now, the melds the planner and the plan adjustments lay
// this turn, and the meld a single card is laid off onto (0 to keep it).
bool computerTakesPile(const GameState& g);
PilotPlan computerTurnPlan(const GameState& g, const TurnPlanContext& context);
int computerLayOffMeld(const GameState& g, int slot, const TurnPlanContext& context);

// Leaves cards out until the plan leaves at least `keep` cards in the human's hand: first
// the cheapest card a meld can spare, then entries from the end; a new meld cut below three
// cards goes whole, unless it holds the upcard taken or the upcard will join it.
void keepCardsInHand(const GameState& g, PilotPlan& plan, int keep);

}  // namespace ridavez::sim
