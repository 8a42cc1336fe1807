#pragma once

// The score table: row 1 is each partnership's running total, rows 2..20 the totals
// after earlier hands, newest first, with a marker row between games.

namespace ridavez {

struct GameState;

// Copies rows 1..19 one row down (row 20 is dropped, row 1 keeps its value).
void shiftScoreHistory(GameState& g);
// Before a hand's scores are added: keeps the history unless both totals are 0.
void keepScoreHistory(GameState& g);
// At a game's end: final totals, then the 999 marker row, then both totals back to 0.
void closeGameInScoreTable(GameState& g);
bool isGameEndMarkerRow(const GameState& g, int row);

}  // namespace ridavez
