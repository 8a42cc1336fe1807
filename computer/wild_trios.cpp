// Dropping three-card melds made with a wild card when they are not needed: a wild card
// is worth more kept for a meld it can grow.

#include <vector>

#include "computer/decision_counts.h"
#include "computer/partnership_state.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// The search stops after this many trios, so any further ones stay in the plan untouched.
constexpr size_t kTriosLooked = 6;

// Trimming is for computer seats only, and only while there is stock to draw from. Once the player
// may go out, or either entry of refusedPlayer is set, the plan is left whole.
bool trimmingApplies(const GameState& g, int player, const std::string& plan) {
    return !playsByHand(g, player) && !plan.empty() && g.deck.stockCount > 0 &&
           !holdsGoOutPermission(g, player) && g.teams.refusedPlayer[0] == 0 &&
           g.teams.refusedPlayer[1] == 0;
}

bool partHoldsWild(const GameState& g, int player, const PlanPart& part) {
    for (const int slot : part.slots) {
        if (slotHoldsCard(g, player, slot) && isWildRank(g.hands.handRank(slot, player)))
            return true;
    }
    return false;
}

// Returns indexes into parts, not the parts themselves, so that the marks made from them line up
// with the same vector when the plan is put together again.
std::vector<size_t> wildTrios(const GameState& g, int player, const std::vector<PlanPart>& parts) {
    std::vector<size_t> trios;
    for (size_t i = 0; i < parts.size() && trios.size() < kTriosLooked; ++i) {
        if (static_cast<int>(parts[i].slots.size()) == kTrioSize &&
            partHoldsWild(g, player, parts[i]))
            trios.push_back(i);
    }
    return trios;
}

// One extra slot without a card is enough to make trimWildTrios leave the plan alone.
bool everySlotHeld(const GameState& g, int player, const std::string& slots) {
    for (const int slot : planSlots(slots)) {
        if (!slotHoldsCard(g, player, slot)) return false;
    }
    return true;
}

int partPoints(const GameState& g, int player, const PlanPart& part) {
    int points = 0;
    for (const int slot : part.slots)
        points += handCardPoints(g, player, slot);
    return points;
}

// The trios the first meld can do without (all of them once the target is reached).
std::vector<bool> unneededTrios(const GameState& g, int player, const std::string& plan,
                                const std::vector<PlanPart>& parts,
                                const std::vector<size_t>& trios) {
    // One mark for each part of the plan; only indexes listed in trios can become true.
    std::vector<bool> marked(parts.size(), false);
    const int target = g.teams.firstMeldTarget[teamOf(player)];
    const int table = partnershipTablePoints(g, player);
    if (table >= target) {
        for (const size_t i : trios)
            marked[i] = true;
        return marked;
    }
    int points = planPoints(g, player, plan);
    for (const size_t i : trios) {
        const int trio = partPoints(g, player, parts[i]);
        // The points that remain must stay above the target, and each dropped trio lowers them for
        // the next test. With a target of 90, nothing on the table, a plan of 120 and two trios of
        // 20, the first goes (100 left) and the second stays, as 80 would fall short.
        if (target < table + points - trio) {
            marked[i] = true;
            points -= trio;
        }
    }
    return marked;
}

}  // namespace

// Returns kTrue with the plan as it was when trimming does not apply or finds no trio. With
// checkOnly set, finding a wild trio gives kFalse and changes nothing. Otherwise the plan is
// rewritten, and kFalse means that nothing is left of it. A kTrue can therefore hide a shortened
// plan, so a caller that needs the plan whole must compare the text as well, as singleMeldAllowed
// does.
int trimWildTrios(const GameState& g, int player, std::string& plan, const std::string& extraPlan,
                  int checkOnly) {
    if (!trimmingApplies(g, player, plan)) return kTrue;
    const std::vector<PlanPart> parts = parsePlan(plan);
    const std::vector<size_t> trios = wildTrios(g, player, parts);
    if (trios.empty() || !everySlotHeld(g, player, extraPlan)) return kTrue;
    if (checkOnly != 0) return kFalse;
    const std::vector<bool> marked = unneededTrios(g, player, plan, parts, trios);
    std::vector<PlanPart> kept;
    // Kept parts stay in their order, so the rewritten plan is laid in the same sequence.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!marked[i]) kept.push_back(parts[i]);
    }
    plan = composePlan(kept);
    return plan.empty() ? kFalse : kTrue;
}

}  // namespace ridavez
