#pragma once

// The simulator's watch on the rules themselves, beside the checks on where the cards
// are: whoever goes out holds the ridavezs the options ask for and, where the partner
// must be asked, the partner's leave, and no refusal stands against it; a hand ends only
// for a reason the rules give; and every hand's score, recomputed by a scorer written
// from the rules, equals the hand report, with no penalty for leave nobody gave.
//
// Leave and refusals are read from what the table shows (the answers, and the boxes the
// pilot answered), as a player would know them.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/headless_port.h"

namespace ridavez {
struct GameState;
}

namespace ridavez::sim {

class RuleWatch {
  public:
    void handBegins(const GameState& g);
    void turnBegins(const GameState& g);
    void moveMade(const GameState& g);
    void messageShown(const GameState& g, const ShownMessage& message);
    void boxAnswered(const GameState& g, const ShownMessage& box, MessageAnswer answer);

    // Each gives the rule broken, or "" when none was.
    std::string turnEnds(const GameState& g);
    std::string handScored(const GameState& g, int gainedTeam0, int gainedTeam1);

  private:
    std::string goingOutProblem(const GameState& g, int seat) const;
    std::string endReasonProblem(const GameState& g) const;
    std::string scoreProblem(const GameState& g, const std::array<int, 2>& gained) const;
    void granted(const GameState& g, int seat);
    bool snapshotHolds(const std::vector<std::string>& records) const;

    // The seat whose turn it is, and what it did in this turn.
    int seat_ = 0;
    int meldedAtStart_ = 0;
    bool laidThisTurn_ = false;
    bool grantedThisTurn_ = false;
    bool refusedThisTurn_ = false;
    // The hand so far: turns in which each seat laid cards; the partnership's melds
    // (index, cards) at the start of each seat's turns until it first laid cards; leave
    // given per partnership.
    std::vector<int> meldTurns_;
    std::vector<std::vector<std::pair<int, int>>> snapshots_;
    std::array<int, 2> leaveGranted_{};
};

}  // namespace ridavez::sim
