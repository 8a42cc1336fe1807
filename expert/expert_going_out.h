#pragma once

// The Expert on going out: whether the seat goes out now with its plan or keeps a card and
// plays on, and, as a partner asked for leave, whether to let the asker go. Both are
// decided by sampling, as the Expert's other decisions are: going out ends the hand, so it
// is scored at once; playing on is played out by the rollout policy.

#include <vector>

#include "expert/thinking.h"

namespace ridavez {
struct GameState;
}

namespace ridavez::expert {

// A new meld of the plan: its rank and the cards of each kind it is made of.
struct PlannedMeld {
    int rank = 0;
    int naturals = 0;
    int wildCards = 0;
    int jokers = 0;
};

// A card the plan adds to a meld of the partnership's: a natural card goes onto the meld of
// its rank; a wild card onto the meld of targetRank, or where the policy lays wild cards
// when the partnership has no open meld of that rank.
struct PlannedAddition {
    int kind = 0;
    int targetRank = 0;
};

// A turn's melds and discard as the lean table lays them.
struct TurnPlan {
    std::vector<PlannedMeld> melds;
    std::vector<PlannedAddition> additions;
    // The kind thrown at the end of the turn, -1 for none.
    int discardKind = -1;
};

// Lays the plan for the seat on turn and throws its discard (a card it does not hold is
// left out); the turn is not ended.
void layTurnPlan(LeanTable& t, int seat, const TurnPlan& plan);

// The seat's plan goes out: whether to go out now (true) or to lay keepingACard, which
// leaves it a card, throw and play on.
bool expertGoesOutNow(GameState& g, int seat, const TurnPlan& goingOut,
                      const TurnPlan& keepingACard, const KeepAlive& keepAlive = {});

// The partner's answer when asker, on turn, asks leave to go out: true lets it go. The
// partner does not see the asker's hand: going out counts the asker's cards as melded (on
// the meld of their rank where the partnership has one), a refusal leaves them in its hand
// for the rest of the hand.
bool expertGrantsGoingOut(GameState& g, int partner, int asker, const KeepAlive& keepAlive = {});

}  // namespace ridavez::expert
