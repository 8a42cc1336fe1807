#pragma once

// The player's statistics, worked out from the history file's records: the summary
// figures, each game's hands for its score race, and the hand records as CSV. Everything
// is seen from the human's partnership.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "persistence/game_history.h"

namespace ridavez {

// One game as the statistics see it: its hands and, once it ended, its end.
struct GameOnRecord {
    std::vector<HandHistory> hands;
    bool ended = false;
    GameHistory end;  // when ended
};

struct WinTally {
    int won = 0;
    int lost = 0;
    double rate() const { return won + lost == 0 ? 0.0 : static_cast<double>(won) / (won + lost); }
    bool operator==(const WinTally&) const = default;
};

struct StatisticsSummary {
    int gamesPlayed = 0;  // ended with a winner or abandoned
    int gamesWon = 0;
    int gamesLost = 0;
    int gamesAbandoned = 0;
    WinTally overall;
    std::map<int, WinTally> byPlayers;    // key: number of players
    std::map<int, WinTally> byPlayStyle;  // key: play style
    int hands = 0;
    double ourPointsPerHand = 0;
    double theirPointsPerHand = 0;
    int bestGameTotal = 0;  // our highest final total in a won game
    std::string bestGameWhen;
    int bestHandScore = 0;
    std::string bestHandWhen;
    int longestWinningStreak = 0;
    int naturalRidavezs = 0;
    int mixedRidavezs = 0;
    int wentOut = 0;
    int wentOutConcealed = 0;
    bool operator==(const StatisticsSummary&) const = default;
};

// The records grouped into games, oldest first; hands after the last game's end form a
// game still in play.
std::vector<GameOnRecord> gamesOnRecord(const std::vector<HistoryRecord>& records);

StatisticsSummary summarize(const std::vector<GameOnRecord>& games);

// The game whose score race is shown first: the one in play, else the last one.
const GameOnRecord* currentOrLastGame(const std::vector<GameOnRecord>& games);

// Our share of games won over the last `window` ended games, after each of them.
std::vector<double> rollingWinRate(const std::vector<GameOnRecord>& games, int window);

// Whether the human's partnership won an ended game.
bool weWon(const GameOnRecord& game);

// Every hand record as CSV, a header line first, lines ended by CR LF.
std::string handsAsCsv(const std::vector<HistoryRecord>& records);

}  // namespace ridavez
