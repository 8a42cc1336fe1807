#pragma once

// How the Expert's advice names cards in the middle of a sentence: a rank in the plural
// ("Kings", "9s") and one card with its article ("the Queen of Hearts", "the 2 of Clubs",
// "the Joker").

#include <string>

#include "model/cards.h"

namespace ridavez::expert {

// A natural rank of the rollout engine's kinds in the plural; one card when count is 1.
std::string rankWords(int kind, int count = 2);
// One card of the rank with "a" or "an": "a 9", "an 8", "an Ace".
std::string oneOfRank(int kind);
// The card as the game describes it, with "the" before it.
std::string cardInSentence(CardCode code, bool acesWild);

}  // namespace ridavez::expert
