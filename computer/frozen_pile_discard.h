#pragma once

// The discard onto a pile frozen by a wild card or a red three: the opponents can take it
// only with two natural cards of the upcard's rank, so the choice weighs what the card
// does for the opponents' melds and whether the next player could pair it.

#include <vector>

#include "computer/discard_facts.h"

namespace ridavez {

struct GameState;

// True when wild cards may be thrown on the frozen pile: every opponent holds fewer than
// playStyle + 3 cards, a member of the player's partnership at least 9 - playStyle, and
// no opponents' meld has 5 + playStyle / 2 cards or more.
bool wildsMayGoOnFrozenPile(const GameState& g, int player);

// The slot to discard, or 0 when no card qualifies.
int frozenPileDiscard(const GameState& g, int player, const std::vector<DiscardCandidate>& hand);

}  // namespace ridavez
