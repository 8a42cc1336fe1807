#pragma once

// The pile may be taken only to meld its upcard: a computer seat that took the discard
// pile has its upcard on one of its partnership's melds when the turn ends.

#include <string>

namespace ridavez {
struct GameState;
}

namespace ridavez::sim {

class UpcardMeldedCheck {
  public:
    void turnStarted(const GameState& g);
    void afterMove(const GameState& g);
    // The problem found, "" when there is none.
    std::string turnEnded(const GameState& g) const;

  private:
    int seat_ = 0;
    int upcard_ = 0;  // 0 when the pile was empty
    bool taken_ = false;
};

}  // namespace ridavez::sim
