#pragma once

// The part of the table a computer seat's trial may touch while it thinks: the seat's hand
// slots and the meld records with the partnerships' meld flags. A trial lays cards on the
// live table to measure the result, so it takes a snapshot first and puts it back on every
// way out; TrialGuard does that when it leaves scope, unless the trial hands its table on.

#include <array>
#include <string>
#include <vector>

#include "model/table_state.h"

namespace ridavez {

struct TrialSnapshot {
    int player = 0;
    std::vector<int> handRank;  // slots 1 .. handCapacity at index slot - 1
    std::vector<int> handSuit;
    std::vector<int> handCopy;
    std::vector<std::string> meldRecords;
    int meldCount = 0;
    std::array<int, kTeamCount> teamHasMelded{};
    std::array<int, kTeamCount> teamMeldStatus{};
};

TrialSnapshot takeTrialSnapshot(const GameState& g, int player);
void restoreTrialSnapshot(GameState& g, const TrialSnapshot& snapshot);

// Restores the snapshot taken at construction when it goes out of scope.
class TrialGuard {
  public:
    TrialGuard(GameState& g, int player) : g_(g), snapshot_(takeTrialSnapshot(g, player)) {}
    ~TrialGuard() { restoreTrialSnapshot(g_, snapshot_); }
    TrialGuard(const TrialGuard&) = delete;
    TrialGuard& operator=(const TrialGuard&) = delete;

    // Puts the table back now; the guard stays armed.
    void restore() { restoreTrialSnapshot(g_, snapshot_); }

  private:
    GameState& g_;
    TrialSnapshot snapshot_;
};

}  // namespace ridavez
