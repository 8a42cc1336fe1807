#pragma once

// Where a dragged card would land, judged by the point where the player holds it (the
// pointer), not by the card's corner: what the player points at is what the card joins.
// While the card is dragged the table marks that place (the meld column, the place of a
// new meld, the discard pile); nothing is marked over the hand or the bare table.

#include "model/table_layout.h"

namespace ridavez {

struct GameState;
class Port;

enum class DropZone { meldBand, discardZone, elsewhere };

struct DropAim {
    DropZone zone = DropZone::elsewhere;
    // The meld the card would join; 0 in the meld band means a new meld.
    int meld = 0;
    // The place marked on the table while the card is dragged (empty for no zone).
    Rect mark;
};

// The first meld, in record order, whose column lies within half a column step of a
// card laid with its left edge here.
int meldAtDropPoint(const GameState& g, int cardLeft);

DropAim aimAtPointer(const GameState& g, Point pointer);

// The card's left edge that the pointer stands for when the meld column is chosen.
int columnLeftForPointer(const GameState& g, int pointerLeft);

void markDropAim(const GameState& g, Port& port, Point pointer);
void clearDropAim(Port& port);

}  // namespace ridavez
