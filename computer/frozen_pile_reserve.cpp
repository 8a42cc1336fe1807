// Keeping cards for capturing a frozen pile: while the pile is frozen by a wild card or a
// red three, small additions (and, for a cowboy, new three-card melds) are better kept in
// the hand, where they can take the pile.

#include <vector>

#include "computer/decision_counts.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr int kConservativeStyle = 0;
constexpr int kCowboyStyle = 2;
// A table meld below this size is still small enough that a card for it is worth keeping.
constexpr int kGrownMeldSize = 4;

bool reserveApplies(const GameState& g, const std::string& plan) {
    const bool frozen = g.turn.pileFrozen != kFalse || g.settings.twoNaturalsAlways != kFalse;
    return g.settings.playStyle != kConservativeStyle && !plan.empty() && frozen &&
           pileHoldsWildOrRedThree(g) == kTrue;
}

bool rankSharedByOtherAddition(const GameState& g, int player, const std::vector<PlanPart>& parts,
                               size_t index) {
    const int rank = g.hands.handRank(parts[index].slots.front(), player);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i == index || parts[i].mark != kPlanAddMark || parts[i].slots.empty()) continue;
        if (g.hands.handRank(parts[i].slots.front(), player) == rank) return true;
    }
    return false;
}

int cardsOfMeld(const GameState& g, int meld) {
    return meld == 0 ? 0 : meldFactsOf(g.meldRecords[meld]).cards;
}

bool keptForPile(const GameState& g, int player, const std::vector<PlanPart>& parts, size_t index) {
    const PlanPart& part = parts[index];
    if (part.slots.empty()) return false;
    if (part.mark == kPlanAddMark) {
        if (rankSharedByOtherAddition(g, player, parts, index)) return false;
        const int meld = findMeldForCard(g, player, part.slots.front(), teamOf(player));
        return cardsOfMeld(g, meld) < kGrownMeldSize;
    }
    return part.mark == kPlanGroupMark && static_cast<int>(part.slots.size()) == kTrioSize &&
           g.settings.playStyle == kCowboyStyle;
}

}  // namespace

int frozenPileReserve(const GameState& g, int player, const std::string& plan) {
    if (!reserveApplies(g, plan)) return kTrue;
    const std::vector<PlanPart> parts = parsePlan(plan);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!keptForPile(g, player, parts, i)) return kTrue;
    }
    return kFalse;
}

}  // namespace ridavez
