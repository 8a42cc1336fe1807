#pragma once

// The tactical adjustments a computer seat applies to the planner's meld plan before the
// engine melds it: holding melds back while the opponents are far from going out, keeping
// cards for a frozen pile, dropping weak three-card melds made with a wild card, adding
// spare wild cards, steering wild cards to the meld they complete, and repairing the plan
// after the pile was taken for the first meld. Each is a small decision over the player
// and a plan text (computer/plan_text.h); adjustMeldPlan applies them in their order.
// The engine performs every move; these functions only decide.
//
// Answers in the rules' style: kTrue (-1) go on / meld, kFalse (0) stop / hold back.

#include <string>
#include <vector>

namespace ridavez {

struct GameState;
class Port;

// What the engine knows about the turn that the table does not record.
struct TurnPlanContext {
    // The slot the upcard went into when the pile was taken this turn; 0 when it was not.
    int upcardSlot = 0;
    // The slots that received the pile's cards from below the upcard.
    std::vector<int> buriedSlots;
    // The partnership had no meld on the table when this turn began: whatever is melded
    // this turn is part of its first meld.
    bool makingFirstMeld = false;

    bool pileTaken() const { return upcardSlot != 0; }
};

// --- Terms the adjustments share --------------------------------------------------------
// No partner at the table: two players, or seat 2 of three.
bool isPartnerless(const GameState& g, int player);
// The values (handCardPoints) of the plan's cards.
int planPoints(const GameState& g, int player, const std::string& plan);
// A member of the partnership other than the player was refused leave to go out.
bool partnerWasRefused(const GameState& g, int player);
bool holdsGoOutPermission(const GameState& g, int player);

// --- The adjustments ---------------------------------------------------------------------
// kFalse while a partnerless seat should keep its melds in hand (the opponents are far from
// going out and the stockpile is long), else kTrue.
int holdMeldsBack(const GameState& g, int player, const std::string& plan);

// Grants goOutPermission when the plan goes out with black threes. Nothing when a
// permission (or refusal) is already recorded.
void markBlackThreeGoOut(GameState& g, int player, const std::string& plan);

// Drops the plan's three-card melds that hold a wild card when they are not needed for the
// first meld. checkOnly = 1: answers kFalse when such a meld exists (the pile is then not
// taken for it) and leaves the plan alone. checkOnly = 0: trims; kFalse when nothing is
// left to meld. extraPlan: the pile plan's first-meld slots ("" when none).
int trimWildTrios(const GameState& g, int player, std::string& plan, const std::string& extraPlan,
                  int checkOnly);

// Trims the plan while the partnership still needs many cards for its ridavezs and its
// members hold few: kTrue meld the (possibly trimmed) plan, kFalse meld nothing.
int keepCardsInHand(const GameState& g, int player, std::string& plan, int protectedSlot,
                    const TurnPlanContext& context);

// kFalse when, with the pile frozen by a wild card or a red three, every part of the plan
// is better kept for capturing the pile. The plan is not changed.
int frozenPileReserve(const GameState& g, int player, const std::string& plan);

// Appends the hand's spare wild cards (jokers first) as ";" entries while the partnership's
// melds have room for them; never leaves the hand two cards or fewer after the plan unless
// the player holds permission to go out.
void addSpareWilds(const GameState& g, int player, std::string& plan);

// The meld a wild card planned as a ";" entry should go onto: the largest partnership meld
// it can bring to seven with the wild cards still planned. `part` is the index of the entry
// among parsePlan(plan); `meld` the meld findMeldForCard named. Gives `meld` when there is
// no better one.
int redirectWild(const GameState& g, int player, const std::string& plan, int part, int slot,
                 int meld);

// A wild card the plan lays as a ";" entry for which neither findMeldForCard nor
// redirectWild names a meld: they count the hand's natural cards of a meld's rank as
// joining it, the card kept to discard among them, while the planner placed the wild card
// without it. It goes onto the partnership meld with the most cards below seven that can
// take it, else onto meldTakingAnotherWild's; 0 when none can.
int meldForUnplacedWild(const GameState& g, int player);

// After the pile was taken for the partnership's first meld: the plan to meld, the
// planner's plan or one rebuilt from the pile plan's first-meld cards (extraPlan).
std::string checkForFirstMeldPoints(const GameState& g, int player, const std::string& extraPlan,
                                    const std::string& plan, const TurnPlanContext& context);

// Under the exact-seven rule with buried pile cards counting: the partnership's one
// growing meld that must be completed with wild cards rather than natural cards to reach
// the first-meld target; 0 when there is none.
int check7CardRidavezError(const GameState& g, int player);

// The first partnership meld that can still take a wild card: fewer than three wild cards,
// and not a full seven under the exact-seven rule; 0 when there is none. The pile trial
// counts a first meld with its wild cards laid there, so the engine lays them there when
// that first meld would otherwise stay short.
int meldTakingAnotherWild(const GameState& g, int player);

// --- One meld at a time and single cards -----------------------------------------------
// Whether the engine may meld one meld at a time at all (else it goes on to laying off).
bool mayMeldOneAtATime(const GameState& g, int player);
// The single-group plan for the meld the card in the slot gives, when that meld may be
// laid now; "" when not. The engine walks the hand slot by slot, melds each plan given,
// and after the pile was taken this turn goes back to planning after the first one.
std::string singleMeldPlan(const GameState& g, int player, int slot,
                           const TurnPlanContext& context);

enum class LayOffAction {
    layOff,  // lay the card on `meld`
    keep,    // the card stays in the hand; try the next slot
    stop,    // laying off ends; the turn goes on to the discard
};
struct LayOffDecision {
    LayOffAction action = LayOffAction::keep;
    int meld = 0;
};
// Whether the card in the slot is laid off onto a partnership meld. The engine walks the
// hand slot by slot; after the pile was taken this turn, the first card kept sends it back
// to planning.
LayOffDecision layOffDecision(GameState& g, Port& port, int player, int slot,
                              const TurnPlanContext& context);

// --- The order of use ----------------------------------------------------------------------
enum class MeldPlanAction {
    meldWhole,       // meld `plan` whole (stopping early when untilFirstMeldComplete)
    oneMeldAtATime,  // meld single melds (singleMeldPlan), then lay off single cards
    layOffOnly,      // meld nothing; lay off single cards (layOffDecision)
    dropped,         // meld nothing; go on to the discard
};
struct AdjustedPlan {
    MeldPlanAction action = MeldPlanAction::dropped;
    std::string plan;
    // Melding stops once the partnership's table points reach its first-meld target; the
    // single cards are then laid off.
    bool untilFirstMeldComplete = false;
};

// The adjustments in their order, for the planner's plan of a computer seat's turn (after
// the first-meld check). The engine keeps the planner's discard slot, melds as the answer
// says and places every ";" wild card on the meld redirectWild names.
AdjustedPlan adjustMeldPlan(GameState& g, Port& port, int player, const std::string& plan,
                            const TurnPlanContext& context);

}  // namespace ridavez
