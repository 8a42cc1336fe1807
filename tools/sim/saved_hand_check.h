#pragma once

// The simulator's check of saved hands: at a random turn the hand in play is saved to the
// temporary file, a fresh program is started on it as after a turned screen, and the table
// it deals must be the table the hand was dealt with.

#include <optional>
#include <string>

#include "engine/game_loop.h"
#include "model/grid.h"
#include "model/port.h"
#include "model/table_state.h"

namespace ridavez::sim {

// What a deal leaves on the table when the first turn starts.
struct DealtTable {
    int dealer = 0;
    int playerCount = 0;
    Deck deck;
    Grid<int> handRank;
    Grid<int> handSuit;
    Grid<int> handCopy;
    Grid<int> scores;

    explicit DealtTable(const GameState& g);
    bool operator==(const DealtTable&) const = default;
};

// Saves the hand in play and deals it again in a fresh program started with the folders
// of `program`; gives what differs (empty when the fresh table equals `dealt`).
std::string checkSavedHandReloads(GameState& g, Port& port, const DealtTable& dealt,
                                  const StartUpOptions& program);

}  // namespace ridavez::sim
