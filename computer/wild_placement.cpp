// Where the spare wild cards go: onto partnership melds with room for them, and, when the
// plan names one, onto the meld it can bring to seven.

#include <algorithm>
#include <vector>

#include "computer/decision_counts.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "computer/partnership_state.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Wild cards a meld can still take while they stay well outnumbered by its natural cards.
int wildRoomOf(const MeldFacts& facts) {
    // A meld's wild cards may come to one less than its naturals, within kMaxWildsInMeld. Five
    // cards with one wild have four naturals, so the limit is three wilds and the room is two, if
    // the maximum allows three. Past this guard the result is at least 1.
    const int w = facts.wilds;
    const int c = facts.cards;
    if (w >= kMaxWildsInMeld || 2 * w >= c - 1) return 0;
    return std::max(0, std::min(kMaxWildsInMeld, c - w - 1) - w);
}

int spareWildRoom(const GameState& g, int player) {
    int room = 0;
    for (const int meld : meldsOfTeam(g, teamOf(player)))
        room += wildRoomOf(meldFactsOf(g.meldRecords[meld]));
    return room;
}

bool slotHoldsWild(const GameState& g, int player, int slot) {
    return slotHoldsCard(g, player, slot) && isWildRank(g.hands.handRank(slot, player));
}

bool redirectApplies(const GameState& g, int player) {
    // A refusal or a bar on going out matters only where the partner must be asked; under other
    // settings a partnership lacking its ridavezs may redirect regardless.
    if (holdsRidavezsToGoOut(g, player)) return false;
    const bool goingOutStopped =
        g.turn.goOutPermission == kPermissionRefused || g.turn.goOutBarredThisTurn != kFalse;
    return !(g.settings.mustAskPartner != kFalse && goingOutStopped);
}

// The wild cards planned from this ";" entry on.
int wildsPlannedFrom(const GameState& g, int player, const std::vector<PlanPart>& parts,
                     size_t part) {
    // Starts at 1 for the wild card now being placed. Only add entries after this one are counted,
    // and a slot that has already lost its card no longer counts.
    int wilds = 1;
    for (size_t i = part + 1; i < parts.size(); ++i) {
        if (parts[i].mark != kPlanAddMark) continue;
        for (const int slot : parts[i].slots) {
            if (slotHoldsWild(g, player, slot)) ++wilds;
        }
    }
    return wilds;
}

}  // namespace

void addSpareWilds(const GameState& g, int player, std::string& plan) {
    int remaining = handCount(g, player) - planSlotCount(plan);
    // Room is the sum over the partnership's table melds, read once. The loop changes only the
    // plan text and not the records, so it lowers remaining and room itself for each card added.
    int room = spareWildRoom(g, player);
    const bool permitted = holdsGoOutPermission(g, player);
    for (int n = 1;; ++n) {
        const int slot = nthWildSlot(g, player, n, kTrue);
        if (slot == 0) return;
        if (planHoldsSlot(plan, slot)) continue;
        // Without permission, a wild card that would leave kCardsToKeep cards or fewer is passed
        // over. Since remaining never rises, later ones are passed over too, until nthWildSlot
        // finds no more.
        if (remaining - 1 <= kCardsToKeep && !permitted) continue;
        if (room <= 0) return;
        plan += kPlanAddMark + slotText(slot);
        --remaining;
        --room;
    }
}

int redirectWild(const GameState& g, int player, const std::string& plan, int part, int slot,
                 int meld) {
    // The given meld is the answer whenever the entry is out of range, is not an add entry, holds
    // no wild card in this slot, or no better meld turns up.
    const std::vector<PlanPart> parts = parsePlan(plan);
    if (part < 0 || part >= static_cast<int>(parts.size())) return meld;
    if (parts[part].mark != kPlanAddMark || !slotHoldsWild(g, player, slot)) return meld;
    if (!redirectApplies(g, player)) return meld;
    const int wilds = wildsPlannedFrom(g, player, parts, static_cast<size_t>(part));
    int best = 0;
    int bestCards = 0;
    for (const int candidate : meldsOfTeam(g, teamOf(player))) {
        const MeldFacts facts = meldFactsOf(g.meldRecords[candidate]);
        const int naturals =
            facts.naturalRank == 0 ? 0 : naturalsOfRank(g, player, facts.naturalRank);
        // Counts the naturals of the meld's rank still in the hand as if already laid. A meld of
        // five with one such natural grows to six and needs one wild card; one that reaches seven
        // on naturals alone is skipped.
        const int grown = facts.cards + naturals;
        if (facts.cards >= kRidavezSize || grown >= kRidavezSize) continue;
        const int needed = kRidavezSize - grown;
        if (needed > kMaxWildsInMeld - facts.wilds || needed > wilds) continue;
        // The largest meld wins, being nearest to seven; on a tie the first one found stays.
        if (best == 0 || facts.cards > bestCards) {
            best = candidate;
            bestCards = facts.cards;
        }
    }
    return best != 0 ? best : meld;
}

int meldForUnplacedWild(const GameState& g, int player) {
    int best = 0;
    int bestCards = 0;
    for (const int candidate : meldsOfTeam(g, teamOf(player))) {
        const MeldFacts facts = meldFactsOf(g.meldRecords[candidate]);
        // Looser than redirectWild: the meld need not reach seven, only have room for a wild card
        // and fewer than seven cards. If none has, meldTakingAnotherWild decides.
        if (facts.wilds >= kMaxWildsInMeld || facts.cards >= kRidavezSize) continue;
        if (facts.cards > bestCards) {
            best = candidate;
            bestCards = facts.cards;
        }
    }
    return best != 0 ? best : meldTakingAnotherWild(g, player);
}

}  // namespace ridavez
