#pragma once

// The Expert's choice of what to lay after the draw: among ways of laying this turn's cards
// that the engine offers (the plan whole, nothing, the plan without one of its melds, without
// its additions, and any of them with the hand's cards that fit the partnership's melds laid
// off), each played out on the same sampled tables and the turn ended by the rollout
// policy's discard.

#include <vector>

#include "expert/thinking.h"
#include "model/cards.h"

namespace ridavez {
struct GameState;
}

namespace ridavez::expert {

// One card laid onto a meld that is on the table before the turn's melding (the real
// table's meld number).
struct CardOnMeld {
    int meld = 0;
    CardCode card = 0;
    bool operator==(const CardOnMeld&) const = default;
};

// One way of laying this turn's cards, as the engine's melding lays them: the cards of each
// new meld, and the cards laid onto melds already on the table.
struct LayMoves {
    std::vector<std::vector<CardCode>> newMelds;
    std::vector<CardOnMeld> onMelds;
    bool operator==(const LayMoves&) const = default;
};

// The index of the candidate to lay. The first is the fallback: kept when no other plays out
// better, or when it is the only one the rules allow. Between equal values the one laying
// more cards is laid: on the table they are safe from the other side's going out, and the
// rollouts, whose policy lays them off on the seat's next turn, often cannot tell the two
// apart.
size_t expertLayChoice(GameState& g, int seat, const std::vector<LayMoves>& candidates,
                       const KeepAlive& keepAlive = {});

}  // namespace ridavez::expert
