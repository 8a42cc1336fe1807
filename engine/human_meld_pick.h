#pragma once

// A card the human picked up in the meld phase and let go: a hand card dropped into the
// meld band, on the discard pile or elsewhere, or a card laid this turn moved again.

namespace ridavez {

struct GameState;
class Port;

enum class MoveResult { goOn, turnOver, handEnds };

MoveResult handleMeldPick(GameState& g, Port& port, int sprite);

// A card the human laid on a meld this turn flies back into the hand slot holding its
// trace, and the move is logged; it flies back where it was picked up when no slot can
// hold it.
void takeBackToHand(GameState& g, Port& port, int sprite);

// After the human laid cards on the table: an empty hand is going out (when the rules
// allow it), and after a red three as the last stockpile card the hand may be over.
MoveResult afterHumanLaidCards(GameState& g, Port& port);

}  // namespace ridavez
