#pragma once

// What the discard choice knows about one card of the hand of player P (the seat whose
// turn it is): how it stands in the hand, on the table, in the discard pile and in the
// hand of the next player, who is the one that could take the pile. All read-only.

#include <vector>

namespace ridavez {

struct GameState;
class RecordFactsCache;

// The seat after the player, the one that could take what the player discards.
int nextPlayerOf(const GameState& g, int player);
int opponentTeamOf(int player);

// True when the hand holds three or more natural cards of the card's rank (never for a
// wild card or a three, which make no natural meld of the hand).
bool setMember(const GameState& g, int player, int slot);
// Cards of that rank the next player is known to hold.
int nextHolds(const GameState& g, int player, int rank);
// A card is safe to give the next player while he is known to hold fewer than two of it.
bool isSafeDiscard(const GameState& g, int player, int slot);
// The opponents' (own partnership's) meld the card would join, 0 if none.
int opponentMeld(const GameState& g, int player, int slot);
int ownMeld(const GameState& g, int player, int slot);
// True when the discard pile already holds two or more cards of the card's rank.
bool pileHasPair(const GameState& g, int player, int slot);
// Other cards of the hand with the card's rank.
int sameRankCount(const GameState& g, int player, int slot);
bool isNaturalSlot(const GameState& g, int player, int slot);
bool isWildSlot(const GameState& g, int player, int slot);
bool isBlackThreeSlot(const GameState& g, int player, int slot);

// Everything above for one occupied slot, worked out once per choice.
struct DiscardCandidate {
    int slot = 0;
    int rank = 0;
    bool natural = false;
    int value = 0;
    bool setMember = false;
    bool safe = false;
    int ownMeld = 0;
    int opponentMeld = 0;
    bool pileHasPair = false;
    int sameRankCount = 0;
    bool recentlyRefused = false;

    bool fitsNoMeld() const { return ownMeld == 0 && opponentMeld == 0; }
};

// Whether describeHand finds the melds a wild card would join (its ownMeld and
// opponentMeld). Only the frozen pile's classes read them; the other passes look at
// natural cards alone, and finding a wild card's meld is the dearest question asked.
enum class WildMelds { found, leftZero };

// The hand's occupied slots in slot order.
// With `facts`, the records are read through that cache.
std::vector<DiscardCandidate> describeHand(const GameState& g, int player,
                                           RecordFactsCache* facts = nullptr,
                                           WildMelds wildMelds = WildMelds::found);

}  // namespace ridavez
