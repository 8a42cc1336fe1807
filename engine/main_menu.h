#pragma once

// The main menu as the game loop meets it: at start-up, until the player starts the game,
// and from the table's popup menu in the middle of a hand, which comes back exactly as it
// was left.

namespace ridavez {

struct GameState;
class Port;

struct MainMenuVisit {
    // The table is waiting behind the menu: the first command reads "Continue Game".
    bool continuing = false;
    // The first appearance of the menu greets the player.
    bool greet = false;
    // Started again for a turned screen: the menu goes straight on into the game.
    bool startAtOnce = false;
    // A game left unfinished waits to be continued: the first command reads "Continue
    // Game" although no table stands behind the menu.
    bool keptGame = false;
};

// Shows the menu and carries out its commands until the player starts or continues the
// game. Quit confirmed, or the menu's close box, ends the program (ProgramQuit).
void runMainMenu(GameState& g, Port& port, const MainMenuVisit& visit);

// "Return to MAIN menu": the table hides behind the menu and comes back as it was.
void visitMainMenu(GameState& g, Port& port);

}  // namespace ridavez
