#pragma once

// The real table as the rollout engine holds it: whole (every hand known, for the tests that
// keep the two rule books in step) or as one seat sees it, with the cards it cannot see
// dealt at random among the other hands and the stockpile.

#include <array>
#include <vector>

#include "expert/lean_random.h"
#include "expert/lean_table.h"

namespace ridavez {
struct GameState;
}

namespace ridavez::expert {

LeanRules leanRulesOf(const GameState& g);
// Everything but the hands and the stockpile: melds, the pile, red threes, counters.
LeanTable leanTableWithoutHands(const GameState& g);
LeanTable leanTableOf(const GameState& g);
// Each real meld's place among the lean table's melds (indexed by the meld's number, 0
// unused): -1 for an empty record or one past the lean table's room.
std::vector<int> leanMeldIndices(const GameState& g);

// What a seat knows: its own hand, the open table, the cards each other seat is known to
// hold (taken from the pile and not laid since), how many cards each holds; and the cards it
// cannot see, sorted, so that how they actually lie never reaches a decision.
struct SeatView {
    LeanTable known;
    std::vector<Kind> hidden;
    std::array<int, kLeanMaxSeats + 1> hiddenInHand{};
};

SeatView seatViewOf(const GameState& g, int seat);
// One table the view allows: the hidden cards shuffled into the hands' gaps and the stockpile.
void sampleTable(const SeatView& view, LeanRandom& random, LeanTable& out);

}  // namespace ridavez::expert
