#pragma once

// The steps of one planning run (see plan_run.h for the run itself) and the questions they
// share about the table and the hand as the plan would leave them. Only the planner uses
// these; the order of the steps is planMelds' business.

#include <array>
#include <cassert>

#include "computer/meld_planner.h"
#include "computer/plan_run.h"
#include "model/cards.h"
#include "model/table_state.h"

namespace ridavez {

struct GameState;

namespace planning {

// --- Shared questions --------------------------------------------------------------
bool holdsPermission(const PlanRun& run);
// Some seat holds leave to go out (999, a refusal, is no leave).
bool permissionSet(const GameState& g);
// The partnership lacks its ridavezs, counting the melds the plan would make.
bool lacksRidavezs(const PlanRun& run);
bool exactSeven(const GameState& g);
bool stockEmpty(const GameState& g);
// goOutCheck with an empty plan and the partner's answer asked once for the whole call.
int goOut(PlanRun& run, int mode);
inline int rankInSlot(const PlanRun& run, int slot) {
    assert(run.rankColumn == run.g.hands.handRank.columnData(run.player));
    return run.rankColumn[static_cast<size_t>(slot) * run.rankStride];
}
// nthWildSlot(g, player, 1, kTrue) of the run's hand: the first joker, else the first
// other wild card, 0 when the hand holds none.
int firstWildSlot(const PlanRun& run);
// collectMeld for the run's hand, into `meld` (its storage is used again).
void collectMeldInRun(const PlanRun& run, int rank, CollectedMeld& meld);
int wildsInHand(const PlanRun& run);
// The hand's cards of the rank.
int cardsOfRank(const PlanRun& run, int rank);
int naturalsInHand(const PlanRun& run);
std::array<int, kWildRank + 1> naturalsByRank(const PlanRun& run);
int firstOccupiedSlot(const PlanRun& run);
// The partnership meld with the most cards below seven that may take another wild card.
int largestMeldBelowSeven(const PlanRun& run);
// The meld a card held out of the hand (the discard) would join, 0 when none.
int meldForHeldCard(PlanRun& run, int slot);
// The card in the slot becomes the discard and leaves the hand.
void setDiscard(PlanRun& run, int slot);

// --- The steps, in the order a run takes them ----------------------------------------
// New melds from the hand, wild cards onto melds they bring near seven, reserved cards.
void slotPass(PlanRun& run);
// With at most two cards left: leave to go out, and the cards laid off for it.
void assessGoingOut(PlanRun& run);
// A card is held back to discard; false when the run cannot keep one.
bool keepADiscard(PlanRun& run);
// The plan's melds reach the first-meld target (or none is needed).
bool firstMeldReachedByPlan(const PlanRun& run);
void chooseTheDiscard(PlanRun& run);
// Gives plan back while it would empty the hand without leave and ridavezs.
void leaveACard(PlanRun& run);
void goOutWithLastCards(PlanRun& run);
// One card left and going out allowed: it becomes the discard.
void discardTheLastCard(PlanRun& run);

}  // namespace planning
}  // namespace ridavez
