/*
 * Turns a run's totals, and the separately passed count of hands given up, into plain text with
 * one labelled figure or pair of figures to a line.
 */
#include "sim_summary.h"

#include <sstream>

namespace ridavez::sim {

std::string summaryText(const SimTotals& totals, int handsGivenUp) {
    std::ostringstream text;
    text << "hands: " << totals.hands << "\n"
         << "games: " << totals.games << "\n"
         << "turns: " << totals.turns << "\n"
         << "points: partnership 0 " << totals.points[0] << ", partnership 1 " << totals.points[1]
         << "\n"
         << "games won: partnership 0 " << totals.gamesWon[0] << ", partnership 1 "
         << totals.gamesWon[1] << "\n"
         << "hands given up by the human: " << handsGivenUp << "\n"
         << "violations: " << totals.violations << "\n";
    // This line appears only when the count is above zero, so a run without reloads ends at the
    // violations.
    if (totals.savedHandsReloaded > 0)
        text << "saved hands dealt again: " << totals.savedHandsReloaded << "\n";
    return text.str();
}

}  // namespace ridavez::sim
