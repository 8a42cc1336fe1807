// The main pile trial and the whole-pile trial: the seat takes the upcard (or the whole
// pile) in thought, melds it, completes its first meld when it must, and the result is
// measured before the table is put back.

#include <algorithm>
#include <vector>

#include "computer/decision_counts.h"
#include "computer/hand_evaluation.h"
#include "computer/pile_decision.h"
#include "computer/pile_trial.h"
#include "computer/plan_text.h"
#include "computer/trial_snapshot.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/pile_facts.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr int kWholePileMinimum = 2;

bool pileActsFrozen(const GameState& g) {
    return g.turn.pileFrozen != kFalse || g.settings.twoNaturalsAlways != kFalse;
}

bool upcardNeverTaken(int rank) {
    return isWildRank(rank) || rank == kThreeRank;
}

// The whole pile counts as taken when its buried cards count for a first meld still to make.
bool wholePileCounts(const GameState& g, int team) {
    return g.settings.twoNaturalsAlways == kFalse && g.teams.teamHasMelded[team] == 0 &&
           g.turn.pileFrozen == kFalse && g.settings.pileCountsForFirstMeld != 0;
}

// A red three among the buried cards is laid out the moment the pile is taken, so it is
// never a card the seat keeps.
int keepableCardsBelowUpcard(const Deck& deck) {
    int cards = 0;
    for (int position = deck.discardTop + 1; position <= deck.deckSize; ++position) {
        if (!isRedThree(deck.deckArray[position])) ++cards;
    }
    return cards;
}

bool putUpcardInHand(PileTrial& trial) {
    const Deck& deck = trial.g.deck;
    trial.upcardSlot = addToHand(trial.g, trial.player, deck.deckArray[deck.discardTop]);
    trial.pileCardsBelow = keepableCardsBelowUpcard(deck);
    return trial.upcardSlot != 0;
}

std::string slotListText(const std::vector<int>& slots) {
    std::string text;
    for (const int slot : slots)
        text += slotText(slot);
    return text;
}

// The hand's slots of the rank in slot order; under the exact-seven rule the upcard and
// at most six others.
std::vector<int> upcardRankSlots(const PileTrial& trial, int rank) {
    const GameState& g = trial.g;
    const int room =
        g.settings.exactSevenRidavez != kFalse ? kRidavezSize - 1 : g.hands.handCapacity;
    std::vector<int> slots;
    int others = 0;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (g.hands.handRank(slot, trial.player) != rank) continue;
        if (slot == trial.upcardSlot || others++ < room) slots.push_back(slot);
    }
    return slots;
}

SpareCard spareOf(int slot, CardCode code) {
    return SpareCard{slot, code, meldCardPoints(rankOf(code), suitOf(code))};
}

void layNewUpcardMeld(PileTrial& trial, const std::vector<int>& slots) {
    const int meld = startTrialMeld(trial, kTrialMeldMark);
    for (size_t i = 0; i < slots.size(); ++i) {
        const CardCode code = handCode(trial.g, trial.player, slots[i]);
        layCardInTrial(trial, slots[i], meld);
        // The upcard is never given back: the rules ask that it be melded.
        if (i >= kNaturalsForMeld && slots[i] != trial.upcardSlot)
            offerSpare(trial, slots[i], code);
    }
    trial.out.upcardPlan = slotListText(slots);
    trial.out.upcardMeldPlan = kPlanGroupMark + trial.out.upcardPlan;
}

// An open pile: the upcard joins a partnership meld, or makes a new meld with the hand's
// cards of its rank (two of them with a wild card).
bool meldUpcardFromOpenPile(PileTrial& trial, int rank) {
    PilePlan& out = trial.out;
    const int tableMeld = findMeldForCard(trial.g, trial.player, trial.upcardSlot, trial.team);
    if (tableMeld != 0) {
        layCardInTrial(trial, trial.upcardSlot, tableMeld);
        out.upcardPlan = slotText(trial.upcardSlot);
        out.upcardOnExistingMeld = 1;
        out.upcardMeldPlan = kPlanAddMark + out.upcardPlan;
        return true;
    }
    std::vector<int> slots = upcardRankSlots(trial, rank);
    if (static_cast<int>(slots.size()) >= kNaturalsForMeld) {
        layNewUpcardMeld(trial, slots);
        // The upcard's meld is part of the first meld too, so its cards are listed again
        // among the first-meld cards (the exact-target test counts them there).
        out.extraPlan += out.upcardPlan;
        return true;
    }
    if (static_cast<int>(slots.size()) < kNaturalsWithWild) return false;
    const int wild = nthWildSlot(trial.g, trial.player, 1, kTrue);
    if (wild == 0) return false;
    trial.g.turn.pileNeedsWild = wild;
    slots.push_back(wild);
    layNewUpcardMeld(trial, slots);
    return true;
}

int leftToMatch(size_t cardsLeft, int room) {
    return std::min(static_cast<int>(cardsLeft), room);
}

// A frozen pile: the upcard first, then every hand card of its rank, each onto the
// partnership's meld of the rank or into a meld started card by card.
bool meldUpcardFromFrozenPile(PileTrial& trial, int rank) {
    GameState& g = trial.g;
    PilePlan& out = trial.out;
    const int limit = g.settings.exactSevenRidavez != kFalse ? kRidavezSize : g.hands.handCapacity;
    std::vector<int> order{trial.upcardSlot};
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slot != trial.upcardSlot && g.hands.handRank(slot, trial.player) == rank)
            order.push_back(slot);
    }
    int started = 0;
    int matched = 0;
    int groupCards = 0;
    std::string group;
    std::string additions;
    for (size_t position = 0; position < order.size() && matched < limit; ++position) {
        const int slot = order[position];
        const CardCode code = handCode(g, trial.player, slot);
        int meld = findMeldForCard(g, trial.player, slot, trial.team);
        if (meld == 0 && started != 0) meld = started;
        if (meld == 0) {
            // The upcard's meld was filled (exact seven): the cards left over make a meld
            // of their own when there are three of them, or two with a wild card.
            const int left = leftToMatch(order.size() - position, limit - matched);
            const bool withWild =
                left == kNaturalsWithWild && nthWildSlot(g, trial.player, 1, kTrue) != 0;
            if (matched > 0 && left < kNaturalsForMeld && !withWild) break;
            meld = started = startTrialMeld(trial, kTrialCardByCardMark);
        }
        if (meld == started) {
            group += slotText(slot);
            ++groupCards;
        } else {
            additions += kPlanAddMark + slotText(slot);
            if (slot == trial.upcardSlot) out.upcardOnExistingMeld = 1;
        }
        layCardInTrial(trial, slot, meld);
        out.upcardPlan += slotText(slot);
        ++matched;
        // A card given back must not leave its meld short: a meld started here keeps its
        // first three cards.
        const bool spareable =
            matched > kNaturalsForMeld && (meld != started || groupCards > kNaturalsForMeld);
        if (spareable && trial.spare1.empty()) {
            trial.spare1 = spareOf(slot, code);
        } else if (spareable && trial.spare2.empty()) {
            trial.spare2 = spareOf(slot, code);
        }
    }
    // The pile needed a natural pair, so the upcard and two natural cards of its rank leave
    // the hand: a new meld of fewer than three cards takes a wild card, and an upcard that
    // filled the partnership's meld with only one more card of its rank is not taken.
    if (started != 0 && groupCards < kNaturalsForMeld) {
        const int wild = nthWildSlot(g, trial.player, 1, kTrue);
        if (wild == 0) return false;
        g.turn.pileNeedsWild = wild;
        layCardInTrial(trial, wild, started);
        group += slotText(wild);
        out.upcardPlan += slotText(wild);
    } else if (matched < kNaturalsForMeld) {
        return false;
    }
    out.upcardMeldPlan = (group.empty() ? std::string() : kPlanGroupMark + group) + additions;
    return true;
}

int fail(PileTrial& trial, PileTrialOutcome why) {
    trial.failure = why;
    return 0;
}

int finishTrial(PileTrial& trial) {
    trial.out.pointsGained = teamMeldPoints(trial.g, trial.player) - trial.base;
    trial.failure = PileTrialOutcome::taken;
    return trial.g.deck.deckSize;
}

bool meldUpcard(PileTrial& trial, int rank, bool frozen) {
    return frozen ? meldUpcardFromFrozenPile(trial, rank) : meldUpcardFromOpenPile(trial, rank);
}

// The whole-pile trial on the caller's trial state. On success the table keeps the trial's
// changes; on failure it is put back. The pile is taken only to meld its upcard, so the
// upcard's meld is laid first, from the whole pile and the hand, and the buried cards then
// complete the first meld: left to the first-meld phases, the upcard would stay in the hand
// whenever other ranks reach the target first.
int runWholePileTrial(PileTrial& trial) {
    GameState& g = trial.g;
    const int rank = cardRank(g, g.deck.discardTop);
    if (g.deck.discardCount() < kWholePileMinimum || trial.out.upcardPlan.empty() ||
        upcardNeverTaken(rank)) {
        return fail(trial, PileTrialOutcome::firstMeldShort);
    }
    trial.out = PilePlan{};
    trial.spare1 = trial.spare2 = SpareCard{};
    const TrialSnapshot snapshot = takeTrialSnapshot(g, trial.player);
    trial.base = teamMeldPoints(g, trial.player);
    g.turn.pileNeedsWild = 0;
    if (putWholePileInHand(trial) && meldUpcard(trial, rank, pileActsFrozen(g))) {
        // Only the first-meld phases' cards are given back to keep cards in the hand.
        trial.spare1 = trial.spare2 = SpareCard{};
        runFirstMeldPhases(trial, true);
        if (keepEnoughCards(trial) && teamMeldPoints(g, trial.player) - trial.base >= trial.target)
            return finishTrial(trial);
        if (trial.failure == PileTrialOutcome::taken)
            trial.failure = PileTrialOutcome::firstMeldShort;
    } else {
        trial.failure = PileTrialOutcome::firstMeldShort;
    }
    restoreTrialSnapshot(g, snapshot);
    trial.out = PilePlan{};
    return 0;
}

int runUpcardTrial(PileTrial& trial, TrialGuard& guard, int rank, bool frozen) {
    GameState& g = trial.g;
    const bool placed =
        wholePileCounts(g, trial.team) ? putWholePileInHand(trial) : putUpcardInHand(trial);
    if (!placed) return fail(trial, PileTrialOutcome::upcardUnmeldable);
    if (!meldUpcard(trial, rank, frozen)) return fail(trial, PileTrialOutcome::upcardUnmeldable);
    const bool firstMeldDue =
        g.teams.teamMeldStatus[trial.team] == 0 && teamMeldPoints(g, trial.player) < trial.target;
    // Short with every wild card spent, the buried cards may still make the first meld; when
    // a wild card is left that no meld takes, the short total stands and the caller decides.
    if (firstMeldDue && runFirstMeldPhases(trial, false) == FirstMeldPhasesEnd::wildsUsedUp) {
        if (g.settings.pileCountsForFirstMeld == 0)
            return fail(trial, PileTrialOutcome::firstMeldShort);
        guard.restore();
        if (runWholePileTrial(trial) == 0) return 0;
    }
    if (!keepEnoughCards(trial)) return 0;
    return finishTrial(trial);
}

void report(PileTrialOutcome* outcome, PileTrialOutcome value) {
    if (outcome != nullptr) *outcome = value;
}

}  // namespace

int pickUpDiscardPile1(GameState& g, Port& port, int player, PilePlan& plan,
                       PileTrialOutcome* outcome) {
    plan = PilePlan{};
    report(outcome, PileTrialOutcome::upcardUnmeldable);
    if (g.deck.discardEmpty()) return 0;
    const int rank = cardRank(g, g.deck.discardTop);
    if (upcardNeverTaken(rank)) return 0;
    const bool frozen = pileActsFrozen(g);
    if (frozen && naturalsOfRank(g, player, rank) < kNaturalPair) return 0;
    TrialGuard guard(g, player);
    PileTrial trial = startPileTrial(g, port, player, plan);
    const int result = runUpcardTrial(trial, guard, rank, frozen);
    report(outcome, trial.failure);
    if (result == 0) plan = PilePlan{};
    return result;
}

int tryTakeWholePile(GameState& g, Port& port, int player, PilePlan& plan) {
    PileTrial trial = startPileTrial(g, port, player, plan);
    return runWholePileTrial(trial);
}

}  // namespace ridavez
