#pragma once

// Where the human let go of a card in the meld-or-discard phase, read from the card's
// top-left corner: the meld band (a little above the meld areas included), the discard
// zone round the pile, or anywhere else.

namespace ridavez {

struct GameState;

enum class DropZone { meldBand, discardZone, elsewhere };

DropZone meldPhaseDropZone(const GameState& g, int cardLeft, int cardTop);

}  // namespace ridavez
