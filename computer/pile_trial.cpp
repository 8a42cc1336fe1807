/*
 * Carries out the steps of a pile trial directly on the hand and meld records of GameState, while
 * PileTrial holds the running state and its out member collects the slots used. startPileTrial
 * must come first, because it reads the target and the starting points before anything is laid.
 * The first-meld phases then lay cards until the target is reached, noting cards that a meld can
 * spare. keepEnoughCards comes after the laying and gives those spares back if the hand has become
 * too small. Nothing here undoes a whole trial, so the code that runs it has to restore the table,
 * also after a failure.
 */
#include "computer/pile_trial.h"
#include "computer/decision_counts.h"

#include <array>
#include <vector>

#include "computer/going_out.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// The first-meld phases look at the cards of these values, the dearest first.
constexpr std::array<int, 3> kPhaseValues{kAceOrDeucePoints, kHighCardPoints, kLowCardPoints};
// The range takes in both ace ranks, so aces are found under either one.
constexpr int kLowestPhaseRank = kAceRank;
constexpr int kHighestPhaseRank = kHighAceRank;

bool exactSeven(const GameState& g) {
    return g.settings.exactSevenRidavez != 0;
}

int firstWildSlot(const PileTrial& trial) {
    return nthWildSlot(trial.g, trial.player, 1, kTrue);
}

// The hand's natural cards of the rank that are worth `value`, in slot order.
std::vector<int> slotsOfRankAndValue(const PileTrial& trial, int rank, int value) {
    std::vector<int> slots;
    for (int slot = 1; slot <= trial.g.hands.handCapacity; ++slot) {
        if (trial.g.hands.handRank(slot, trial.player) != rank) continue;
        if (handCardPoints(trial.g, trial.player, slot) != value) continue;
        slots.push_back(slot);
    }
    return slots;
}

void noteExtra(PileTrial& trial, int slot) {
    trial.out.extraPlan += slotText(slot);
}

// Records the card in both forms: slot 7 adds "07" to extraPlan and ";07" to extraMeldPlan. The
// two must stay in step, because dropFromPlans later removes a spare from both.
void noteExtraAddition(PileTrial& trial, int slot) {
    noteExtra(trial, slot);
    trial.out.extraMeldPlan += kPlanAddMark + slotText(slot);
}

// Lays the slots as one new meld of the extra plan; from the fourth card on they may be
// given back.
void layExtraGroup(PileTrial& trial, const std::vector<int>& slots) {
    const int meld = startTrialMeld(trial, kTrialMeldMark);
    std::string group(1, kPlanGroupMark);
    for (size_t i = 0; i < slots.size(); ++i) {
        // Read while the card is still in the hand, since offerSpare needs its code after it has
        // been laid. For slots 2, 5, 8 and 11 the group becomes ",02050811", and only slot 11 is
        // offered as a spare.
        const CardCode code = handCode(trial.g, trial.player, slots[i]);
        layCardInTrial(trial, slots[i], meld);
        if (i >= kNaturalsForMeld) offerSpare(trial, slots[i], code);
        noteExtra(trial, slots[i]);
        group += slotText(slots[i]);
    }
    trial.out.extraMeldPlan += group;
}

int withinSevenLimit(const GameState& g, int count) {
    return exactSeven(g) && count > kRidavezSize ? kRidavezSize : count;
}

// Phase 1: natural cards that fit a partnership meld.
bool layOffNaturals(PileTrial& trial) {
    // The value is the outer loop, so the whole hand is searched for the dearest cards before a
    // cheaper one is laid. Stopping as soon as the target is reached leaves the rest in the hand.
    for (const int value : kPhaseValues) {
        for (int slot = 1; slot <= trial.g.hands.handCapacity; ++slot) {
            const int rank = trial.g.hands.handRank(slot, trial.player);
            if (rank == 0 || isWildRank(rank)) continue;
            if (handCardPoints(trial.g, trial.player, slot) != value) continue;
            const int meld = findMeldForCard(trial.g, trial.player, slot, trial.team);
            if (meld == 0) continue;
            layCardInTrial(trial, slot, meld);
            noteExtraAddition(trial, slot);
            if (firstMeldReachedInTrial(trial)) return true;
        }
    }
    return false;
}

// Phase 2: three or more natural cards of a rank.
bool layNaturalMelds(PileTrial& trial) {
    // This phase does not look at how many cards stay in the hand. The spares noted by
    // layExtraGroup and the later call of keepEnoughCards deal with that.
    for (const int value : kPhaseValues) {
        for (int rank = kLowestPhaseRank; rank <= kHighestPhaseRank; ++rank) {
            if (rank == kThreeRank) continue;
            std::vector<int> slots = slotsOfRankAndValue(trial, rank, value);
            if (static_cast<int>(slots.size()) < kNaturalsForMeld) continue;
            slots.resize(withinSevenLimit(trial.g, static_cast<int>(slots.size())));
            layExtraGroup(trial, slots);
            if (firstMeldReachedInTrial(trial)) return true;
        }
    }
    return false;
}

// Phase 3: a pair of natural cards made a meld with the first wild card.
bool layPairsWithWild(PileTrial& trial, bool wholePile) {
    for (const int value : kPhaseValues) {
        for (int rank = kLowestPhaseRank; rank <= kHighestPhaseRank; ++rank) {
            // Looked up again for each rank, because the meld laid in an earlier pass has used its
            // wild card. Without one no further pair can be completed, so the phase ends.
            const int wild = firstWildSlot(trial);
            if (wild == 0) return false;
            if (rank == kThreeRank) continue;
            std::vector<int> slots = slotsOfRankAndValue(trial, rank, value);
            if (static_cast<int>(slots.size()) < kNaturalsWithWild) continue;
            // The wild card counts towards the limit. With exact sevens, eight naturals and a wild
            // make 9, which is cut to 7, leaving six naturals and the wild.
            slots.resize(withinSevenLimit(trial.g, static_cast<int>(slots.size()) + 1) - 1);
            // Unlike phase 2, the hand size is tested before laying, since these melds offer no
            // spares. With 8 cards left, a pair and a wild would leave 5. Too few is accepted only
            // in a whole-pile trial or when this seat already has permission to go out; otherwise
            // the next rank is tried.
            const int kept = trialCardsLeft(trial) - static_cast<int>(slots.size()) - 1;
            const bool permitted = trial.g.turn.goOutPermission == trial.player;
            if (!wholePile && kept < kCardsToKeep && !permitted) continue;
            const int meld = startTrialMeld(trial, kTrialMeldMark);
            std::string group(1, kPlanGroupMark);
            for (const int slot : slots) {
                layCardInTrial(trial, slot, meld);
                noteExtra(trial, slot);
                group += slotText(slot);
            }
            layCardInTrial(trial, wild, meld);
            noteExtra(trial, wild);
            trial.out.extraMeldPlan += group + slotText(wild);
            if (firstMeldReachedInTrial(trial)) return true;
        }
    }
    return false;
}

// Phase 4: the remaining wild cards onto partnership melds.
FirstMeldPhasesEnd layOffWilds(PileTrial& trial) {
    // Each pass lays the first wild card and searches again, so the loop ends when none is left or
    // no meld can take one. The two endings are reported apart.
    for (int wild = firstWildSlot(trial); wild != 0; wild = firstWildSlot(trial)) {
        const int meld = meldTakingAnotherWild(trial.g, trial.player);
        if (meld == 0) return FirstMeldPhasesEnd::wildUnplaced;
        layCardInTrial(trial, wild, meld);
        noteExtraAddition(trial, wild);
        if (firstMeldReachedInTrial(trial)) return FirstMeldPhasesEnd::targetReached;
    }
    return FirstMeldPhasesEnd::wildsUsedUp;
}

// Takes the card out of whichever of the trial's slot lists holds it.
bool dropFromPlans(PilePlan& out, int slot) {
    // The meld plans are cleaned in any case, but the answer depends only on the plain slot lists.
    // False means that neither list held the slot.
    out.upcardMeldPlan = planWithoutSlot(out.upcardMeldPlan, slot);
    out.extraMeldPlan = planWithoutSlot(out.extraMeldPlan, slot);
    if (planHoldsSlot(out.upcardPlan, slot)) {
        out.upcardPlan = planWithoutSlot(out.upcardPlan, slot);
        return true;
    }
    if (planHoldsSlot(out.extraPlan, slot)) {
        out.extraPlan = planWithoutSlot(out.extraPlan, slot);
        return true;
    }
    return false;
}

// The meld is searched by card code, and the card returns to the slot it came from, so the slot
// numbers already in the plans stay valid.
void giveBackSpare(PileTrial& trial, const SpareCard& spare) {
    const int meld = meldHolding(trial.g, spare.code);
    if (meld != 0) removeFromMeld(trial.g, meld, spare.code);
    setHandCard(trial.g, trial.player, spare.slot, spare.code);
}

}  // namespace

// Call this before changing the hand or the melds: base is the points total that a gain is
// measured from, and a later reading would include trial cards.
PileTrial startPileTrial(GameState& g, Port& port, int player, PilePlan& out) {
    const int team = teamOf(player);
    return PileTrial{.g = g,
                     .port = port,
                     .player = player,
                     .team = team,
                     .target = g.teams.firstMeldTarget[team],
                     .base = teamMeldPoints(g, player),
                     .out = out,
                     .upcardSlot = 0,
                     .pileCardsBelow = 0,
                     .spare1 = SpareCard{},
                     .spare2 = SpareCard{},
                     .failure = PileTrialOutcome::taken};
}

int trialCardsLeft(const PileTrial& trial) {
    // The whole pile's red threes sit in the trial hand, but the take lays them out.
    int redThrees = 0;
    for (int slot = 1; slot <= trial.g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(trial.g, trial.player, slot) &&
            isRedThree(handCode(trial.g, trial.player, slot)))
            ++redThrees;
    }
    // pileCardsBelow stands for pile cards that will come in but are not in the trial hand. A hand
    // of 13 with one red three and 2 such cards gives 13 - 1 + 2 = 14.
    return handCount(trial.g, trial.player) - redThrees + trial.pileCardsBelow;
}

// Compares the partnership's full meld points with the target, not the gain over base.
bool firstMeldReachedInTrial(const PileTrial& trial) {
    return teamMeldPoints(trial.g, trial.player) >= trial.target;
}

bool putWholePileInHand(PileTrial& trial) {
    const Deck& deck = trial.g.deck;
    for (int position = deck.discardTop; position <= deck.deckSize; ++position) {
        const int slot = addToHand(trial.g, trial.player, deck.deckArray[position]);
        // A full hand stops the loop with part of the pile already added; those cards stay until
        // the caller restores the hand.
        if (slot == 0) return false;
        if (position == deck.discardTop) trial.upcardSlot = slot;
    }
    // The buried cards are now in the hand, and trialCardsLeft would count them twice if this kept
    // its old value.
    trial.pileCardsBelow = 0;
    return true;
}

void layCardInTrial(PileTrial& trial, int slot, int meld) {
    // The meld is given a slot number and not a card, so this must run before leaveTrace changes
    // the slot.
    appendToMeld(trial.g, meld, trial.player, slot);
    normaliseMeld(trial.g, meld);
    leaveTrace(trial.g, trial.player, slot);
}

int startTrialMeld(PileTrial& trial, int mark) {
    return createMeld(trial.g, mark);
}

void offerSpare(PileTrial& trial, int slot, CardCode code) {
    // Keeps the two cheapest cards offered, the cheapest in spare1. After 10 and then 5, spare1 is
    // 5 and spare2 is 10, and a 20 is ignored. A card equal to spare1 does not displace it. An
    // empty place is filled only because its default value is above that of the card.
    const SpareCard offered{slot, code, meldCardPoints(rankOf(code), suitOf(code))};
    if (offered.value < trial.spare1.value) {
        trial.spare2 = trial.spare1;
        trial.spare1 = offered;
    } else if (offered.value < trial.spare2.value) {
        trial.spare2 = offered;
    }
}

FirstMeldPhasesEnd runFirstMeldPhases(PileTrial& trial, bool wholePile) {
    // The order matters: each phase runs only if the earlier ones fell short, and works on the
    // cards they left, with their melds still on the table. If the target is already met, nothing
    // is laid.
    if (firstMeldReachedInTrial(trial) || layOffNaturals(trial) || layNaturalMelds(trial) ||
        layPairsWithWild(trial, wholePile)) {
        return FirstMeldPhasesEnd::targetReached;
    }
    return layOffWilds(trial);
}

bool keepEnoughCards(PileTrial& trial) {
    GameState& g = trial.g;
    while (trialCardsLeft(trial) < kCardsToKeep) {
        const int status = g.teams.teamMeldStatus[trial.team];
        const int answer =
            goOutCheck(g, trial.port, trial.player, std::string(), kModeKeepDiscard, kAskPartner);
        // goOutCheck may change the status, and only its answer is wanted here, so the saved value
        // goes back whatever the answer. The question is asked again on each pass, after a spare
        // has returned to the hand.
        g.teams.teamMeldStatus[trial.team] = status;
        if (answer == kGoesOut) {
            g.turn.goOutPermission = trial.player;
            return true;
        }
        if (trial.spare1.empty()) {
            trial.failure = PileTrialOutcome::strandsPlayer;
            return false;
        }
        const SpareCard spare = trial.spare1;
        giveBackSpare(trial, spare);
        // The second spare moves up and its place is emptied, so at most two cards can be given
        // back before the trial fails as stranding the seat.
        trial.spare1 = trial.spare2;
        trial.spare2 = SpareCard{};
        if (!dropFromPlans(trial.out, spare.slot)) {
            trial.failure = PileTrialOutcome::strandsPlayer;
            return false;
        }
        // Giving a card back costs its points, so the target is tested again. With a target of 50
        // and melds of 55, returning a 5 still leaves enough, but returning a 10 leaves 45 and the
        // trial fails.
        if (teamMeldPoints(g, trial.player) < trial.target) {
            trial.failure = PileTrialOutcome::firstMeldShort;
            return false;
        }
    }
    return true;
}

}  // namespace ridavez
