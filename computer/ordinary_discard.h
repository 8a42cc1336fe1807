#pragma once

// The ordinary discard: four passes over the natural cards that fit no meld, first with
// both filters on (A keeps back cards of a natural set, B cards the next player could
// pair), then relaxing B, then A, then both, and at last any card.

#include <vector>

#include "computer/discard_facts.h"

namespace ridavez {

// The slot to discard; the first occupied slot when nothing better is found, 0 only
// for an empty hand.
int ordinaryDiscard(const GameState& g, const std::vector<DiscardCandidate>& hand);

}  // namespace ridavez
