#pragma once

// Whether a seat could take the discard pile with another card as its upcard: tried on a
// copy of the table as it lies at the seat's turn start, quietly, with the engine's own
// rules for a take (the black three, the natural pair of a frozen pile, the exact-seven
// rule, then a plan that melds the upcard and reaches the first-meld target).

#include "model/cards.h"

namespace ridavez {
struct GameState;
}

namespace ridavez::sim {

// The pile's upcard, just discarded by `discarder`, stands in for `kept`, a card the
// discarder still holds; `discarded` goes into the discarder's hand in its place.
struct UpcardSwap {
    int discarder = 0;
    CardCode discarded = 0;
    CardCode kept = 0;
};

// With no swap (kept 0) the pile as it lies is tried.
bool couldTakePile(const GameState& atTurnStart, int seat, const UpcardSwap& swap = {});

}  // namespace ridavez::sim
