#pragma once

// Small questions about a player's partnership that the discard and going-out decisions
// share: its seats, its melds on the table, its points there and its ridavezs.

#include <vector>

namespace ridavez {

struct GameState;

// Seats of the team in seat order.
std::vector<int> seatsOfTeam(const GameState& g, int team);
// Meld indices (1 .. meldCount) owned by the team, in table order.
std::vector<int> meldsOfTeam(const GameState& g, int team);
// Cards of the largest meld the team has on the table, 0 when it has none.
int largestMeldOf(const GameState& g, int team);

// The partnership's meld points on the table (every record's cards of its team).
int partnershipTablePoints(const GameState& g, int player);
// Ridavezs the partnership holds by its teamMeldStatus (0 below the ridavez base).
int ridavezCount(const GameState& g, int player);
bool holdsRidavezsToGoOut(const GameState& g, int player);

}  // namespace ridavez
