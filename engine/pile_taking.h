#pragma once

// Taking the discard pile (the pile's own facts are in model/pile_facts.h): the hard rules that
// allow or refuse the take (in their order, with the human's messages), the take itself for any
// seat, and what the human owes after taking it.

namespace ridavez {

struct GameState;
class Port;

// The hard rules in order. Any seat: the black three (a computer seat then clears
// blackThreeOnPile), the natural pair, the exact-seven rule. The human also: a plan that
// melds the upcard, and the first-meld target (firstMeldMode becomes 2 when allowed).
// Every refusal of the human's move comes with its sound and message. Gives true when
// the pile may be taken.
bool tryTakeDiscardPile(GameState& g, Port& port, int seat);

// Moves every card of the pile into the seat's hand, top card first, and lays out the red
// threes among them. For the human: the hand is shown again, "meld or discard a card",
// and the upcard starts a new meld at once.
void takeDiscardPile(GameState& g, Port& port, int seat);

// The human clicked the upcard in the draw phase: the hard rules, then the take. A
// refused upcard goes back where it was. Gives true when the pile was taken.
bool humanPickUpDiscardPile(GameState& g, Port& port);

// The human's obligations after taking the pile, tested before a discard or when the
// hand is empty: the upcard melded, the wild card it needed melded with it, and the
// natural pair melded. Gives true when they are met (or forgiven); else the refusal's
// message has been shown.
bool checkPileObligations(GameState& g, Port& port);

}  // namespace ridavez
