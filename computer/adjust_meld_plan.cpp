// The order in which a computer seat's plan adjustments are applied before the engine
// melds: each step may change the plan, or decide that it is melded one meld at a time,
// or not at all.

#include <vector>

#include "computer/going_out.h"
#include "computer/partnership_state.h"
#include "computer/pile_decision.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

AdjustedPlan answer(MeldPlanAction action, const std::string& plan = {}, bool untilFirst = false) {
    return AdjustedPlan{action, plan, untilFirst};
}

bool plansSpareWilds(const GameState& g, int player, const std::string& plan) {
    if (partnerWasRefused(g, player) && !holdsGoOutPermission(g, player)) return true;
    if (g.deck.stockCount > 0) return false;
    return handCount(g, player) - planSlotCount(plan) > 1 || holdsRidavezsToGoOut(g, player);
}

// The plan without its last new-meld group, or without its ";" section when it ends with one.
std::string withoutLastPart(const std::string& plan) {
    std::vector<PlanPart> parts = parsePlan(groupsBeforeAdditions(plan));
    if (parts.empty()) return {};
    if (parts.back().mark == kPlanAddMark) {
        while (!parts.empty() && parts.back().mark == kPlanAddMark)
            parts.pop_back();
    } else {
        parts.pop_back();
    }
    return composePlan(parts);
}

bool reachesFirstMeldTarget(const GameState& g, int player, const std::string& plan) {
    const int points = partnershipTablePoints(g, player) + planPoints(g, player, plan);
    return points >= g.teams.firstMeldTarget[teamOf(player)];
}

// Step 9: a partnerless seat does not strand itself by melding. The first meld's minimum
// holds over that: a plan that reaches the target is never cut below it, so it is melded
// whole, as a partnership past its first meld melds a stranding plan.
AdjustedPlan meldUnlessStranded(const GameState& g, int player, const std::string& plan,
                                bool untilFirst) {
    if (!isPartnerless(g, player)) return answer(MeldPlanAction::meldWhole, plan, untilFirst);
    int result = kTrue;
    strandingVeto(g, player, plan, result, kVetoBeforeDiscard);
    const bool targetReached =
        partnershipTablePoints(g, player) >= g.teams.firstMeldTarget[teamOf(player)];
    if (result != 0 || targetReached) return answer(MeldPlanAction::meldWhole, plan, untilFirst);
    const std::string shorter = withoutLastPart(plan);
    if (reachesFirstMeldTarget(g, player, plan) && !reachesFirstMeldTarget(g, player, shorter))
        return answer(MeldPlanAction::meldWhole, plan, untilFirst);
    if (shorter.empty()) return answer(MeldPlanAction::dropped);
    return answer(MeldPlanAction::meldWhole, shorter, untilFirst);
}

}  // namespace

AdjustedPlan adjustMeldPlan(GameState& g, Port& port, int player, const std::string& plan,
                            const TurnPlanContext& context) {
    std::string adjusted = plan;
    // 1. A plan that empties the hand stands only when the player may go out.
    if (handCount(g, player) - planSlotCount(adjusted) == 0 &&
        goOutCheck(g, port, player, adjusted, kModeKeepDiscard, kAskPartner) != kGoesOut) {
        return answer(MeldPlanAction::dropped);
    }
    // 2. Spare wild cards.
    if (plansSpareWilds(g, player, adjusted)) addSpareWilds(g, player, adjusted);
    // 3. Holding melds back; a first meld under way is still finished.
    const int target = g.teams.firstMeldTarget[teamOf(player)];
    const int table = partnershipTablePoints(g, player);
    bool untilFirst = false;
    if (holdMeldsBack(g, player, adjusted) == kFalse) {
        if (table <= 0 || table >= target) return answer(MeldPlanAction::layOffOnly);
        untilFirst = true;
    }
    // 4. Going out with black threes.
    markBlackThreeGoOut(g, player, adjusted);
    // 5. Weak three-card melds with a wild card.
    if (trimWildTrios(g, player, adjusted, std::string(), 0) == kFalse)
        return answer(MeldPlanAction::layOffOnly);
    // 6. Cards kept in hand for the ridavezs.
    if (table >= target && keepCardsInHand(g, player, adjusted, 0, context) == kFalse)
        return answer(MeldPlanAction::oneMeldAtATime);
    // 7. Cards kept for capturing a frozen pile.
    if (!holdsGoOutPermission(g, player) && !context.makingFirstMeld &&
        frozenPileReserve(g, player, adjusted) == kFalse) {
        return answer(MeldPlanAction::oneMeldAtATime);
    }
    // 8 and 10 are the engine's: it keeps the planner's discard slot and places every ";"
    // wild card where redirectWild says. 9. Meld, unless a partnerless seat strands itself.
    return meldUnlessStranded(g, player, adjusted, untilFirst);
}

}  // namespace ridavez
