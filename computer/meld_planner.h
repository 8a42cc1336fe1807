#pragma once

// The meld planner: which cards a seat lays on the table this turn and which card it keeps
// to discard. planMelds runs a greedy plan once for every rotation of the hand and keeps
// the plan that leaves the fewest points in the hand; planMeldsWithRestarts runs it on
// several orderings of the hand within a small time budget and keeps the best again.
//
// Both work on the live hand and meld records and put them back before they return, with
// the leave to go out their runs grant in thought (goOutPermission, partnerGrantedGoOut).
// What they may leave changed is a refusal by the partner (refusedPlayer,
// goOutBarredThisTurn). They never speak. planMeldsWithRestarts also advances g.random.
//
// Outputs (all in the caller's ordering of the hand):
//   plan          the meld plan text (format in computer/plan_text.h), "" when none
//   cardsLeft     the cards the hand would keep after the plan and the discard
//   discardSlot   the slot the planner would discard, 0 when it chose none
//   discardValue  that card's value (handCardPoints), 0 when none
//   result        the points the hand would keep after the plan and the discard (lower is
//                 better, 0 perfect); kNoPlanScore with an empty plan when no run gave one

#include <string>
#include <vector>

namespace ridavez {

struct GameState;
class Port;

inline constexpr int kNoPlanScore = 999;

int planMelds(GameState& g, Port& port, int player, int& cardsLeft, int& discardSlot,
              int& discardValue, std::string& plan);

// Trial 0 keeps the hand as it is; later trials deal the hand into random slots (through
// g.random) and map the plan back to the home slots. Extra trials stop at a score of 0,
// after 0.15 s of the port's clock, and a second after midnight. Pumps the port once per
// trial.
int planMeldsWithRestarts(GameState& g, Port& port, int player, int& cardsLeft, int& discardSlot,
                          int& discardValue, std::string& plan);

// Fewest natural cards of a rank that make a meld: two with a wild card.
inline constexpr int kFewestCardsForMeld = 2;

// The natural meld the hand holds for a rank.
struct CollectedMeld {
    std::vector<int> slots;  // naturals by card code, highest first; an added wild card last
    bool threeNaturals = false;
    bool addedWild = false;

    bool makesMeld() const { return threeNaturals || addedWild; }
};

// The hand's slots of that rank (at most seven under exactSevenRidavez, taken from the top
// slot down), sorted by card code, highest first. Exactly two with a wild card in the hand:
// the first wild card (jokers first) is added. Nothing for a wild card or a three.
CollectedMeld collectMeld(const GameState& g, int rank, int suit, int player);

}  // namespace ridavez
