#pragma once

// Leaving the program in the middle of a hand keeps the game, and the next start goes on
// with it. The game is kept, in memory, only where it is whole: before every hand and
// every turn, when the hand was scored, and at each of the human's waits for a card. Leaving
// from anywhere else writes the last of those, so a move half made never reaches the file.

#include "persistence/game_record.h"

namespace ridavez {

struct GameState;
class Port;
class GameObserver;

// A new run of the loop: nothing kept yet; when not enabled nothing is kept or written (the
// simulator, screenshots). The observer hears of every game kept.
void startKeepingGames(bool enabled, GameObserver* observer);
// The game as it stands is whole; play can go on from `point`.
void keepGame(const GameState& g, ResumePoint point);
// The program is to end for another reason than the player leaving (a new instance takes
// over): nothing is written.
void forgetKeptGame();
// Leaving the program: the last game kept is written beside the set-up file. A failure is
// told; nothing else is harmed.
void writeKeptGame(GameState& g, Port& port);

// Start-up: true when the data folder holds a game that can be continued. One that cannot
// be read is set aside and the player told why a new game starts.
bool findKeptGame(GameState& g, Port& port);
// Before the tables are sized: the rules and deal the kept game was played with.
void takeKeptGameSettings(GameState& g);
// After the table is laid out: the kept game in place of a new one, drawn on the table; the
// file goes so the game never comes back twice. Gives where play goes on.
ResumePoint continueKeptGame(GameState& g, Port& port);

}  // namespace ridavez
