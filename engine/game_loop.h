#pragma once

// The game: start-up, then hand after hand and game after game until the program ends.
// One long procedure on the only thread; it waits for the human by polling the input
// flags and reaches the screen only through the Port.

#include <cstdint>
#include <optional>
#include <string>

#include "model/port.h"

namespace ridavez {

struct GameState;

// What the program around the loop may want to hear of a game in progress. The window
// needs none of it; the simulator checks and counts through it, and may end the program
// by setting quitRequested.
class GameObserver {
  public:
    virtual ~GameObserver() = default;
    // A new hand is about to be dealt; the settings may still be changed.
    virtual void beforeHand(GameState&) {}
    virtual void turnStarted(GameState&) {}
    // The seat's turn is over (the hand may end with it).
    virtual void turnEnded(GameState&) {}
    // A move (a draw, a take, a meld, a discard) is complete and the table is consistent.
    virtual void afterMove(GameState&) {}
    // A computer seat's planner made a plan that goes out (the hand keeps at most the card
    // in discardSlot, 0 for none); the engine has not yet checked it or laid a card of it.
    virtual void goingOutPlanned(GameState&, const std::string& /*plan*/, int /*discardSlot*/) {}
    // The hand was scored: row 1 of the score table holds the new totals.
    virtual void handScored(GameState&, int /*scoreTeam0*/, int /*scoreTeam1*/) {}
    virtual void gameWon(GameState&, int /*team*/) {}
    // The game as it stands was kept: leaving the program now goes on from here next time.
    virtual void gameKept(const GameState&) {}
    // The Expert held back the plan the planner made for this turn, a plan that went out
    // among them: the seat lays it, or a better one, in a later turn.
    virtual void expertHeldBack(GameState&) {}
    // The Expert chose to keep a card and play on rather than go out with the turn's plan.
    virtual void expertPlayedOn(GameState&) {}
    // The human's seat takes its turns as a computer seat does, so that a match between
    // play styles measures the players alone.
    virtual bool computerPlaysHumanSeat(const GameState&) const { return false; }
};

struct StartUpOptions {
    // The folder of the program's installed files (set-up file seed, pictures, sounds).
    std::string appFolder;
    // Restart markers: skip the splash; with replay, go on with the saved hand.
    bool newGameMarker = false;
    bool replayMarker = false;
    // The command line's "RESOLUTION<width>X<height>" argument (any case), empty when none:
    // the table is laid out for that screen size and never asks about a turned screen.
    std::string resolutionSwitch;
    // Skip the splash and the main menu and deal at once (the simulator, screenshots and
    // tests that start at the table).
    bool startAtOnce = true;
    // The system has a touch screen: the very first start shows the menu's buttons.
    bool touchScreen = false;
    // A fixed seed makes the whole game repeatable; without one the clock seeds it.
    std::optional<std::uint64_t> seed;
    // The per-user data root to keep the set-up file and saved hands under instead of the
    // one the environment names; empty: the environment's. The simulator runs in a folder
    // of its own, so a run neither depends on nor changes a player's files.
    std::string userDataRoot;
    // Keep the player's statistics in the data folder's history file (the program), or in
    // this file (the simulator's --history); with neither, none are kept.
    bool keepStatistics = false;
    std::string historyFile;
    // Leaving in the middle of a game keeps it beside the set-up file, and a start finds it
    // there and offers to continue it (off for the simulator and screenshots).
    bool keepGames = false;
};

inline constexpr int kNormalExit = 0;
// The loop met a failure it could not go on from; "Ridavez.err" tells what happened.
inline constexpr int kFatalErrorExit = 3;

// Runs the program's game until the human quits, and gives the program's exit status.
// Settings are saved where the rules save them; a quit unwinds cleanly from any wait. An
// unexpected failure shows the error box, writes the report and ends the game.
int runProgram(GameState& g, Port& port, const StartUpOptions& options,
               GameObserver* observer = nullptr);

}  // namespace ridavez
