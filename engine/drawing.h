#pragma once

// Drawing from the stockpile for any seat: one card (two with the draw-two rule), red
// threes laid out and replaced at once, the notice before the last stockpile card, a red
// three as the very last card, and the empty stockpile at the human's turn.

namespace ridavez {

struct GameState;
class Port;

// One card from the stockpile into the seat's hand, with its red-three replacements; then
// with drawTwo the second card the same way. Sets lastStockRedThree (and shows its
// message) when the last stockpile card was a red three.
void drawFromStockpile(GameState& g, Port& port, int seat);

// One card and its red-three replacements, never a second card: what a red three laid out
// at the start of the turn is owed.
void drawReplacementCard(GameState& g, Port& port, int seat);

// The start of a turn: the red threes in the hand are laid out and counted in
// redThreesToReplace, and a card is drawn for each while the stockpile lasts.
void replaceRedThreesAtTurnStart(GameState& g, Port& port, int seat);

// The notice shown before the last stockpile card (not a red three) is drawn.
void lastStockCardNotice(GameState& g, Port& port, int seat);

// The message for a red three drawn as the last stockpile card, by red3LastCardMeldOut.
void lastStockRedThreeNotice(GameState& g, Port& port, int seat);
// With red3LastCardMeldOut on, the drawer melds what it can before the hand ends.
bool lastRedThreeLetsSeatMeld(const GameState& g);
// The human melding after a red three was the last card: when the planner sees nothing
// more to meld from the hand, shows the end message and gives true (the hand ends).
bool humanMeldingAfterLastRedThreeDone(GameState& g, Port& port);

// The human's draw finds the stockpile empty (at the turn's start, or after the red-three
// replacements took its last card): when the human cannot take the discard pile (no plan
// melds the upcard, a pair is missing, or any other rule of the take refuses it), shows
// the end message and gives true (the hand ends at once).
bool humanEmptyStockpileEndsHand(GameState& g, Port& port);

// After the upcard left the pile: the card under it comes into view.
void showCardUnderUpcard(GameState& g, Port& port);

// A card other than the stockpile or the upcard picked in the draw phase: it goes back,
// the hand is rearranged, and the human is told to draw first.
void refuseDrawPhasePick(GameState& g, Port& port, int sprite);

}  // namespace ridavez
