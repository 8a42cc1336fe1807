#pragma once

// What the main menu's commands do to the game: start or continue it, greet the player,
// and leave the program when the player confirms Quit. The menu window only reports the
// chosen command; the game loop carries it out through these.

#include "model/table_state.h"

namespace ridavez {

class Port;

inline constexpr char kStartGameCaption[] = "&Start Game";
inline constexpr char kContinueGameCaption[] = "Continue &Game";
inline constexpr char kMainMenuCaption[] = "Main Menu";
inline constexpr char kQuitQuestion[] = "Really Quit?";
inline constexpr char kQuitTitle[] = "Ridavez From Tamberlyn";
// After the table is shown the screen is given this long to settle.
inline constexpr int kTableSettleMs = 500;

// Start or continue: the seat names and score header of this game, a hand under review
// marked to show its report again, the menu closed and the table shown with its colour
// and texture. The caller then lets the screen settle.
void startFromMenu(GameState& g, Port& port, bool continuing);

// The first time the menu appears: a greeting, when a voice set is chosen.
void greetFromMenu(GameState& g, Port& port);

// Quit: asks "Really Quit?". On Yes says goodbye, closes the help, the sound devices and
// the menu (its buttons flying away), shows the desktop's panels again and gives true:
// the program is to end. On No gives false and leaves everything as it was.
bool quitFromMenu(GameState& g, Port& port);

// The help at its table of contents.
void openHelpFromMenu(Port& port);

}  // namespace ridavez
