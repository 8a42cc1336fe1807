#pragma once

// Taking back a card the human laid on a meld in this turn: by dragging it off its meld
// or by Undo. One rule says which card may come back now and, when none may, why not;
// Undo answers with that reason in the game's voice.

#include <string>

namespace ridavez {

struct GameState;
class Port;

enum class TakeBackWay { drag, undo };

enum class TakeBackVerdict {
    mayTakeBack,
    // Undo before drawing or taking the pile: nothing is on the table from this turn.
    notDrawnYet,
    // The card (for Undo: every card) on the table was not laid by the human this turn.
    nothingLaid,
    // The upcard taken with the pile came with the pile, and taking the pile is final.
    takenUpcardStays,
    // Outside the human's turn: the discard that ended it is final.
    turnOver,
};

struct TakeBack {
    int sprite = 0;
    TakeBackVerdict verdict = TakeBackVerdict::nothingLaid;
};

// Which card may be taken back now, and why not. A drag names its card (the sprite
// picked up from the table); Undo names none and is given the last card the human laid
// this turn. The upcard taken with the pile may be dragged (to another meld, or back to
// the hand when it cannot be melded), but Undo leaves it where taking the pile put it.
TakeBack takeBackRule(const GameState& g, TakeBackWay way, int sprite = 0);

// The game's words for a verdict that refuses; empty for mayTakeBack.
std::string takeBackRefusalText(const GameState& g, TakeBackVerdict verdict);

// Undo, served by the game loop: the last card laid this turn goes back to the hand as a
// drag below the meld areas takes it, or the scroll says why nothing may.
void serveUndo(GameState& g, Port& port);

}  // namespace ridavez
