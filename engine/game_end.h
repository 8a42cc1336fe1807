#pragma once

// The end of a game: the partnership that reached the winning score wins, the win is
// announced and tallied, the score history gets its marker row and the totals start
// again from 0.

#include <functional>
#include <string>

namespace ridavez {

struct GameState;
class Port;

inline constexpr int kNoWinner = -1;

// The partnership with the higher running total (partnership 1 on equal totals) when it
// has reached the winning score, else kNoWinner.
int gameWinner(const GameState& g);

// The text of the box that announces the win.
std::string gameWonText(const GameState& g, int winner);

// Tests the game end after a hand. When a partnership has won: its sound, gamesWon, the
// box, then showScoreCard (the score card shown, hidden and cleared; may be empty), the
// score history rows and the set-up file saved. Gives the winner, or kNoWinner.
int checkGameEnd(GameState& g, Port& port, const std::function<void()>& showScoreCard = {});

}  // namespace ridavez
