#pragma once

// The start of every hand: the deck built and dealt at random, seat after seat, the first
// upcard turned (a wild card or red three is buried under the next card), the rest
// shuffled into the stockpile, the deal recorded and the first-meld targets set.

namespace ridavez {

struct GameState;
struct SavedHand;
class Port;

// A position among a .. b that still holds a card (drawn again while it holds 0).
int randomCardPosition(GameState& g, int first, int last);

// The first-meld minimum for a partnership with this running total.
int firstMeldTargetFor(int runningTotal);
void setFirstMeldTargets(GameState& g);

// The cards alone: deals every seat's hand, sets the first upcard aside at deckSize and
// shuffles the rest into the stockpile. Needs a built deck and empty hands.
void dealCards(GameState& g);

// The whole deal of a new hand: builds the deck, deals, makes the deal snapshot,
// sets the first-meld targets, draws the table and turns the first upcard.
void dealHand(GameState& g, Port& port);
// The same for a loaded hand: its cards, dealer and scores take the place of building,
// dealing and shuffling, and the snapshot is the record's own.
void dealSavedHand(GameState& g, Port& port, const SavedHand& hand);

// Shows the upcard travelling from the stockpile and buries it under the next stockpile
// card while it is a wild card or a red three.
void turnUpcard(GameState& g, Port& port);

}  // namespace ridavez
