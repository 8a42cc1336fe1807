// Keeping a discard in a planning run: the card held back, the discard chosen, and the
// plan given back when it would empty the hand.

#include <vector>

#include "computer/discard_choice.h"
#include "computer/going_out.h"
#include "computer/going_out_shortcuts.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "computer/plan_run.h"
#include "computer/plan_steps.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez::planning {

namespace {

// A plan longer than one three-card group (",aabbcc").
constexpr size_t kOneTrioPlanLength = 1 + 2 * kMinMeldSize;
// Three-card melds with their wild card count as cheap to give up.
constexpr int kTrioSize = kMinMeldSize;

}  // namespace

// --- Keeping a discard ---

// Takes a reserved card back from the plan; it becomes the discard candidate.
void takeBackReserved(PlanRun& run, int slot, bool keepGroupWhole) {
    const size_t group = groupOf(run, slot);
    if (keepGroupWhole && group < run.groups.size() &&
        run.groups[group].slots.size() <= static_cast<size_t>(kMinMeldSize)) {
        giveBackGroup(run, group);
    } else {
        giveBackCard(run, slot);
    }
    returnToHand(run, slot);
    run.candidate = slot;
    takeOutOfHand(run, slot);
}

bool keepADiscard(PlanRun& run) {
    const int check = goOut(run, kModeKeepDiscard);
    if (cardsInHand(run) > 1) {
        run.candidate = highestCardSlot(run.g, run.player, 1, run.heldSlots);
        takeOutOfHand(run, run.candidate);
        return true;
    }
    if (check == kGoesOut) return true;
    if (run.q.held()) {
        takeBackReserved(run, run.q.slot, false);
        return true;
    }
    if (run.r.held()) {
        takeBackReserved(run, run.r.slot, true);
        return true;
    }
    return backOffPlan(run);
}

bool firstMeldReachedByPlan(const PlanRun& run) {
    const GameState& g = run.g;
    const int target = g.teams.firstMeldTarget[run.team];
    if (g.teams.teamHasMelded[run.team] != 0 || target <= 0) return true;
    return tablePointsOf(g, run.player) >= target;
}

// --- The discard ---

void meldThreesGroup(PlanRun& run, const std::vector<int>& slots) {
    if (!slots.empty()) startGroup(run, slots);
}

// Black threes are melded only by a seat going out; a three chosen as the discard may
// let the seat meld the other threes and throw another card instead.
void settleThreeDiscard(PlanRun& run, int chosen) {
    std::vector<int> threes;
    if (rankInSlot(run, chosen) != kThreeRank) {
        setDiscard(run, chosen);
        if (meldBlackThreesToGoOut(run.g, run.port, run.player, threes, run.readyAnswer) == kTrue) {
            meldThreesGroup(run, threes);
        }
        return;
    }
    int other = 0;
    for (size_t i = 0; i < run.heldSlots.size() && other == 0; ++i) {
        const int slot = run.heldSlots[i];
        const int rank = rankInSlot(run, slot);
        if (rank != 0 && rank != kThreeRank) other = slot;
    }
    if (other == 0) {
        setDiscard(run, chosen);
        return;
    }
    takeOutOfHand(run, other);
    if (meldBlackThreesToGoOut(run.g, run.port, run.player, threes, run.readyAnswer) == kTrue) {
        run.discardSlot = other;
        run.discardValue = laidValue(run, other);
        meldThreesGroup(run, threes);
        return;
    }
    returnToHand(run, other);
    setDiscard(run, chosen);
}

void chooseTheDiscard(PlanRun& run) {
    if (run.discardSlot != 0) {
        // Back here after giving cards back: the old discard is the candidate again.
        run.candidate = run.discardSlot;
        run.discardSlot = 0;
        run.discardValue = 0;
    }
    const bool keepCandidate = (stockEmpty(run.g) && run.candidate != 0) || holdsPermission(run);
    if (keepCandidate) {
        if (run.candidate != 0) {
            run.discardSlot = run.candidate;
            run.discardValue = laidValue(run, run.candidate);
        }
        run.candidate = 0;
        return;
    }
    returnToHand(run, run.candidate);
    run.candidate = 0;
    const int chosen = chooseDiscard(run.g, run.player, &run.records);
    if (chosen != 0) settleThreeDiscard(run, chosen);
}

// --- Leaving a card ---

size_t lastWildTrio(const PlanRun& run) {
    for (size_t i = run.groups.size(); i-- > 0;) {
        const std::vector<int>& slots = run.groups[i].slots;
        if (slots.size() != static_cast<size_t>(kTrioSize)) continue;
        for (const int slot : slots) {
            if (isWild(run.laidHand[slot])) return i;
        }
    }
    return run.groups.size();
}

// Of a group of more than three cards the natural card with the lowest code goes back:
// the group keeps its best cards and stays a legal meld.
int lowestNaturalOf(const PlanRun& run, const PlannedGroup& group) {
    int lowest = 0;
    for (const int slot : group.slots) {
        if (isWild(run.laidHand[slot])) continue;
        if (lowest == 0 || run.laidHand[slot] < run.laidHand[lowest]) lowest = slot;
    }
    return lowest;
}

bool giveBackLastSeparatedPart(PlanRun& run) {
    if (!run.additions.empty()) return giveBackCard(run, run.additions.back().slot);
    if (run.groups.empty()) return false;
    const PlannedGroup& last = run.groups.back();
    if (last.slots.size() <= static_cast<size_t>(kMinMeldSize)) {
        giveBackGroup(run, run.groups.size() - 1);
        return true;
    }
    return giveBackCard(run, lowestNaturalOf(run, last));
}

void leaveACard(PlanRun& run) {
    for (;;) {
        const int cards = cardsInHand(run);
        const bool emptied = cards == 0 || (cards == 1 && run.discardSlot == 0);
        if (!emptied || (holdsPermission(run) && !lacksRidavezs(run))) return;
        bool gaveBack = false;
        if (run.additions.empty() && planText(run).size() > kOneTrioPlanLength) {
            const size_t trio = lastWildTrio(run);
            if (trio < run.groups.size()) {
                giveBackGroup(run, trio);
                gaveBack = true;
            }
        }
        if (!gaveBack && !giveBackLastSeparatedPart(run)) return;
        if (run.discardSlot == 0) {
            if (const int chosen = chooseDiscard(run.g, run.player, &run.records); chosen != 0) {
                setDiscard(run, chosen);
            }
        }
    }
}
}  // namespace ridavez::planning
