// Going out in a planning run: leave taken with two cards left, cards laid off for it,
// and the last cards melded when going out is allowed.

#include <optional>
#include <string>

#include "computer/discard_choice.h"
#include "computer/going_out.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "computer/partner_permission.h"
#include "computer/plan_run.h"
#include "computer/plan_steps.h"
#include "computer/record_facts_cache.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez::planning {

namespace {

constexpr int kOneShortOfRidavez = kRidavezSize - 1;

}  // namespace

// --- Going-out assessment ---

bool bothCardsFitSixCardMelds(const PlanRun& run) {
    for (const int slot : run.heldSlots) {
        if (rankInSlot(run, slot) == 0) continue;
        const int meld = findMeldForCard(run.g, run.player, slot, run.team, &run.records);
        if (meld == 0 || run.records.facts(run.g, meld).cards != kOneShortOfRidavez) {
            return false;
        }
    }
    return true;
}

// With two cards left a seat that can finish its ridavezs takes leave to go out at once.
bool grantsItselfLeave(PlanRun& run) {
    GameState& g = run.g;
    if (!lacksRidavezs(run)) return true;
    if (run.records.ridavezCount(g, run.team) >= 1 || g.settings.ridavezsToGoOut == 1) {
        std::string laidOff;
        return canAddMakesRidavez(g, run.player, laidOff) == kTrue;
    }
    return bothCardsFitSixCardMelds(run);
}

void layOffForGoingOut(PlanRun& run) {
    // The records are read once, and again only where a card was laid off.
    NaturalMelds naturalMelds(run.g, &run.records);
    for (const int slot : run.heldSlots) {
        const int rank = rankInSlot(run, slot);
        if (rank == 0 || isWildRank(rank)) continue;
        if (const int meld = naturalMelds.meldFor(rank, run.team); meld != 0) {
            addToMeld(run, slot, meld);
            naturalMelds.cardsLaidOn(meld);
        }
    }
    while (lacksRidavezs(run)) {
        const int wild = firstWildSlot(run);
        const int meld = largestMeldBelowSeven(run);
        if (wild == 0 || meld == 0) return;
        if (run.records.facts(run.g, meld).cards <= kMinMeldSize) return;
        addToMeld(run, wild, meld);
    }
}

void assessGoingOut(PlanRun& run) {
    const int cards = cardsInHand(run);
    if (cards < 2) {
        if (goOut(run, kModeKeepDiscard) != kGoesOut) return;
    } else if (cards == 2 && run.g.turn.goOutPermission == 0) {
        if (!grantsItselfLeave(run)) return;
        run.g.turn.goOutPermission = run.player;
    }
    if (holdsPermission(run)) layOffForGoingOut(run);
}

// --- Going out with the last cards ---

bool sixCardMeldOfRank(const PlanRun& run, int rank) {
    for (int meld = 1; meld <= run.g.meldCount; ++meld) {
        const std::optional<MeldFacts> owned = run.records.factsIfOwnedBy(run.g, meld, run.team);
        if (!owned) continue;
        const MeldFacts& facts = *owned;
        if (facts.naturalRank == rank && facts.cards == kOneShortOfRidavez) return true;
    }
    return false;
}

// Going out is allowed: the discard itself goes onto a meld when it can, unless the one
// card left is about to complete a six-card meld that the partnership still needs.
void meldTheDiscardWhenAllowed(PlanRun& run, int check) {
    if (check != kGoesOut || run.discardSlot == 0) return;
    if (lacksRidavezs(run) && cardsInHand(run) == 1 &&
        sixCardMeldOfRank(run, rankInSlot(run, firstOccupiedSlot(run)))) {
        return;
    }
    const int meld = meldForHeldCard(run, run.discardSlot);
    if (meld == 0) return;
    const int slot = run.discardSlot;
    run.discardSlot = 0;
    run.discardValue = 0;
    returnToHand(run, slot);
    addToMeld(run, slot, meld);
}

// The first partnership meld that can take a wild card and still hold more naturals.
int meldTakingLastWild(const PlanRun& run) {
    for (int meld = 1; meld <= run.g.meldCount; ++meld) {
        const std::optional<MeldFacts> owned = run.records.factsIfOwnedBy(run.g, meld, run.team);
        if (!owned) continue;
        const MeldFacts& facts = *owned;
        if (facts.cards == 0 || facts.wilds >= kMaxWildsInMeld) continue;
        if (2 * facts.wilds >= facts.cards - 1) continue;
        if (exactSeven(run.g) && facts.cards >= kRidavezSize) continue;
        return meld;
    }
    return 0;
}

void goOutWithLastCards(PlanRun& run) {
    if (!holdsPermission(run) && run.discardSlot != 0 &&
        meldForHeldCard(run, run.discardSlot) != 0) {
        goOut(run, kModeMeldAll);
    }
    for (;;) {
        const int mode = run.discardSlot == 0 ? kModeMeldAll : kModeKeepDiscard;
        const int check = goOut(run, mode);
        const int wild = firstWildSlot(run);
        if (wild == 0 || check != kGoesOut) {
            meldTheDiscardWhenAllowed(run, check);
            return;
        }
        if ((lacksRidavezs(run) && cardsInHand(run) <= 1) || naturalsInHand(run) > 1) return;
        const int meld = meldTakingLastWild(run);
        if (meld == 0) {
            meldTheDiscardWhenAllowed(run, check);
            return;
        }
        addToMeld(run, wild, meld);
    }
}

// --- The last card ---

void discardTheLastCard(PlanRun& run) {
    if (run.discardSlot != 0 || cardsInHand(run) != 1) return;
    if (goOut(run, kModeKeepDiscard) != kGoesOut) return;
    if (const int chosen = chooseDiscard(run.g, run.player, &run.records); chosen != 0)
        setDiscard(run, chosen);
}

}  // namespace ridavez::planning
