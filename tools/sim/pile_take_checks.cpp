/*
 * Passes a turn's start, its moves and its end on to three checks; the first-meld check is given
 * no moves and judges by the start and end alone.
 */
#include "pile_take_checks.h"

namespace ridavez::sim {

void PileTakeChecks::turnStarted(const GameState& g) {
    upcard_.turnStarted(g);
    pair_.turnStarted(g);
    firstMeld_.turnStarted(g);
}

void PileTakeChecks::afterMove(const GameState& g) {
    upcard_.afterMove(g);
    pair_.afterMove(g);
}

std::string PileTakeChecks::turnEnded(const GameState& g) const {
    for (std::string problem :
         {upcard_.turnEnded(g), pair_.turnEnded(g), firstMeld_.turnEnded(g)}) {
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace ridavez::sim
