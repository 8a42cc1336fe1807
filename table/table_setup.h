#pragma once

// Setting the table up: the card supply check, the screen class, the card sprites cut
// from their sheet, and the window layout on load.

namespace ridavez {

struct GameState;
class Port;

// Lowers cardsDealt (with its message) until the packs can serve the players. Gives true
// when the settings changed and must be saved.
bool checkCardSupply(GameState& g, Port& port);
// New game or window load: picks the class, sets the task bar allowance (window load only)
// and sets the card sprites up.
void chooseClassAndPrepareTable(GameState& g, Port& port, bool windowLoad);
// Cuts every card, back and button picture from the sheet for this nominal class size.
void setUpCardSprites(GameState& g, Port& port, int nominalWidth, int nominalHeight);
// The window's load: every region, label and button placed.
void layOutWindow(GameState& g, Port& port);

}  // namespace ridavez
