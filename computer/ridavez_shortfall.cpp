/*
 * Estimates how many more cards the partnership needs before it has enough ridavezs to go out,
 * supposing the plan is melded. The plan's text is split into new group sizes and added slots; the
 * additions are matched by rank to the table melds, which gives the ridavezs completed and the
 * melds still growing. New groups then join that tally, and the two largest unfinished melds and
 * the added wild cards reduce the number of cards required.
 */
#include "computer/ridavez_shortfall.h"

#include <algorithm>

#include "computer/partnership_state.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Keeps the two largest sizes seen.
struct TwoLargest {
    int largest = 0;
    int second = 0;

    // Equal sizes fill both places: 5, 5, 4 leaves 5 and 5.
    void offer(int size) {
        if (size > largest) {
            second = largest;
            largest = size;
        } else if (size > second) {
            second = size;
        }
    }
};

struct PlanCards {
    std::vector<int> groupSizes;
    std::vector<int> additions;  // slots of the ";" entries
};

PlanCards readPlan(const std::string& plan) {
    PlanCards cards;
    for (const PlanPart& part : parsePlan(plan)) {
        if (part.mark == kPlanGroupMark)
            cards.groupSizes.push_back(static_cast<int>(part.slots.size()));
        if (part.mark == kPlanAddMark)
            cards.additions.insert(cards.additions.end(), part.slots.begin(), part.slots.end());
    }
    return cards;
}

int additionsOfRank(const GameState& g, int player, const std::vector<int>& additions, int rank) {
    int count = 0;
    for (int slot : additions) {
        if (slotHoldsCard(g, player, slot) && g.hands.handRank(slot, player) == rank) ++count;
    }
    return count;
}

}  // namespace

int cardsShortOfRidavezs(const GameState& g, int player, const std::string& plan) {
    if (g.turn.goOutPermission == player) return 0;
    const PlanCards cards = readPlan(plan);

    int completed = 0;
    TwoLargest growing;
    for (int meld : meldsOfTeam(g, teamOf(player))) {
        const MeldInfo info = parseMeld(g, meld);
        const int extended =
            info.cardCount + additionsOfRank(g, player, cards.additions, info.meldRank);
        // Counts only melds the plan lifts to seven; those already there come in through
        // ridavezCount below and would otherwise be counted twice.
        if (info.cardCount < kRidavezSize && extended >= kRidavezSize) ++completed;
        if (extended < kRidavezSize) growing.offer(extended);
    }
    const int required = g.settings.ridavezsToGoOut;
    const int held = ridavezCount(g, player) + completed;
    if (held >= required) return 0;

    int needed = required - held;
    for (int size : cards.groupSizes) {
        if (size < kRidavezSize) {
            growing.offer(size);
            continue;
        }
        // A new group of seven is a ridavez of its own; the last one needed means none short.
        if (needed <= 1) return 0;
        --needed;
    }

    int wilds = 0;
    for (int slot : cards.additions) {
        if (slotHoldsCard(g, player, slot) && isWildRank(g.hands.handRank(slot, player))) ++wilds;
    }
    // With largest 5, second 4 and one wild card, one ridavez needs 7 - 5 - 1 = 1 more card and
    // two need 14 - 5 - 4 - 1 = 4. Surplus wild cards can push the result below zero, hence the
    // floor.
    const int short1 = kRidavezSize - growing.largest - wilds;
    const int short2 = 2 * kRidavezSize - growing.largest - growing.second - wilds;
    return std::max(0, needed <= 1 ? short1 : short2);
}

}  // namespace ridavez
