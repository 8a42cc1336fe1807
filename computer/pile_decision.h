#pragma once

// Whether a seat takes the discard pile, decided by trial: the seat's hand and the meld
// records are changed as if the pile had been taken and the upcard melded, the meld points
// that result are measured, and the table is put back on every way out. The only table
// values a trial leaves changed are goOutPermission (granted when the seat would be left
// with too few cards but may go out, together with whatever goOutCheck records when it
// asks or announces) and pileNeedsWild (the slot of the wild card the upcard's meld needs).
//
// Slot lists in the outputs are two-digit hand slots ("00" format) one after the other,
// without separators, numbered as the hand will be once the upcard has gone into its first
// empty slot and the rest of the pile into the empty slots after it.

#include <string>

namespace ridavez {

struct GameState;
class Port;

// The pile plan of a trial.
struct PilePlan {
    // The slots melded together with the upcard, the upcard's own slot included.
    std::string upcardPlan;
    // 1 when the upcard goes onto a meld the partnership already has, else 0.
    int upcardOnExistingMeld = 0;
    // The partnership's meld points after the trial minus before it.
    int pointsGained = 0;
    // Further slots melded to reach the partnership's first-meld target.
    std::string extraPlan;
    // The same cards as meld plans (computer/plan_text.h) in the order the trial laid them:
    // "," groups for new melds and ";" entries for cards laid on table melds, ready for the
    // engine to meld. A card the trial gave back as a spare is in neither.
    std::string upcardMeldPlan;
    std::string extraMeldPlan;
};

// Why the last trial did not take the pile; kTaken when it did.
enum class PileTrialOutcome {
    taken,
    upcardUnmeldable,  // no plan melds the upcard
    firstMeldShort,    // the melds stay below the partnership's first-meld target
    strandsPlayer,     // the seat would keep too few cards and may not go out
};

// The main trial. Gives deckSize when the pile is to be taken (the engine then moves deck
// positions discardTop .. deckSize into the hand), else 0 with empty outputs.
int pickUpDiscardPile1(GameState& g, Port& port, int player, PilePlan& plan,
                       PileTrialOutcome* outcome = nullptr);

// The trial that counts the cards buried in the pile towards the first meld: every pile
// card goes into the hand, the upcard's meld is laid from them and the hand, and the
// first-meld phases run over the rest. Needs a non-empty upcardPlan in `plan` on entry (the
// main trial's). On success it gives deckSize with its own upcardPlan and LEAVES its table
// changes for the caller to restore; else 0 with the table restored.
int tryTakeWholePile(GameState& g, Port& port, int player, PilePlan& plan);

// The main trial with one (two) cards added to the hand that never meld and are worth
// nothing: they stand for cards the seat will keep. kTrue when that trial takes the pile;
// its outputs pass through.
int tryKeepingOneCard(GameState& g, Port& port, int player, PilePlan& plan);
int tryKeepingTwoCards(GameState& g, Port& port, int player, PilePlan& plan);

// Stranding veto: sets result to 0 when melding the plan would leave the partnership with
// exactly one card per member while it still lacks its ridavezs. mode 1: the pile plan of a
// pile about to be taken (the pile's cards come into the hand); 2: a meld plan before the
// discard; 0: a plan made after the discard. Nothing happens for a result of 0 or with
// drawTwo on. Accepts plan texts with or without separators.
inline constexpr int kVetoAfterDiscard = 0;
inline constexpr int kVetoPilePlan = 1;
inline constexpr int kVetoBeforeDiscard = 2;
void strandingVeto(const GameState& g, int player, const std::string& plan, int& result, int mode);

// The computer seat's choice at the start of its turn, once its red threes are down:
// deckSize to take the pile with `plan` as the cards to meld, 0 to draw from the stockpile.
// Clears blackThreeOnPile when it finds it set; may clear goOutPermission when it draws.
int decideTakePile(GameState& g, Port& port, int player, PilePlan& plan);

// The pile planner's part of the rules for taking the pile (any seat, the human's picked
// upcard included): a plan must meld the upcard, and a partnership without a meld must reach
// its first-meld target, with the keeping trials tried when the first plan falls short.
// The engine applies the black-three, natural-pair and exact-seven rules before this.
enum class PileTakeVerdict { allowed, cannotMeldUpcard, firstMeldShort };
PileTakeVerdict pilePlannerVerdict(GameState& g, Port& port, int seat, PilePlan& plan);

}  // namespace ridavez
