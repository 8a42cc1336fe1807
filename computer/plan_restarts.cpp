// planMeldsWithRestarts: the planner's greedy runs depend on the order of the hand, so a
// few random orderings are tried as well, within a small time budget.

#include <vector>

#include "computer/meld_planner.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/port.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Trials go on while fewer than this many have run ...
constexpr int kMostTrials = 6;
// ... while less than this has passed since planning began ...
constexpr double kTrialBudgetSeconds = 0.15;
// ... and while the clock of the day is past this, so a wrap at midnight ends the trials.
constexpr double kMidnightGuardSeconds = 1.0;
// Hands of at least this many cards get two extra orderings, and more while time allows;
// a smaller hand gets one more ordering than it has pairs of cards.
constexpr int kFullOrderingHand = 4;
constexpr int kFullExtraOrderings = 2;

struct SlotCard {
    int rank = 0;
    int suit = 0;
    int copy = 0;
};

int highestOccupiedSlot(const GameState& g, int player) {
    for (int slot = g.hands.handCapacity; slot >= 1; --slot) {
        if (g.hands.handRank(slot, player) != 0) return slot;
    }
    return 0;
}

void putCard(GameState& g, int player, int slot, const SlotCard& card) {
    g.hands.handRank(slot, player) = card.rank;
    g.hands.handSuit(slot, player) = card.suit;
    g.hands.handCopy(slot, player) = card.copy;
}

// Deals the copied slots 1..L into random slots and notes where each came from.
void dealInRandomOrder(GameState& g, int player, const std::vector<SlotCard>& copied,
                       std::vector<int>& homeOf) {
    const int last = static_cast<int>(copied.size()) - 1;
    std::vector<bool> taken(copied.size(), false);
    for (int home = 1; home <= last; ++home) {
        int slot = 0;
        do {
            slot = static_cast<int>(g.random.next() * last) + 1;
        } while (taken[slot]);
        taken[slot] = true;
        putCard(g, player, slot, copied[home]);
        homeOf[slot] = home;
    }
}

}  // namespace

int planMeldsWithRestarts(GameState& g, Port& port, int player, int& cardsLeft, int& discardSlot,
                          int& discardValue, std::string& plan) {
    const double start = port.timer();
    cardsLeft = handCount(g, player);
    discardSlot = 0;
    discardValue = 0;
    plan.clear();
    const int last = highestOccupiedSlot(g, player);
    if (last == 0) return kNoPlanScore;

    std::vector<SlotCard> copied(static_cast<size_t>(last) + 1);
    for (int slot = 1; slot <= last; ++slot) {
        copied[slot] = {g.hands.handRank(slot, player), g.hands.handSuit(slot, player),
                        g.hands.handCopy(slot, player)};
    }
    const int cards = cardsLeft;
    const int extraOrderings = cards < kFullOrderingHand ? cards / 2 + 1 : kFullExtraOrderings;

    int best = kNoPlanScore;
    std::vector<int> homeOf(static_cast<size_t>(g.hands.handCapacity) + 1);
    for (int trial = 0;; ++trial) {
        for (size_t slot = 0; slot < homeOf.size(); ++slot)
            homeOf[slot] = static_cast<int>(slot);
        if (trial > 0) dealInRandomOrder(g, player, copied, homeOf);
        port.pump();

        int trialCardsLeft = 0;
        int trialDiscard = 0;
        int trialDiscardValue = 0;
        std::string trialPlan;
        const int score =
            planMelds(g, port, player, trialCardsLeft, trialDiscard, trialDiscardValue, trialPlan);
        if (score < best) {
            best = score;
            cardsLeft = trialCardsLeft;
            discardSlot = homeOf[trialDiscard];
            discardValue = trialDiscardValue;
            plan = mapPlanSlots(trialPlan, homeOf);
        }
        if (best == 0) break;
        if (trial >= extraOrderings) {
            const int next = trial + 1;
            const double now = port.timer();
            const bool goOn = next < kMostTrials && cards >= kFullOrderingHand &&
                              now - start < kTrialBudgetSeconds && now > kMidnightGuardSeconds;
            if (!goOn) break;
        }
    }
    for (int slot = 1; slot <= last; ++slot)
        putCard(g, player, slot, copied[slot]);
    return best;
}

}  // namespace ridavez
