#pragma once

// A pile taken with a natural pair is taken to meld that pair: when the pile was frozen
// against a computer seat, or two natural cards are always needed, at least three cards of
// the upcard's rank (the upcard and two natural cards) leave the seat's hand into its
// partnership's melds in the turn it takes the pile.

#include <set>
#include <string>

#include "model/cards.h"

namespace ridavez {
struct GameState;
}

namespace ridavez::sim {

class NaturalPairCheck {
  public:
    void turnStarted(const GameState& g);
    void afterMove(const GameState& g);
    // The problem found, "" when there is none.
    std::string turnEnded(const GameState& g) const;

  private:
    int seat_ = 0;
    CardCode upcard_ = 0;  // 0 when the pile was empty
    bool pairNeeded_ = false;
    // The partnership's natural cards of the upcard's rank on the table at the turn's start.
    std::set<CardCode> meldedBefore_;
};

}  // namespace ridavez::sim
