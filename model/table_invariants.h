#pragma once

// Checks that hold after every move of a hand. The simulator runs them after each move,
// tests run them after rules; a non-empty answer describes the first broken one.

#include <string>

namespace ridavez {

struct GameState;

// Every card of the deck is in exactly one place: the stockpile, the discard pile, a
// hand, a meld record or a partnership's red-three row.
std::string checkCardsConserved(const GameState& g);
// Every meld record parses: entries of one team, codes of real cards, a position.
std::string checkMeldRecords(const GameState& g);
// Both of the above.
std::string checkTable(const GameState& g);

}  // namespace ridavez
