// What a planning run asks about the table and the hand as its plan would leave them.

#include <array>
#include <optional>

#include "computer/going_out.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "computer/plan_run.h"
#include "computer/plan_steps.h"
#include "computer/record_facts_cache.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez::planning {

bool holdsPermission(const PlanRun& run) {
    return run.g.turn.goOutPermission == run.player;
}

// A seat holds leave to go out (999 is a refusal, not a permission).
bool permissionSet(const GameState& g) {
    return g.turn.goOutPermission != 0 && g.turn.goOutPermission != kPermissionRefused;
}

bool lacksRidavezs(const PlanRun& run) {
    return !run.records.holdsRidavezsToGoOut(run.g, run.team);
}

bool exactSeven(const GameState& g) {
    return g.settings.exactSevenRidavez != 0;
}

bool stockEmpty(const GameState& g) {
    return g.deck.stockCount < 1;
}

int goOut(PlanRun& run, int mode) {
    return goOutCheck(run.g, run.port, run.player, "", mode, run.readyAnswer, &run.records);
}

int wildsInHand(const PlanRun& run) {
    return cardsOfRank(run, kWildRank);
}

int cardsOfRank(const PlanRun& run, int rank) {
    int cards = 0;
    // Only a slot that held a card of the rank can hold one now.
    for (const int slot : laidSlotsOfRank(run, rank)) {
        if (rankInSlot(run, slot) == rank) ++cards;
    }
    return cards;
}

int naturalsInHand(const PlanRun& run) {
    int naturals = 0;
    for (const int slot : run.heldSlots) {
        const int rank = rankInSlot(run, slot);
        if (rank != 0 && !isWildRank(rank)) ++naturals;
    }
    return naturals;
}

std::array<int, kWildRank + 1> naturalsByRank(const PlanRun& run) {
    std::array<int, kWildRank + 1> counts{};
    for (const int slot : run.heldSlots) {
        const int rank = rankInSlot(run, slot);
        if (rank != 0 && rank < kWildRank) ++counts[rank];
    }
    return counts;
}

int firstWildSlot(const PlanRun& run) {
    int other = 0;
    // Only a slot that held a wild card can hold one now.
    for (const int slot : laidSlotsOfRank(run, kWildRank)) {
        if (rankInSlot(run, slot) != kWildRank) continue;
        if (run.g.hands.handSuit(slot, run.player) >= kFirstJokerSuit) return slot;
        if (other == 0) other = slot;
    }
    return other;
}

int firstOccupiedSlot(const PlanRun& run) {
    for (const int slot : run.heldSlots) {
        if (rankInSlot(run, slot) != 0) return slot;
    }
    return 0;
}

// The partnership meld with the most cards below seven that may take another wild card.
int largestMeldBelowSeven(const PlanRun& run) {
    int best = 0;
    int bestCards = 0;
    for (int meld = 1; meld <= run.g.meldCount; ++meld) {
        const std::optional<MeldFacts> owned = run.records.factsIfOwnedBy(run.g, meld, run.team);
        if (!owned) continue;
        const MeldFacts& facts = *owned;
        if (facts.cards >= kRidavezSize || facts.wilds >= kMaxWildsInMeld) continue;
        if (facts.cards > bestCards) {
            best = meld;
            bestCards = facts.cards;
        }
    }
    return best;
}

// The meld a card held out of the hand (the discard) would join, 0 when none.
int meldForHeldCard(PlanRun& run, int slot) {
    if (slot == 0) return 0;
    returnToHand(run, slot);
    const int meld = findMeldForCard(run.g, run.player, slot, run.team, &run.records);
    takeOutOfHand(run, slot);
    return meld;
}

void setDiscard(PlanRun& run, int slot) {
    run.discardSlot = slot;
    run.discardValue = laidValue(run, slot);
    takeOutOfHand(run, slot);
}

}  // namespace ridavez::planning
