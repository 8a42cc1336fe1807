#pragma once

// The end of a turn: a card onto the discard pile, for any seat, and the tests the
// human's discard must pass first, in their order.

namespace ridavez {

struct GameState;
class Port;

// Puts the card of the seat's slot on top of the discard pile.
void discardCard(GameState& g, Port& port, int seat, int slot);

// The human dropped the card of `slot` on the discard pile: the tests in order, then the
// discard. A refused card goes back into the hand. Gives true when the turn is over: the
// card was discarded, or, after a red three as the last stockpile card (no discard then),
// the human said the melding is done and the card stayed in the hand.
bool humanDiscard(GameState& g, Port& port, int slot);

// The melds the human made this turn must be complete; the human may have them recalled
// into the hand. Gives false when the human keeps them (the discard is cancelled).
bool resolveIncompleteMelds(GameState& g, Port& port);

// The human laid the last card on a meld: the incomplete-meld test and the obligations of
// a pile take. Gives true when the turn ends with the empty hand.
bool humanMeldOutChecks(GameState& g, Port& port);

}  // namespace ridavez
