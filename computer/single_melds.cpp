// When the plan is not melded whole: which single melds are laid one at a time, and which
// single cards are laid off onto the partnership's melds.

#include <vector>

#include "computer/decision_counts.h"
#include "computer/going_out.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "computer/meld_planner.h"
#include "computer/partnership_state.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Below this many cards a partnership without its ridavezs melds nothing one at a time.
constexpr int kHandForSingleMelds = 5;
// An opponent holding this many cards or more is not about to go out.
constexpr int kOpponentCardsAtEase = 7;
constexpr int kOneShortOfRidavez = kRidavezSize - 1;

bool lacksRidavezs(const GameState& g, int player) {
    return !holdsRidavezsToGoOut(g, player);
}

bool opponentsNotAboutToGoOut(const GameState& g, int player) {
    const std::vector<int> opponents = seatsOfTeam(g, 1 - teamOf(player));
    if (!opponents.empty() && holdsRidavezsToGoOut(g, opponents.front())) return true;
    for (const int seat : opponents) {
        if (handCount(g, seat) >= kOpponentCardsAtEase) return false;
    }
    return true;
}

// The collected meld's slots as one group; the last natural card stays in the hand when
// the meld would take the player's every card while the partnership lacks its ridavezs.
std::string groupFor(const GameState& g, int player, const CollectedMeld& collected) {
    std::vector<int> slots = collected.slots;
    if (handCount(g, player) == static_cast<int>(slots.size()) && lacksRidavezs(g, player)) {
        if (static_cast<int>(slots.size()) <= kMinMeldSize) return {};
        const size_t naturalEnd = collected.addedWild ? slots.size() - 1 : slots.size();
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(naturalEnd - 1));
    }
    return composePlan({PlanPart{kPlanGroupMark, slots, {}}});
}

bool singleMeldAllowed(const GameState& g, int player, const std::string& group,
                       const TurnPlanContext& context) {
    std::string kept = group;
    if (keepCardsInHand(g, player, kept, 0, context) != kTrue || kept != group) return false;
    std::string trimmed = group;
    if (trimWildTrios(g, player, trimmed, std::string(), 0) != kTrue || trimmed != group)
        return false;
    const int left = handCount(g, player) - planSlotCount(group);
    const bool permitted = holdsGoOutPermission(g, player);
    if (!permitted) {
        if (left <= kCardsToKeep) return false;
        if (!context.makingFirstMeld && frozenPileReserve(g, player, group) != kTrue) return false;
    }
    if (isPartnerless(g, player)) {
        if (permitted && left == 0) return false;
        if (!opponentsNotAboutToGoOut(g, player)) return false;
    }
    return true;
}

// goOutCheck on the hand as it stands, with the stockpile counted as not empty when asked.
int goOutAnswer(GameState& g, Port& port, int player, bool stockAsIfFull) {
    const int stock = g.deck.stockCount;
    if (stockAsIfFull && stock == 0) g.deck.stockCount = 1;
    const int answer = goOutCheck(g, port, player, std::string(), kModeKeepDiscard, kAskPartner);
    g.deck.stockCount = stock;
    return answer;
}

// goOutCheck with the card taken out of the hand for the question.
int goOutAnswerWithout(GameState& g, Port& port, int player, int slot) {
    const int rank = g.hands.handRank(slot, player);
    g.hands.handRank(slot, player) = 0;
    const int answer = goOutAnswer(g, port, player, false);
    g.hands.handRank(slot, player) = rank;
    return answer;
}

// The first partnership meld one card short of a ridavez that can still take a wild card.
int sixCardMeldForWild(const GameState& g, int player) {
    for (const int meld : meldsOfTeam(g, teamOf(player))) {
        const MeldFacts facts = meldFactsOf(g.meldRecords[meld]);
        if (facts.cards == kOneShortOfRidavez && facts.wilds < kMaxWildsInMeld) return meld;
    }
    return 0;
}

LayOffDecision keep() {
    return LayOffDecision{LayOffAction::keep, 0};
}

}  // namespace

bool mayMeldOneAtATime(const GameState& g, int player) {
    return !(handCount(g, player) < kHandForSingleMelds && lacksRidavezs(g, player));
}

std::string singleMeldPlan(const GameState& g, int player, int slot,
                           const TurnPlanContext& context) {
    if (!slotHoldsCard(g, player, slot)) return {};
    const int rank = g.hands.handRank(slot, player);
    if (isWildRank(rank) || rank == kThreeRank) return {};
    // A rank the partnership already melds is laid off card by card instead.
    if (findMeldForCard(g, player, slot, teamOf(player)) != 0) return {};
    const CollectedMeld collected = collectMeld(g, rank, g.hands.handSuit(slot, player), player);
    if (!collected.makesMeld()) return {};
    const std::string group = groupFor(g, player, collected);
    if (group.empty() || !singleMeldAllowed(g, player, group, context)) return {};
    return group;
}

LayOffDecision layOffDecision(GameState& g, Port& port, int player, int slot,
                              const TurnPlanContext& context) {
    if (!slotHoldsCard(g, player, slot)) return keep();
    const int meld = findMeldForCard(g, player, slot, teamOf(player));
    if (meld == 0) return keep();
    const int held = handCount(g, player);
    const bool lacks = lacksRidavezs(g, player);
    const bool askingAllowed =
        g.settings.mustAskPartner == kFalse || holdsGoOutPermission(g, player);
    if (g.deck.stockCount == 0 && askingAllowed && lacks && held <= kCardsToKeep) {
        g.turn.goOutPermission = 0;
        if (goOutAnswer(g, port, player, true) != kGoesOut) {
            return LayOffDecision{LayOffAction::stop, 0};
        }
    }
    if (held <= kCardsToKeep && !holdsGoOutPermission(g, player)) {
        if (goOutAnswer(g, port, player, false) != kGoesOut) return keep();
        if (goOutAnswerWithout(g, port, player, slot) != kGoesOut) return keep();
    }
    const std::string single = composePlan({PlanPart{kPlanAddMark, {slot}, {}}});
    if (!holdsGoOutPermission(g, player) && frozenPileReserve(g, player, single) != kTrue)
        return keep();
    int target = meld;
    if (isWildRank(g.hands.handRank(slot, player))) {
        const int sixCards = sixCardMeldForWild(g, player);
        if (sixCards != 0) {
            target = sixCards;
        } else if (!holdsGoOutPermission(g, player)) {
            return keep();
        }
    }
    std::string kept = single;
    if (keepCardsInHand(g, player, kept, 0, context) != kTrue || kept != single) return keep();
    if (held <= kCardsToKeep && lacks) return keep();
    return LayOffDecision{LayOffAction::layOff, target};
}

}  // namespace ridavez
