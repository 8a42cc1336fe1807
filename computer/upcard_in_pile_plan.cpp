#include "computer/upcard_in_pile_plan.h"

#include <vector>

#include "computer/pile_decision.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/pile_facts.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// A card to discard and one to hold after it: fewer, and the seat would go out.
constexpr int kCardsKeptBesideMelds = 2;

// The cards the seat would hold once the whole pile is taken, by slot: each pile card, from
// the upcard down, goes into the first empty slot, as the plan numbers them.
std::vector<CardCode> handAfterTake(const GameState& g, int seat) {
    std::vector<CardCode> held(static_cast<size_t>(g.hands.handCapacity) + 1, 0);
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot)
        held[static_cast<size_t>(slot)] = handCode(g, seat, slot);
    int next = 1;
    for (int position = g.deck.discardTop; position <= g.deck.deckSize; ++position) {
        while (next <= g.hands.handCapacity && held[static_cast<size_t>(next)] != 0)
            ++next;
        if (next > g.hands.handCapacity) break;
        held[static_cast<size_t>(next)] = g.deck.deckArray[position];
    }
    return held;
}

}  // namespace

bool pilePlanMeldsUpcard(const GameState& g, int seat, const PilePlan& plan) {
    if (!plan.upcardPlan.empty() || g.deck.discardEmpty()) return true;
    const CardCode upcard = g.deck.deckArray[g.deck.discardTop];
    const std::vector<CardCode> held = handAfterTake(g, seat);
    std::vector<bool> planned(held.size(), false);
    for (int slot : planSlots(plan.extraMeldPlan)) {
        if (slot >= 1 && slot < static_cast<int>(held.size()))
            planned[static_cast<size_t>(slot)] = true;
    }
    const auto ofUpcardRank = [&](CardCode code) {
        return code != 0 && !isWild(code) && rankOf(code) == rankOf(upcard);
    };
    int kept = 0;
    int pairKept = -1;  // the upcard is one of them
    for (size_t slot = 1; slot < held.size(); ++slot) {
        if (planned[slot] && ofUpcardRank(held[slot])) return true;
        if (planned[slot] || held[slot] == 0) continue;
        ++kept;
        if (ofUpcardRank(held[slot])) ++pairKept;
    }
    // Else the upcard makes a meld of its own with two natural cards the plan leaves, and
    // the hand still keeps a card to discard and one more.
    return pairKept >= kNaturalPair && kept - kNaturalPair - 1 >= kCardsKeptBesideMelds;
}

}  // namespace ridavez
