#pragma once

// Setting the table up: the card supply check, the screen class and the card sprites cut
// from their sheet. The functions that may lower cardsDealt give true when the settings
// changed and must be saved (saveFile(false)).

namespace ridavez {

struct GameState;
class Port;

// Lowers cardsDealt (with its message) until the packs can serve the players. Gives true
// when the settings changed and must be saved.
bool checkCardSupply(GameState& g, Port& port);
// The card pictures, the stockpile and the table's buttons get their tool tips, or lose
// them, as toolTipsOn now says.
void setTableToolTips(GameState& g, Port& port);
// New game or window load: picks the class, sets the task bar allowance (window load only)
// and sets the card sprites up.
bool chooseClassAndPrepareTable(GameState& g, Port& port, bool windowLoad);
// Cuts every card, back and button picture from the sheet for this nominal class size.
bool setUpCardSprites(GameState& g, Port& port, int nominalWidth, int nominalHeight);

}  // namespace ridavez
