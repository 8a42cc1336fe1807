#pragma once

// The rules of taking the discard pile and of the first meld, checked after every computer
// turn: the upcard is melded, a natural pair that the pile needed is melded with it, and
// the partnership's first meld reaches its target.

#include <string>

#include "first_meld_target_check.h"
#include "natural_pair_check.h"
#include "upcard_melded_check.h"

namespace ridavez {
struct GameState;
}

namespace ridavez::sim {

class PileTakeChecks {
  public:
    void turnStarted(const GameState& g);
    void afterMove(const GameState& g);
    // The first problem found, "" when there is none.
    std::string turnEnded(const GameState& g) const;

  private:
    UpcardMeldedCheck upcard_;
    NaturalPairCheck pair_;
    FirstMeldTargetCheck firstMeld_;
};

}  // namespace ridavez::sim
