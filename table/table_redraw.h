#pragma once

// The one repaint entry point of the table and the whole-table operations around a hand:
// names at the seats, clearing, releasing the size-bound sprites, a computer hand face up.

namespace ridavez {

struct GameState;
class Port;

enum RedrawMode : int {
    kRedrawAll = 0,           // score line, backs, human hand, discard top, stockpile
    kRedrawHandAndPiles = 1,  // score line, human hand, discard top, stockpile
    kRedrawHideFaces = 2,     // every face and sign hidden; score line; stockpile
    kRedrawScoreLine = 3,
    kRedrawSorted = 4,        // as 1, after a sort
    kRedrawBeforeUpcard = 5,  // as 0 without the discard top
    kRedrawMelds = 6,
    kRedrawBacks = 7,         // arg = computer player
    kRedrawBacksShowing = 8,  // arg = player + 10 * backs to show
    kRedrawClear = 9,
    kRedrawHumanHand = 10,
};

void redrawTable(GameState& g, Port& port, int mode, int arg = 0);

// Start of a hand: name labels of the occupied seats, card clicks locked, the first-meld
// target window closed.
void showComputerNames(GameState& g, Port& port);
// Mode 9: hides all backs, card sprites, name labels and ridavez signs; empties the
// centre message.
void clearTable(GameState& g, Port& port);
// Before a change of card size: the extra backs and the movement frames go.
void releaseSizedSprites(GameState& g, Port& port);
// End of a hand: a computer player's cards face up at its seat.
void misscrn(GameState& g, Port& port, int player);

}  // namespace ridavez
