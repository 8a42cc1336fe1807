#pragma once

// A card the human picked up in the meld phase and let go: a hand card dropped into the
// meld band, on the discard pile or elsewhere, or a card laid this turn moved again.

namespace ridavez {

struct GameState;
class Port;

enum class MoveResult { goOn, turnOver, handEnds };

MoveResult handleMeldPick(GameState& g, Port& port, int sprite);

}  // namespace ridavez
