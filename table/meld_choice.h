#pragma once

// Which of the partnership's melds the cards marked with the keys may go onto: natural
// cards of one rank go onto the meld of that rank, wild cards alone onto any meld of the
// partnership; with none, they make a new meld. The rules still judge every card when it
// is laid, exactly as for a card dropped there.

#include <vector>

#include "model/cards.h"

namespace ridavez {

struct GameState;

// Meld indices in record order; a single 0 stands for a new meld.
std::vector<int> meldsForMarkedCards(const GameState& g, const std::vector<CardCode>& cards);

// The natural cards first, so that a new meld takes its rank from its first card.
std::vector<CardCode> naturalsFirst(std::vector<CardCode> cards);

}  // namespace ridavez
