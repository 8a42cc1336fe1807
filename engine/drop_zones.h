#pragma once

// Where the human let go of a card in the meld-or-discard phase. A card dragged with the
// mouse is judged by the point where the player held it (table/drop_aim.h); a card sent
// by a key, or moved by the simulator's pilot, by its top-left corner: the meld band (a
// little above the meld areas included), the discard zone round the pile, or anywhere
// else.

#include "table/drop_aim.h"

namespace ridavez {

struct GameState;
class Port;

DropZone meldPhaseDropZone(const GameState& g, int cardLeft, int cardTop);

// The zone of the picked card as it lies now, by the pointer when it was dragged.
DropZone pickedCardDropZone(const GameState& g, Port& port, int sprite);

// The left edge by which the meld column of a drop is chosen.
int dropColumnLeft(const GameState& g, Port& port, int sprite);

}  // namespace ridavez
