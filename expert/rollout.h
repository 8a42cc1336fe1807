#pragma once

// Plays a lean table forward: the moves of a turn as the rules allow them, and a fast
// default policy for every seat (take the pile when it melds, lay what is safe, keep a
// card, throw the least useful one). No port, no clock, no play record.

#include <vector>

#include "expert/lean_random.h"
#include "expert/lean_table.h"

namespace ridavez::expert {

inline constexpr int kLeanMaxTurns = 1000;

// --- Moves --------------------------------------------------------------------------
// The seat's red threes are laid and replaced, and the melds' counts noted for a seat that
// has not melded yet, as at the start of every turn.
void beginLeanTurn(LeanTable& t);
// One card from the stockpile (red threes laid and replaced); false when it was empty.
bool drawLeanCard(LeanTable& t, int seat);
// The upcard can be melded by the seat after a take (by the pair, a wild card or a meld).
bool upcardMeldable(const LeanTable& t, int seat);
// The pile's cards into the hand and the upcard melded; needs pileTakeAllowed and
// upcardMeldable.
void takeLeanPile(LeanTable& t, int seat);
void layNewMeld(LeanTable& t, int seat, int rank, int naturals, int wildCards);
void layOnMeld(LeanTable& t, int seat, int meld, int kind);
void discardLean(LeanTable& t, int seat, int kind);
// Ends the turn: the hand ends when the seat went out or the stockpile's last card was a red
// three; else the next seat is on turn.
void endLeanTurn(LeanTable& t);

// --- The default policy -------------------------------------------------------------
// Whether the policy takes the pile (the rules allow it and the first meld can be made).
bool policyTakesPile(const LeanTable& t, int seat);
// Lays what the policy lays after the draw; makingFirstMeld when the partnership had no meld
// when the turn began.
void policyMelds(LeanTable& t, int seat, bool makingFirstMeld);
// The kind the policy throws, -1 when the hand is empty.
int policyDiscard(const LeanTable& t, int seat);

// The draw, the melds and the discard of the seat on turn, by the policy, after the draw
// decision. The turn has begun (beginLeanTurn) and the draw is made by the caller.
void finishLeanTurn(LeanTable& t, bool makingFirstMeld);
// A whole turn by the policy.
void playLeanTurn(LeanTable& t);
// Plays the hand to its end.
void playLeanHand(LeanTable& t);

// Deals a new hand from the cards given (kinds), as the real table does: cardsDealt to each
// seat, the upcard turned (wild cards and red threes buried under another card).
void dealLeanHand(LeanTable& t, std::vector<Kind> cards, int cardsDealt, int dealer,
                  LeanRandom& random);

}  // namespace ridavez::expert
