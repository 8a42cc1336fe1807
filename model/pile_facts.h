#pragma once

// Facts about the discard pile that the rules, the computer seats and the display all
// read: whether it is frozen, whether a take needs a natural pair, and whether the
// exact-seven rule lets a seat take it.

namespace ridavez {

struct GameState;

// A frozen pile (or the two-naturals rule) needs this many natural cards of the upcard's rank.
inline constexpr int kNaturalPair = 2;

// pileFrozen for the seat's turn: its partnership has no meld, or the pile holds a wild
// card or a red three.
void computePileFrozen(GameState& g, int seat);

// A take must be backed by a natural pair: the pile is frozen, or the two-naturals rule is on.
bool naturalPairNeeded(const GameState& g);

// Cards of the rank anywhere in the discard pile.
int pileCardsOfRank(const GameState& g, int rank);

// The exact-seven rule for taking the pile: kTrue allowed, kFalse refused.
int checkFilledRidavezOnPickup(GameState& g, int seat);

}  // namespace ridavez
