// collectMeld: the natural meld the hand holds for one rank.

#include <algorithm>

#include "computer/hand_evaluation.h"
#include "computer/meld_planner.h"
#include "engine/hands.h"
#include "engine/meld_record.h"
#include "engine/table_state.h"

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
    std::sort(meld.slots.begin(), meld.slots.end(),
              [&](int a, int b) { return handCode(g, player, a) > handCode(g, player, b); });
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

}  // namespace ridavez
