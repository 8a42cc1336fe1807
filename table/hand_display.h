#pragma once

// The human's hand: the fan at the bottom of the table, its display order (sorting), the
// F-key labels under it, and single cards placed on the table.

#include "model/cards.h"
#include "model/table_layout.h"

namespace ridavez {

struct GameState;
class Port;

enum HandPositionMode : int {
    kSlotResizing = 0,      // may resize the fan, maps the slot through handDisplayOrder
    kPositionResizing = 1,  // may resize, the argument is a display position
    kSlot = 2,
    kPosition = 3,
};

inline constexpr int kFKeyLabelCount = 12;

// Left and top of a slot (or display position) of the human's hand.
Point handPosition(GameState& g, Port& port, int slot, int mode);
// The fan geometry alone: display position a of a fan of fanSlots positions.
Point fanPosition(const GameState& g, int position, int fanSlots);
// The slot shown at a display position (1-based); 0 past the hand's capacity.
int slotAtDisplayPosition(GameState& g, int position);
// Recomputes handDisplayOrder from handOrder and redraws the hand (mode 4).
void sortHand(GameState& g, Port& port);
// Display order as identity (window load, no sorting).
void resetHandDisplayOrder(GameState& g);
// Raises the human's cards from the display position of slot (1 when slot is 0) to the end.
void restackHand(GameState& g, Port& port, int slot);
// Moves the card's sprite there and shows it; (0, 0) hides it.
void placeCard(GameState& g, Port& port, CardCode card, int left, int top, bool noYield);
// A card just arrived in the human's slot: it is shown at the right end.
void giveDisplayPosition(GameState& g, int slot);
// Draws every card of the human's hand at its position, then restacks.
void drawHumanHand(GameState& g, Port& port);
// Moves the labels "F1".."F12" under the first hand positions.
void placeFKeyLabels(GameState& g, Port& port);
// Shows labels 1 .. min(handCapacity, 12), hides the others (start of a hand).
void showFKeyLabels(GameState& g, Port& port);
// handFanSlots at window load and when a new game is sized.
void resetHandFan(GameState& g, bool windowLoad);

}  // namespace ridavez
