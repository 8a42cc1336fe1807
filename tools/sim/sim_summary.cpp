/*
 * Writes the run's totals as text, one labelled line after another, with the tournament, mistake
 * and saved-hand parts added only when they apply.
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
    if (totals.tournament) {
        // The games with a winner, added up from both partnerships rather than taken from the
        // count of games.
        const int games = totals.gamesWon[0] + totals.gamesWon[1];
        for (int team = 0; team < 2; ++team) {
            // The cast keeps the fraction, so 1250 points in 4 hands show as 312.5, and a run
            // without hands shows 0 instead of dividing by zero.
            text << "partnership " << team << ": " << totals.gamesWon[team] << " of " << games
                 << " games won, "
                 << (totals.hands > 0 ? static_cast<double>(totals.points[team]) / totals.hands
                                      : 0.0)
                 << " points a hand\n";
        }
        // Hexadecimal stays set on a stream, so it is switched back before the later counts.
        text << "deals: " << std::hex << totals.dealPrint << std::dec << "\n";
    }
    if (totals.mistakes) text << mistakeReport(*totals.mistakes, totals.hands);
    if (totals.savedHandsReloaded > 0)
        text << "saved hands dealt again: " << totals.savedHandsReloaded << "\n";
    return text.str();
}

}  // namespace ridavez::sim
