// The computer seat's take-or-draw decision, the keeping trials, the stranding veto and
// the pile planner's verdict on a take.

#include "computer/pile_decision.h"

#include "computer/partnership_state.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/pile_facts.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Cards that stand for cards the seat keeps: worth nothing, matching no meld.
inline constexpr CardCode kKeptCard = makeCode(99, kSpades, 0);
// Its rank differs from that of kKeptCard, so the two placeholders do not make a pair when both
// sit in the hand.
inline constexpr CardCode kSecondKeptCard = makeCode(88, kSpades, 0);
// Pile sizes the keeping trials need: the kept cards come back out of the pile.
constexpr int kPileForOneKept = 3;
constexpr int kPileForTwoKept = 4;
constexpr int kSlotsInPilePlan = 3;

int upcardValue(const GameState& g) {
    return meldCardPoints(cardRank(g, g.deck.discardTop), cardSuit(g, g.deck.discardTop));
}

// The keeping trials' shared gate: kTrue at once for a partnership that has melded, kFalse
// when buried cards count or the hand could not reach the target anyway, else 0 to go on.
enum class KeepGate { melded, refused, trial };
// The tests run from cheap facts to the size of the pile, and all of them read the hand before a
// placeholder goes in. Hand and upcard together are the most the first meld could be worth here:
// with a target of 50, a hand of 35 and an upcard of 10 give 45 and are refused, while 40 and 10
// go on to the pile size.
KeepGate keepingGate(const GameState& g, int player, int pileNeeded) {
    const int team = teamOf(player);
    if (g.teams.teamHasMelded[team] != 0) return KeepGate::melded;
    if (g.settings.pileCountsForFirstMeld != 0) return KeepGate::refused;
    if (handPoints(g, player) + upcardValue(g) < g.teams.firstMeldTarget[team])
        return KeepGate::refused;
    if (g.deck.discardCount() < pileNeeded) return KeepGate::refused;
    return KeepGate::trial;
}

// What a hand slot held before a placeholder went in. A slot of 0 means that the hand had no empty
// slot and nothing was changed.
struct SlotContent {
    int slot = 0;
    int rank = 0;
    int suit = 0;
    int copy = 0;
};

SlotContent putKeptCard(GameState& g, int player, CardCode code) {
    SlotContent saved;
    saved.slot = firstEmptySlot(g, player);
    if (saved.slot == 0) return saved;
    saved.rank = g.hands.handRank(saved.slot, player);
    saved.suit = g.hands.handSuit(saved.slot, player);
    saved.copy = g.hands.handCopy(saved.slot, player);
    setHandCard(g, player, saved.slot, code);
    return saved;
}

// Writes the three saved fields back as they were, so the slot ends exactly as putKeptCard found
// it. A save with slot 0 is skipped, which lets callers undo without checking whether the
// placeholder went in.
void takeKeptCardBack(GameState& g, int player, const SlotContent& saved) {
    if (saved.slot == 0) return;
    g.hands.handRank(saved.slot, player) = saved.rank;
    g.hands.handSuit(saved.slot, player) = saved.suit;
    g.hands.handCopy(saved.slot, player) = saved.copy;
}

// Counts characters other than the two marks and halves them, so plans with and without separators
// give the same answer: ",010203;04" has eight digits and holds four slots. Each slot must be
// written with two digits.
int slotsHeld(const std::string& plan) {
    int digits = 0;
    for (const char c : plan) {
        if (c != kPlanGroupMark && c != kPlanAddMark) ++digits;
    }
    return digits / 2;
}

// Slots of the pile plan that are empty in the real hand: cards the seat does not hold yet.
int cardsNotYetHeld(const GameState& g, int player, const PilePlan& plan) {
    // The plan uses the slot numbers of the trial's hand. The trial has put the hand back by now,
    // so the slots that the upcard and the buried cards had filled are empty again and can be
    // counted.
    int empty = 0;
    for (const int slot : planSlots(plan.upcardPlan + plan.extraPlan)) {
        if (!slotHoldsCard(g, player, slot)) ++empty;
    }
    return empty;
}

// An exact first-meld total may rest on the upcard alone among the cards not yet held.
bool exactTargetNeedsTooMuch(const GameState& g, int player, const PilePlan& plan, int taken) {
    // With a target of 50 and a gain of exactly 50, a plan with one empty slot, the upcard's,
    // passes. A second empty slot means a buried card is needed too, and the answer is true. A
    // gain of 55 is not examined at all.
    const int target = g.teams.firstMeldTarget[teamOf(player)];
    if (target <= 0 || g.settings.pileCountsForFirstMeld != 0 || taken == 0) return false;
    if (plan.pointsGained != target) return false;
    return cardsNotYetHeld(g, player, plan) > 1;
}

// Step 5 of the decision: a partnership without a meld takes the pile only for its first
// meld. Gives true to take.
bool firstMeldTake(GameState& g, Port& port, int player) {
    const int target = g.teams.firstMeldTarget[teamOf(player)];
    PilePlan plan;
    const int taken = pickUpDiscardPile1(g, port, player, plan);
    // This has to come before the test against the target, because a total that equals the target
    // would pass there. It also ends the decision without any keeping trial.
    if (exactTargetNeedsTooMuch(g, player, plan, taken)) return false;
    if (taken != 0 && plan.pointsGained >= target) return true;
    if (target > 0 && g.settings.pileCountsForFirstMeld == 0) return false;
    if (tryKeepingOneCard(g, port, player, plan) == kTrue && plan.pointsGained >= target)
        return true;
    return tryKeepingTwoCards(g, port, player, plan) == kTrue && plan.pointsGained >= target;
}

// Step 6: the take itself, with the stranding veto and the wild-trio refusal.
int takeWithPlan(GameState& g, Port& port, int player, PilePlan& plan) {
    int result = pickUpDiscardPile1(g, port, player, plan);
    // The veto works on result by reference, so the test below covers both a trial that failed and
    // a take that was vetoed.
    strandingVeto(g, player, plan.upcardMeldPlan + plan.extraMeldPlan, result, kVetoPilePlan);
    if (result == 0) {
        // The trial may have granted the permission for a take that will not happen, and it must
        // not outlast this decision.
        g.turn.goOutPermission = 0;
        plan = PilePlan{};
        return 0;
    }
    // Only a new meld of exactly three slots is put to the trio check; a longer one, or an upcard
    // laid on an existing meld, skips it. The check gets a copy of upcardPlan, so the caller's
    // list stays as the trial wrote it.
    if (plan.upcardOnExistingMeld == 0 && planSlotCount(plan.upcardPlan) == kSlotsInPilePlan) {
        std::string upcardPlan = plan.upcardPlan;
        if (trimWildTrios(g, player, upcardPlan, plan.extraPlan, 1) == kFalse) {
            plan = PilePlan{};
            return 0;
        }
    }
    return result;
}

}  // namespace

// For a melded partnership this gives kTrue without running a trial, and plan stays as it was
// passed in. In a real trial the placeholder fills the first empty slot, so the upcard moves on to
// the next one: with slots 1 to 11 full, the placeholder sits in 12 and the upcard in 13. Slot
// numbers in plan therefore do not fit the hand without the placeholder.
int tryKeepingOneCard(GameState& g, Port& port, int player, PilePlan& plan) {
    switch (keepingGate(g, player, kPileForOneKept)) {
        case KeepGate::melded:
            return kTrue;
        case KeepGate::refused:
            return kFalse;
        case KeepGate::trial:
            break;
    }
    const SlotContent kept = putKeptCard(g, player, kKeptCard);
    if (kept.slot == 0) return kFalse;
    const int result = pickUpDiscardPile1(g, port, player, plan);
    takeKeptCardBack(g, player, kept);
    return result != 0 ? kTrue : kFalse;
}

int tryKeepingTwoCards(GameState& g, Port& port, int player, PilePlan& plan) {
    switch (keepingGate(g, player, kPileForTwoKept)) {
        case KeepGate::melded:
            return kTrue;
        case KeepGate::refused:
            return kFalse;
        case KeepGate::trial:
            break;
    }
    const SlotContent first = putKeptCard(g, player, kSecondKeptCard);
    // The first placeholder already fills its slot, so this one finds the next empty slot. If
    // there is none, the trial is skipped, and the first placeholder is still taken out below.
    const SlotContent second = putKeptCard(g, player, kKeptCard);
    int result = 0;
    if (first.slot != 0 && second.slot != 0) result = pickUpDiscardPile1(g, port, player, plan);
    takeKeptCardBack(g, player, second);
    takeKeptCardBack(g, player, first);
    return result != 0 ? kTrue : kFalse;
}

void strandingVeto(const GameState& g, int player, const std::string& plan, int& result, int mode) {
    if (result == 0 || g.settings.drawTwo != 0) return;
    // An empty plan counts as one card. Except after the discard, one more is added for the
    // discard still to come. Two partners holding 6 cards, with a pile of 3 and a plan of 6 slots,
    // keep 6 + 3 - 7 = 2, one each, so the take is vetoed if ridavezs are lacking.
    int cards = plan.empty() ? 1 : slotsHeld(plan);
    cards += mode == kVetoAfterDiscard ? -1 : 1;
    const int pileCards = mode == kVetoPilePlan ? g.deck.discardCount() : 0;
    const std::vector<int> members = seatsOfTeam(g, teamOf(player));
    int held = 0;
    for (const int seat : members)
        held += handCount(g, seat);
    const int team = teamOf(player);
    const bool lacksRidavezs =
        g.teams.teamMeldStatus[team] < g.settings.ridavezsToGoOut + kRidavezStatusBase;
    if (held + pileCards - cards == static_cast<int>(members.size()) && lacksRidavezs) result = 0;
}

int decideTakePile(GameState& g, Port& port, int player, PilePlan& plan) {
    // Cleared first, so that every early return below hands back an empty plan.
    plan = PilePlan{};
    if (g.turn.blackThreeOnPile != kFalse) {
        g.turn.blackThreeOnPile = kFalse;
        return 0;
    }
    const bool pairNeeded = g.turn.pileFrozen != kFalse || g.settings.twoNaturalsAlways != kFalse;
    if (pairNeeded && naturalsOfRank(g, player, cardRank(g, g.deck.discardTop)) < kNaturalPair)
        return 0;
    if (checkFilledRidavezOnPickup(g, player) != kTrue) return 0;
    if (g.teams.teamHasMelded[teamOf(player)] == 0 && !firstMeldTake(g, port, player)) return 0;
    // firstMeldTake judged with a plan of its own, so the trial runs again here to fill the
    // caller's plan.
    return takeWithPlan(g, port, player, plan);
}

PileTakeVerdict pilePlannerVerdict(GameState& g, Port& port, int seat, PilePlan& plan) {
    const int team = teamOf(seat);
    const int target = g.teams.firstMeldTarget[team];
    PileTrialOutcome outcome = PileTrialOutcome::taken;
    const int taken = pickUpDiscardPile1(g, port, seat, plan, &outcome);
    // Only a shortfall in points goes on to the keeping trials. A seat that would be stranded gets
    // the same verdict as an upcard that cannot be melded.
    if (taken == 0 && outcome != PileTrialOutcome::firstMeldShort)
        return PileTakeVerdict::cannotMeldUpcard;
    if (g.teams.teamHasMelded[team] != 0) {
        return taken != 0 ? PileTakeVerdict::allowed : PileTakeVerdict::cannotMeldUpcard;
    }
    if (taken != 0 && plan.pointsGained >= target) {
        // The limit on exact totals binds computer seats only; a seat played by hand may rest such
        // a total on buried cards.
        if (!playsByHand(g, seat) && exactTargetNeedsTooMuch(g, seat, plan, taken))
            return PileTakeVerdict::firstMeldShort;
        return PileTakeVerdict::allowed;
    }
    // The keeping trials write here and only their points are used, so the caller's plan keeps
    // what the main trial gave and never receives slots numbered around a placeholder.
    PilePlan kept;
    if (tryKeepingOneCard(g, port, seat, kept) == kTrue && kept.pointsGained >= target)
        return PileTakeVerdict::allowed;
    if (tryKeepingTwoCards(g, port, seat, kept) == kTrue && kept.pointsGained >= target)
        return PileTakeVerdict::allowed;
    return PileTakeVerdict::firstMeldShort;
}

}  // namespace ridavez
