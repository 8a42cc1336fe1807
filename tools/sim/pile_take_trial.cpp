#include "pile_take_trial.h"

#include "computer/pile_decision.h"
#include "engine/pile_taking.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/pile_facts.h"
#include "model/table_state.h"

namespace ridavez::sim {

namespace {

void swapUpcard(GameState& g, const UpcardSwap& swap) {
    g.deck.deckArray[g.deck.discardTop] = swap.kept;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, swap.discarder, slot) &&
            handCode(g, swap.discarder, slot) == swap.kept) {
            setHandCard(g, swap.discarder, slot, swap.discarded);
            break;
        }
    }
    // The engine notes a black three as the turn that discarded it ends.
    g.turn.blackThreeOnPile = rankOf(swap.kept) == kThreeRank ? kTrue : kFalse;
}

}  // namespace

bool couldTakePile(const GameState& atTurnStart, int seat, const UpcardSwap& swap) {
    if (atTurnStart.deck.discardEmpty()) return false;
    GameState trial = atTurnStart;
    HeadlessPort quiet;
    // The hard rules as a computer seat meets them, without the human's messages; the
    // planner's part follows for every seat alike.
    trial.humanSeatPlaysAsComputer = true;
    if (swap.kept != 0) swapUpcard(trial, swap);
    computePileFrozen(trial, seat);
    if (!pileFitsHand(trial, seat) || !tryTakeDiscardPile(trial, quiet, seat)) return false;
    PilePlan plan;
    return pilePlannerVerdict(trial, quiet, seat, plan) == PileTakeVerdict::allowed;
}

}  // namespace ridavez::sim
