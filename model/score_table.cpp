/*
 * Ages the score table by moving rows down, with row 1 as the live totals that each shift copies
 * into row 2.
 */
#include "model/score_table.h"

#include "model/table_state.h"

namespace ridavez {

void shiftScoreHistory(GameState& g) {
    // Bottom up, so each row is read before it is overwritten.
    for (int row = kScoreRows; row >= 2; --row) {
        for (int team = 0; team < kTeamCount; ++team)
            g.scoreTable(row, team) = g.scoreTable(row - 1, team);
    }
}

void keepScoreHistory(GameState& g) {
    if (g.scoreTable(1, 0) != 0 || g.scoreTable(1, 1) != 0) shiftScoreHistory(g);
}

void closeGameInScoreTable(GameState& g) {
    shiftScoreHistory(g);
    g.scoreTable(1, 1) = kGameEndMarker;
    shiftScoreHistory(g);
    g.scoreTable(1, 0) = 0;
    g.scoreTable(1, 1) = 0;
}

bool isGameEndMarkerRow(const GameState& g, int row) {
    return g.scoreTable(row, 1) == kGameEndMarker;
}

}  // namespace ridavez
