// Keeping cards in hand: while the partnership still needs many cards for its ridavezs and
// its members hold few, melding everything now would leave nothing to build them from.

#include <vector>

#include "computer/decision_counts.h"
#include "computer/partnership_state.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "computer/ridavez_shortfall.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr int kFirstSeat = 1;
// The player keeps this many cards beyond the shortfall (one fewer with a protected slot).
constexpr int kSpareCardsKept = 2;
constexpr int kSpareCardsKeptProtected = 1;

bool keepingApplies(const GameState& g, int player) {
    return !partnerWasRefused(g, player) && !holdsGoOutPermission(g, player) &&
           g.settings.drawTwo == 0 && g.deck.stockCount >= g.playerCount;
}

// The cards trimmed so far are counted once: they left the plan and stay in the hand,
// which the hand's count already holds.
bool playerHoldsEnough(const GameState& g, int player, const std::string& plan, int protectedSlot,
                       int shortfall, int trimmed) {
    const int hand = handCount(g, player);
    if (protectedSlot != 0) return shortfall + kSpareCardsKeptProtected < hand + trimmed + 1;
    return shortfall + kSpareCardsKept < hand - planSlotCount(plan);
}

bool partnerHoldsEnough(const GameState& g, int player, int shortfall) {
    for (const int partner : seatsOfTeam(g, teamOf(player))) {
        if (partner == player) continue;
        const int held = handCount(g, partner);
        if (shortfall - g.settings.playStyle < held) return true;
        if (g.playerCount == kThreePlayers && player == kFirstSeat && held >= shortfall)
            return true;
    }
    return false;
}

bool partShielded(const PlanPart& part, int protectedSlot, int upcardSlot) {
    for (const int slot : part.slots) {
        if ((protectedSlot != 0 && slot == protectedSlot) ||
            (upcardSlot != 0 && slot == upcardSlot))
            return true;
    }
    return false;
}

enum class Trim { trimmed, keepPlan, nothingLeft };

// Takes the first new-meld group (else the last ";" entry) that holds neither shielded
// slot out of the plan.
Trim trimOnce(const GameState& g, int player, std::string& plan, int protectedSlot,
              const TurnPlanContext& context, int& trimmed) {
    std::vector<PlanPart> parts = parsePlan(plan);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].mark != kPlanGroupMark) continue;
        if (partShielded(parts[i], protectedSlot, context.upcardSlot)) continue;
        const bool empties = parts.size() == 1;
        if (empties && isPartnerless(g, player) && g.teams.teamHasMelded[teamOf(player)] == 0)
            return Trim::keepPlan;
        trimmed += static_cast<int>(parts[i].slots.size());
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
        plan = composePlan(parts);
        return Trim::trimmed;
    }
    for (size_t i = parts.size(); i-- > 0;) {
        if (parts[i].mark != kPlanAddMark) continue;
        if (partShielded(parts[i], protectedSlot, context.upcardSlot)) continue;
        trimmed += static_cast<int>(parts[i].slots.size());
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
        plan = composePlan(parts);
        return Trim::trimmed;
    }
    return Trim::nothingLeft;
}

}  // namespace

int keepCardsInHand(const GameState& g, int player, std::string& plan, int protectedSlot,
                    const TurnPlanContext& context) {
    if (!keepingApplies(g, player)) return kTrue;
    int trimmed = 0;
    while (true) {
        if (holdsRidavezsToGoOut(g, player)) return kTrue;
        const int shortfall = cardsShortOfRidavezs(g, player, plan);
        if (playerHoldsEnough(g, player, plan, protectedSlot, shortfall, trimmed)) return kTrue;
        if (partnerHoldsEnough(g, player, shortfall)) return kTrue;
        switch (trimOnce(g, player, plan, protectedSlot, context, trimmed)) {
            case Trim::keepPlan:
                return kTrue;
            case Trim::nothingLeft:
                return kFalse;
            case Trim::trimmed:
                break;
        }
        if (plan.empty()) return kFalse;
    }
}

}  // namespace ridavez
