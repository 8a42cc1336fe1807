#pragma once

// A partnership's first meld reaches its target: a computer seat whose partnership had no
// meld when its turn began ends the turn with none, or with the partnership's cards on the
// table worth at least its first-meld target. Buried pile cards never count; only the
// cards on the table do.

#include <string>

namespace ridavez {
struct GameState;
}

namespace ridavez::sim {

class FirstMeldTargetCheck {
  public:
    void turnStarted(const GameState& g);
    // The problem found, "" when there is none.
    std::string turnEnded(const GameState& g) const;

  private:
    int seat_ = 0;
    bool firstMeldDue_ = false;
};

// The points of the partnership's cards on the table, as the first meld counts them.
int partnershipTablePoints(const GameState& g, int team);

}  // namespace ridavez::sim
