// collectMeld: the natural meld the hand holds for one rank.

#include <algorithm>
#include <utility>
#include <vector>

#include "computer/hand_evaluation.h"
#include "computer/meld_planner.h"
#include "computer/plan_run.h"
#include "computer/plan_steps.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

CollectedMeld collectMeld(const GameState& g, int rank, int /*suit*/, int player) {
    CollectedMeld meld;
    if (isWildRank(rank) || rank == kThreeRank || rank == 0) return meld;
    // One pass from the top slot down counts the rank and takes the slots a meld may hold.
    const int most = g.settings.exactSevenRidavez != 0 ? kRidavezSize : g.hands.handCapacity;
    int held = 0;
    for (int slot = g.hands.handCapacity; slot >= 1; --slot) {
        if (g.hands.handRank(slot, player) != rank) continue;
        ++held;
        if (static_cast<int>(meld.slots.size()) < most) meld.slots.push_back(slot);
    }
    if (held < kFewestCardsForMeld) {
        meld.slots.clear();
        return meld;
    }
    // Each slot's code is read once; sorting the pairs compares exactly as sorting the slots
    // by their codes would.
    std::vector<std::pair<CardCode, int>> byCode;
    byCode.reserve(meld.slots.size());
    for (const int slot : meld.slots)
        byCode.emplace_back(handCode(g, player, slot), slot);
    std::sort(byCode.begin(), byCode.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < byCode.size(); ++i)
        meld.slots[i] = byCode[i].second;
    const int naturals = static_cast<int>(meld.slots.size());
    if (naturals >= kMinMeldSize) {
        meld.threeNaturals = true;
    } else if (naturals == kFewestCardsForMeld) {
        if (const int wild = nthWildSlot(g, player, 1, kTrue); wild != 0) {
            meld.slots.push_back(wild);
            meld.addedWild = true;
        }
    }
    if (!meld.makesMeld()) meld.slots.clear();
    return meld;
}

namespace planning {

// A run's slots hold the cards they held when it began, or nothing, so the codes are read
// from the laid hand; the sort compares exactly as collectMeld's does.
void collectMeldInRun(const PlanRun& run, int rank, CollectedMeld& meld) {
    meld.slots.clear();
    meld.threeNaturals = false;
    meld.addedWild = false;
    if (isWildRank(rank) || rank == kThreeRank || rank == 0) return;
    const int most = exactSeven(run.g) ? kRidavezSize : run.g.hands.handCapacity;
    int held = 0;
    // Only a slot that held a card of the rank can hold one now.
    const std::span<const int> ofRank = laidSlotsOfRank(run, rank);
    for (auto slot = ofRank.rbegin(); slot != ofRank.rend(); ++slot) {
        if (rankInSlot(run, *slot) != rank) continue;
        ++held;
        if (static_cast<int>(meld.slots.size()) < most) meld.slots.push_back(*slot);
    }
    if (held < kFewestCardsForMeld) {
        meld.slots.clear();
        return;
    }
    std::sort(meld.slots.begin(), meld.slots.end(),
              [&](int a, int b) { return run.laidHand[a] > run.laidHand[b]; });
    const int naturals = static_cast<int>(meld.slots.size());
    if (naturals >= kMinMeldSize) {
        meld.threeNaturals = true;
    } else if (naturals == kFewestCardsForMeld) {
        if (const int wild = firstWildSlot(run); wild != 0) {
            meld.slots.push_back(wild);
            meld.addedWild = true;
        }
    }
    if (!meld.makesMeld()) meld.slots.clear();
}

}  // namespace planning
}  // namespace ridavez
