#pragma once

// Why a card the human dropped into the meld area went back to the hand, told in the
// game's own voice: a new player learns the rule from the refusal instead of guessing
// at a card that snapped back without a word.

#include <string>

#include "model/cards.h"

namespace ridavez {

struct GameState;
class Port;

// The card was dropped on a meld of the other partnership.
std::string otherPartnershipMeldText();
// A natural card of another rank (or a black three) on a meld of `meldRank`.
std::string wrongRankText(CardCode card, int meldRank);
// The card would break a meld laid in an earlier turn, which must stay legal as it is;
// the meld's record is the one with the card appended.
std::string earlierMeldBrokenText(const GameState& g, int meld);

void tellRefusal(Port& port, const std::string& text);

}  // namespace ridavez
