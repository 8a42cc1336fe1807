// Repairing the plan after the pile was taken for the partnership's first meld: the
// planner's plan may fall short of the target where the pile plan's first-meld cards reach
// it, and under the exact-seven rule a growing meld may need wild cards instead of naturals.

#include <algorithm>
#include <vector>

#include "computer/decision_counts.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "computer/partnership_state.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

bool repairApplies(const GameState& g, int player, const TurnPlanContext& context) {
    return g.turn.firstMeldThisTurn == 0 && g.teams.teamHasMelded[teamOf(player)] != 0 &&
           context.pileTaken() && context.makingFirstMeld;
}

bool usesBuriedCard(const std::string& plan, const TurnPlanContext& context) {
    for (const int slot : planSlots(plan)) {
        if (std::find(context.buriedSlots.begin(), context.buriedSlots.end(), slot) !=
            context.buriedSlots.end())
            return true;
    }
    return false;
}

bool isWildSlotOf(const GameState& g, int player, int slot) {
    return isWildRank(g.hands.handRank(slot, player));
}

// The extra plan's slots that still hold a card, each once, in their order.
std::vector<int> heldExtraSlots(const GameState& g, int player, const std::string& extraPlan) {
    std::vector<int> slots;
    for (const int slot : planSlots(extraPlan)) {
        if (!slotHoldsCard(g, player, slot)) continue;
        if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
    }
    return slots;
}

struct Regrouping {
    std::vector<PlanPart> groups;
    std::vector<PlanPart> additions;
    std::vector<int> wildPool;
};

// Natural cards of one rank: onto the partnership's meld of the rank, or a new meld of
// three or more, or of two with a wild card; a single card stays in the hand.
void groupRank(const GameState& g, int player, const std::vector<int>& naturals, Regrouping& r) {
    if (findMeldForCard(g, player, naturals.front(), teamOf(player)) != 0) {
        for (const int slot : naturals)
            r.additions.push_back(PlanPart{kPlanAddMark, {slot}, {}});
        return;
    }
    PlanPart group{kPlanGroupMark, naturals, {}};
    if (g.settings.exactSevenRidavez != kFalse && group.slots.size() > kRidavezSize)
        group.slots.resize(kRidavezSize);
    if (static_cast<int>(group.slots.size()) >= kNaturalsForMeld) {
        r.groups.push_back(group);
        return;
    }
    if (static_cast<int>(group.slots.size()) == kNaturalsWithWild && !r.wildPool.empty()) {
        group.slots.push_back(r.wildPool.front());
        r.wildPool.erase(r.wildPool.begin());
        r.groups.push_back(group);
    }
}

int wildsIn(const GameState& g, int player, const PlanPart& part) {
    int wilds = 0;
    for (const int slot : part.slots) {
        if (isWildSlotOf(g, player, slot)) ++wilds;
    }
    return wilds;
}

// A wild card may join a new meld while natural cards still outnumber its wild cards.
bool groupTakesWild(const GameState& g, int player, const PlanPart& group) {
    const int wilds = wildsIn(g, player, group);
    const int naturals = static_cast<int>(group.slots.size()) - wilds;
    const bool roomBelowSeven = g.settings.exactSevenRidavez == kFalse ||
                                static_cast<int>(group.slots.size()) < kRidavezSize;
    return wilds + 1 < naturals && wilds < kMaxWildsInMeld && roomBelowSeven;
}

int tableWildRoom(const GameState& g, int player) {
    int room = 0;
    for (const int meld : meldsOfTeam(g, teamOf(player)))
        room += std::max(0, kMaxWildsInMeld - meldFactsOf(g.meldRecords[meld]).wilds);
    return room;
}

// The extra plan's cards regrouped into legal melds: natural cards by rank, wild cards
// with the new melds they do not outnumber, the rest onto table melds with room.
std::string rebuildFromExtraPlan(const GameState& g, int player, const std::string& extraPlan) {
    Regrouping r;
    std::vector<int> ranks;
    std::vector<std::vector<int>> naturalsByRank;
    for (const int slot : heldExtraSlots(g, player, extraPlan)) {
        if (isWildSlotOf(g, player, slot)) {
            r.wildPool.push_back(slot);
            continue;
        }
        const int rank = g.hands.handRank(slot, player);
        const auto at = std::find(ranks.begin(), ranks.end(), rank);
        if (at == ranks.end()) {
            ranks.push_back(rank);
            naturalsByRank.push_back({slot});
        } else {
            naturalsByRank[static_cast<size_t>(at - ranks.begin())].push_back(slot);
        }
    }
    for (size_t i = 0; i < ranks.size(); ++i) {
        if (ranks[i] != kThreeRank) groupRank(g, player, naturalsByRank[i], r);
    }
    for (PlanPart& group : r.groups) {
        while (!r.wildPool.empty() && groupTakesWild(g, player, group)) {
            group.slots.push_back(r.wildPool.front());
            r.wildPool.erase(r.wildPool.begin());
        }
    }
    int room = tableWildRoom(g, player);
    for (const int wild : r.wildPool) {
        if (room-- <= 0) break;
        r.additions.push_back(PlanPart{kPlanAddMark, {wild}, {}});
    }
    std::vector<PlanPart> parts = r.groups;
    parts.insert(parts.end(), r.additions.begin(), r.additions.end());
    return composePlan(parts);
}

bool planHasAdditions(const std::string& plan) {
    return plan.find(kPlanAddMark) != std::string::npos;
}

// A plan for an extra plan heavier in wild cards than in natural cards: the planner's plan
// with one more wild card (jokers first) laid on a table meld; "" when there is none.
std::string planWithOneMoreWild(const GameState& g, int player, const std::string& plan) {
    for (int n = 1;; ++n) {
        const int wild = nthWildSlot(g, player, n, kTrue);
        if (wild == 0) return {};
        if (!planHoldsSlot(plan, wild)) return plan + kPlanAddMark + slotText(wild);
    }
}

int wildsAmong(const GameState& g, int player, const std::vector<int>& slots) {
    int wilds = 0;
    for (const int slot : slots) {
        if (isWildSlotOf(g, player, slot)) ++wilds;
    }
    return wilds;
}

struct SevenCardSums {
    int withNaturals = 0;  // the naturals that fit within seven, then the wild cards that still fit
    int wildsOnly = 0;     // the wild cards that fit within seven alone
    bool overflows = false;
};

std::vector<int> wildSlotsJokersFirst(const GameState& g, int player) {
    std::vector<int> slots;
    for (int n = 1;; ++n) {
        const int slot = nthWildSlot(g, player, n, kTrue);
        if (slot == 0) return slots;
        slots.push_back(slot);
    }
}

SevenCardSums sevenCardSums(const GameState& g, int player, int cards, int rank,
                            const std::vector<int>& wilds) {
    SevenCardSums sums;
    int room = kRidavezSize - cards;
    int naturals = 0;
    for (int slot = 1; rank != 0 && slot <= g.hands.handCapacity; ++slot) {
        if (g.hands.handRank(slot, player) != rank) continue;
        ++naturals;
        if (room > 0) {
            sums.withNaturals += handCardPoints(g, player, slot);
            --room;
        }
    }
    for (size_t i = 0; i < wilds.size(); ++i) {
        const int value = handCardPoints(g, player, wilds[i]);
        if (static_cast<int>(i) < room) sums.withNaturals += value;
        if (static_cast<int>(i) < kRidavezSize - cards) sums.wildsOnly += value;
    }
    sums.overflows = cards + naturals + static_cast<int>(wilds.size()) > kRidavezSize;
    return sums;
}

}  // namespace

std::string checkForFirstMeldPoints(const GameState& g, int player, const std::string& extraPlan,
                                    const std::string& plan, const TurnPlanContext& context) {
    if (!repairApplies(g, player, context)) return plan;
    const int shortfall = g.teams.firstMeldTarget[teamOf(player)] - teamMeldPoints(g, player);
    if (extraPlan.empty() || shortfall <= 0) return plan;
    const bool buriedBarred =
        g.settings.pileCountsForFirstMeld == 0 && usesBuriedCard(plan, context);
    if (planPoints(g, player, plan) >= shortfall && !buriedBarred) return plan;
    const std::vector<int> extra = heldExtraSlots(g, player, extraPlan);
    const int extraWilds = wildsAmong(g, player, extra);
    if (extraWilds > static_cast<int>(extra.size()) - extraWilds && !planHasAdditions(plan)) {
        const std::string widened = planWithOneMoreWild(g, player, plan);
        if (!widened.empty()) return widened;
    }
    const std::string rebuilt = rebuildFromExtraPlan(g, player, extraPlan);
    const std::string chosen = planPoints(g, player, rebuilt) >= shortfall ? rebuilt : plan;
    if (g.settings.exactSevenRidavez != kFalse && planPoints(g, player, chosen) < shortfall)
        return rebuilt;
    return chosen;
}

int check7CardRidavezError(const GameState& g, int player) {
    if (g.settings.exactSevenRidavez == kFalse || g.settings.pileCountsForFirstMeld == 0) return 0;
    if (g.turn.laidCardsThisTurn == 0) return 0;
    const std::vector<int> wilds = wildSlotsJokersFirst(g, player);
    if (wilds.empty()) return 0;
    int growing = 0;
    for (const int meld : meldsOfTeam(g, teamOf(player))) {
        if (meldFactsOf(g.meldRecords[meld]).cards <= kTrioSize) continue;
        if (growing != 0) return 0;
        growing = meld;
    }
    if (growing == 0) return 0;
    const MeldFacts facts = meldFactsOf(g.meldRecords[growing]);
    const int points = meldPointsForTeam(g, growing, player);
    const SevenCardSums sums = sevenCardSums(g, player, facts.cards, facts.naturalRank, wilds);
    const int target = g.teams.firstMeldTarget[teamOf(player)];
    if (sums.overflows && points + sums.withNaturals < target && points + sums.wildsOnly >= target)
        return growing;
    return 0;
}

int meldTakingAnotherWild(const GameState& g, int player) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        if (!recordOwnedBy(record, teamOf(player))) continue;
        const MeldFacts facts = meldFactsOf(record);
        if (facts.wilds >= kMaxWildsInMeld) continue;
        if (g.settings.exactSevenRidavez != kFalse && facts.cards >= kRidavezSize) continue;
        return meld;
    }
    return 0;
}

}  // namespace ridavez
