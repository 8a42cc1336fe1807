#pragma once

// Tells the player's statistics file about every finished hand and every finished or
// abandoned game. A failure to write never stops the game: the player is told once why
// the record was not kept, and play goes on.

#include <array>

#include "engine/scoring.h"
#include "model/history_records.h"

namespace ridavez {

struct GameState;
class Port;

// After scoreHand: the hand's figures for both partnerships and the new running totals.
void recordFinishedHand(GameState& g, Port& port, const std::array<PartnershipScore, 2>& scores);
// After a win (winner: the partnership), or when the running game's totals are given up
// for a new game (kAbandonedGame, only when the game has hands on record).
void recordGameEnd(GameState& g, Port& port, int winner, const std::array<int, 2>& totals);

}  // namespace ridavez
