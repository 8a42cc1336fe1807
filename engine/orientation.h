#pragma once

// A tablet's screen turned while the game runs: the player is asked whether the game should
// turn too; if so the hand is kept in the temporary file and the program starts again laid
// out for the new screen, dealing the same hand. A refusal holds until the screen is turned
// back; with the size forced on the command line the question never comes.

namespace ridavez {

struct GameState;
class Port;

inline constexpr char kTurnedScreenQuestion[] =
    "It looks like you have turned your screen to a different orientation.   Do you want this "
    "game to change as well (you will have to start a new game)?";
inline constexpr char kTurnedScreenTitle[] =
    "You can also choose 'cancel' and turn your screen around again";

// Called at every polling point and between the frames of a card's movement. Ends the
// program (by ProgramQuit) once the new instance has started.
void checkOrientation(GameState& g, Port& port);

}  // namespace ridavez
