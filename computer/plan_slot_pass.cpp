// The slot pass of a planning run: new melds from the hand, wild cards onto melds they
// bring near seven cards, and the cards reserved to keep a discard.

#include <array>
#include <optional>
#include <vector>

#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "computer/meld_planner.h"
#include "computer/plan_run.h"
#include "computer/plan_steps.h"
#include "computer/record_facts_cache.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez::planning {

namespace {

// A reserved card comes from a group this large; the second from one a card larger.
constexpr int kGroupSparingOne = kMinMeldSize + 1;
constexpr int kGroupSparingTwo = kMinMeldSize + 2;
// A wild card joins a meld that will hold more than this many natural cards.
constexpr int kNaturalsBeforeWild = 3;

// What the pass asks about the table and the hand, read again only after it has laid
// cards: most slots ask while both stand still.
class StandingTable {
  public:
    explicit StandingTable(const PlanRun& run) : run_(run) {
        collected_.slots.reserve(run.heldSlots.size() + 1);
    }

    int meldForNatural(int rank) {
        if (!melds_) melds_.emplace(run_.g, &run_.records);
        return melds_->meldFor(rank, run_.team);
    }
    const std::array<int, kWildRank + 1>& naturalsByRank() {
        if (!naturals_) naturals_ = planning::naturalsByRank(run_);
        return *naturals_;
    }
    int wildsInHand() {
        if (!wilds_) wilds_ = planning::wildsInHand(run_);
        return *wilds_;
    }
    // A wild card that found no meld to bring near seven tells the next one, until cards
    // are laid.
    bool noMeldNearRidavez() const { return noMeldNearRidavez_; }
    void foundNoMeldNearRidavez() { noMeldNearRidavez_ = true; }
    // The pass laid cards onto this record.
    // Storage for the meld collected at each slot, used again from slot to slot.
    CollectedMeld& collected() { return collected_; }
    void cardsLaidOn(int meld) {
        if (melds_) melds_->cardsLaidOn(meld);
        naturals_.reset();
        wilds_.reset();
        noMeldNearRidavez_ = false;
    }

  private:
    const PlanRun& run_;
    std::optional<NaturalMelds> melds_;
    std::optional<std::array<int, kWildRank + 1>> naturals_;
    std::optional<int> wilds_;
    bool noMeldNearRidavez_ = false;
    CollectedMeld collected_;
};

}  // namespace

// --- The slot pass ---

// A wild card goes where, with the hand's natural cards of its rank, a meld can still be
// brought to seven cards by the hand's wild cards.
// Gives the meld it laid cards on, 0 when none.
int placeWildOnNearRidavez(PlanRun& run, int wildSlot, StandingTable& standing) {
    if (standing.noMeldNearRidavez()) return 0;
    const int wilds = standing.wildsInHand();
    const std::array<int, kWildRank + 1>& naturals = standing.naturalsByRank();
    int best = 0;
    int bestSize = 0;
    int bestRank = 0;
    for (int meld = 1; meld <= run.g.meldCount; ++meld) {
        const std::optional<MeldFacts> owned = run.records.factsIfOwnedBy(run.g, meld, run.team);
        if (!owned) continue;
        const MeldFacts& facts = *owned;
        const int size = facts.cards + (facts.naturalRank == 0 ? 0 : naturals[facts.naturalRank]);
        if (size >= kRidavezSize - wilds && size - facts.wilds > kNaturalsBeforeWild &&
            size < kRidavezSize && size > bestSize) {
            best = meld;
            bestSize = size;
            bestRank = facts.naturalRank;
        }
    }
    if (best == 0) {
        standing.foundNoMeldNearRidavez();
        return 0;
    }
    for (size_t i = 0; bestRank != 0 && i < run.heldSlots.size(); ++i) {
        const int slot = run.heldSlots[i];
        if (rankInSlot(run, slot) == bestRank) addToMeld(run, slot, best);
    }
    addToMeld(run, wildSlot, best);
    return best;
}

void reserve(PlanRun& run, int slot) {
    if (!run.q.held()) {
        run.q = {slot, laidValue(run, slot)};
    } else if (!run.r.held()) {
        run.r = {slot, laidValue(run, slot)};
    }
}

// reserveFromGroup would reserve a card of this group.
bool mayReserveFrom(const PlanRun& run, const std::vector<int>& slots) {
    return static_cast<int>(slots.size()) >= kGroupSparingOne && !(run.q.held() && run.r.held());
}

// The cheapest cards of a large new meld can be given back later to keep a discard.
void reserveFromGroup(PlanRun& run, const std::vector<int>& slots) {
    const int size = static_cast<int>(slots.size());
    auto lowestCode = [&](int except) {
        int lowest = 0;
        for (const int slot : slots) {
            if (slot == except) continue;
            if (lowest == 0 || run.laidHand[slot] < run.laidHand[lowest]) lowest = slot;
        }
        return lowest;
    };
    bool qFromHere = false;
    if (size >= kGroupSparingOne && !run.q.held()) {
        const int slot = lowestCode(0);
        run.q = {slot, laidValue(run, slot)};
        qFromHere = true;
    }
    if (!run.r.held() && size >= (qFromHere ? kGroupSparingTwo : kGroupSparingOne)) {
        const int slot = lowestCode(qFromHere ? run.q.slot : 0);
        run.r = {slot, laidValue(run, slot)};
    }
}

// Gives the meld it started, 0 when none.
int planNaturalCard(PlanRun& run, int slot, StandingTable& standing) {
    const int rank = rankInSlot(run, slot);
    if (standing.meldForNatural(rank) != 0) {
        // It can join a table meld later; meanwhile it may be the card kept to discard.
        reserve(run, slot);
        return 0;
    }
    const bool counted = rank > 0 && rank < kWildRank;
    if (counted && cardsOfRank(run, rank) < kFewestCardsForMeld) return 0;
    CollectedMeld& collected = standing.collected();
    collectMeldInRun(run, rank, collected);
    if (!collected.makesMeld()) return 0;
    const int meld = startGroup(run, collected.slots);
    // The ridavez count is asked only when the group could spare a card to reserve.
    if (mayReserveFrom(run, collected.slots) && lacksRidavezs(run))
        reserveFromGroup(run, collected.slots);
    return meld;
}

void slotPass(PlanRun& run) {
    StandingTable standing(run);
    for (const int slot : run.heldSlots) {
        const int rank = rankInSlot(run, slot);
        if (rank == 0) continue;
        const int laidOn = isWildRank(rank) ? placeWildOnNearRidavez(run, slot, standing)
                                            : planNaturalCard(run, slot, standing);
        if (laidOn != 0) standing.cardsLaidOn(laidOn);
    }
}
}  // namespace ridavez::planning
