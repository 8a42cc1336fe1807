#include "review/auto_meld_plan.h"

#include <algorithm>
#include <vector>

#include "computer/hand_evaluation.h"
#include "computer/plan_text.h"
#include "model/cards.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Cards a lay-off must leave in the hand: going out is for the human to decide.
constexpr int kCardsKeptByLayOffs = 2;

int rankInHumanSlot(const GameState& g, int slot) {
    return rankOf(handCode(g, g.playerCount, slot));
}

// The first mark at index `from` or later, std::string::npos when there is none.
size_t findMark(const std::string& plan, char mark, size_t from) {
    return from < plan.size() ? plan.find(mark, from) : std::string::npos;
}

}  // namespace

std::optional<std::string> planCutShortOfGoingOut(const std::string& plan) {
    // Marks at the plan's very first character do not count: cutting there keeps it all.
    if (const size_t group = findMark(plan, kPlanGroupMark, 1); group != std::string::npos)
        return plan.substr(group);
    size_t addition = findMark(plan, kPlanAddMark, 1);
    if (addition != std::string::npos && !plan.starts_with(kPlanGroupMark))
        addition = findMark(plan, kPlanAddMark, addition + 1);
    if (addition == std::string::npos) return std::nullopt;
    return plan.substr(addition);
}

std::string planWithoutWildCards(const GameState& g, const std::string& plan) {
    std::vector<PlanPart> parts = parsePlan(plan);
    std::erase_if(parts, [&](const PlanPart& part) {
        return std::ranges::any_of(part.slots,
                                   [&](int slot) { return isWildRank(rankInHumanSlot(g, slot)); });
    });
    return composePlan(parts);
}

std::string planWithoutThrees(const GameState& g, const std::string& plan) {
    std::string kept = plan;
    for (int slot : planSlots(plan)) {
        if (rankInHumanSlot(g, slot) == kThreeRank) kept = planWithoutSlot(kept, slot);
    }
    return kept;
}

std::string planWithLayOffs(const GameState& g, const std::string& plan) {
    const int human = g.playerCount;
    const int team = teamOf(human);
    std::string laid = plan;
    int staying = handCount(g, human) - planSlotCount(plan);
    for (int slot = 1; slot <= g.hands.handCapacity && staying > kCardsKeptByLayOffs; ++slot) {
        if (!slotHoldsCard(g, human, slot) || isWildRank(rankInHumanSlot(g, slot))) continue;
        if (planHoldsSlot(laid, slot) || findMeldForCard(g, human, slot, team) == 0) continue;
        laid += kPlanAddMark;
        appendSlotText(laid, slot);
        --staying;
    }
    return laid;
}

}  // namespace ridavez
