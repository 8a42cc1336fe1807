#pragma once

// What the next player turned down lately, read from the play record: a rank he
// discarded, or the rank of a discard he let lie and drew from the stockpile instead.
// Such a card is the safest to give him again.

#include <array>

#include "model/cards.h"

namespace ridavez {

struct GameState;

// The natural rank of the card a play-record sprite shows (17 for a wild card), 0 for a
// card back or an index that is no card.
int rankOfSprite(const GameState& g, int sprite);

// True when, within the next player's last 6 - playStyle moves (newest first), he
// discarded a card of the rank, or drew from the stockpile while the card discarded just
// before his draws was of the rank.
bool recentlyRefused(const GameState& g, int player, int rank);

// recentlyRefused for every rank at once, from one reading of the play record.
struct RefusedRanks {
    std::array<bool, kWildRank + 1> refused{};

    bool has(int rank) const { return rank >= 0 && rank <= kWildRank && refused[rank]; }
};
RefusedRanks recentlyRefusedRanks(const GameState& g, int player);

}  // namespace ridavez
