/*
 * Works out the statistics from the history records in one direction: gamesOnRecord groups the
 * flat list into games, and summarize, currentOrLastGame and rollingWinRate read those groups.
 * handsAsCsv bypasses the grouping and writes straight from the records. Records must come oldest
 * first, because the grouping, the winning streak and the rolling rate all depend on their order.
 * Nothing is kept between calls.
 */
#include "shell/statistics_summary.h"

#include <algorithm>
#include <variant>

namespace ridavez {

namespace {

int ourTeam(const HandHistory& hand) {
    return hand.humanTeam;
}

// Adds one hand to the summary. The point sums go to the caller's totals, since the averages can
// only be formed after the last hand. The other side is found as 1 - us, so humanTeam must be 0 or
// 1.
void countHand(StatisticsSummary& s, const HandHistory& hand, long long& ourPoints,
               long long& theirPoints) {
    const int us = ourTeam(hand);
    const HandSplit& ours = hand.teams[us];
    ++s.hands;
    ourPoints += ours.score;
    theirPoints += hand.teams[1 - us].score;
    // The first hand is taken whatever its score, so a record of only negative hands still has a
    // best one; starting from 0 would hide it. On a tie the earlier hand stays.
    if (s.hands == 1 || ours.score > s.bestHandScore) {
        s.bestHandScore = ours.score;
        s.bestHandWhen = hand.when;
    }
    s.naturalRidavezs += ours.naturalRidavezs;
    s.mixedRidavezs += ours.mixedRidavezs;
    if (hand.wentOutTeam == us) {
        ++s.wentOut;
        if (hand.concealed) ++s.wentOutConcealed;
    }
}

// Adds one finished game. The streak belongs to the caller and runs on from game to game, while
// the summary keeps only its highest value.
void countGameEnd(StatisticsSummary& s, const GameHistory& end, int& streak) {
    ++s.gamesPlayed;
    // An abandoned game counts as played but leaves the tallies and the streak alone: won,
    // abandoned, won is a streak of 2.
    if (end.winner == kAbandonedGame) {
        ++s.gamesAbandoned;
        return;
    }
    const bool won = end.winner == end.humanTeam;
    WinTally& players = s.byPlayers[end.players];
    WinTally& style = s.byPlayStyle[end.playStyle];
    if (won) {
        ++s.gamesWon;
        ++s.overall.won;
        ++players.won;
        ++style.won;
        streak += 1;
        s.longestWinningStreak = std::max(s.longestWinningStreak, streak);
        const int total = end.totals[end.humanTeam];
        if (s.gamesWon == 1 || total > s.bestGameTotal) {
            s.bestGameTotal = total;
            s.bestGameWhen = end.when;
        }
    } else {
        ++s.gamesLost;
        ++s.overall.lost;
        ++players.lost;
        ++style.lost;
        streak = 0;
    }
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a,"b" becomes "a,""b""". Other text passes unchanged.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// The order of these values must match the list of column names in handsAsCsv, or figures land
// under the wrong heading.
void addSplitColumns(std::string& line, const HandSplit& t) {
    for (const int value :
         {t.melds, t.naturalRidavezs, t.mixedRidavezs, t.ridavezBonus, t.redThrees, t.goingOut,
          t.cardsLeft, t.permissionPenalty, t.score, t.total, t.pileTakes}) {
        line += "," + std::to_string(value);
    }
}

}  // namespace

// Hands collect in `open` until a game end closes it. An end with no hands before it still yields
// a game, with an empty hand list, so callers must allow for that.
std::vector<GameOnRecord> gamesOnRecord(const std::vector<HistoryRecord>& records) {
    std::vector<GameOnRecord> games;
    GameOnRecord open;
    for (const HistoryRecord& record : records) {
        if (const auto* hand = std::get_if<HandHistory>(&record)) {
            open.hands.push_back(*hand);
            continue;
        }
        open.ended = true;
        open.end = std::get<GameHistory>(record);
        games.push_back(std::move(open));
        // The moved-from game is replaced by a fresh one, so that neither hands nor the ended flag
        // carry over into the next game.
        open = GameOnRecord{};
    }
    if (!open.hands.empty()) games.push_back(std::move(open));
    return games;
}

StatisticsSummary summarize(const std::vector<GameOnRecord>& games) {
    StatisticsSummary s;
    long long ourPoints = 0;
    long long theirPoints = 0;
    int streak = 0;
    for (const GameOnRecord& game : games) {
        for (const HandHistory& hand : game.hands)
            countHand(s, hand, ourPoints, theirPoints);
        if (game.ended) countGameEnd(s, game.end, streak);
    }
    // Without hands the averages stay 0 and the division by zero is avoided.
    if (s.hands > 0) {
        s.ourPointsPerHand = static_cast<double>(ourPoints) / s.hands;
        s.theirPointsPerHand = static_cast<double>(theirPoints) / s.hands;
    }
    return s;
}

// Searches from the newest game back, skipping those without hands. The result points into the
// caller's vector, so it holds only while that vector is unchanged; it is null when no game has a
// hand.
const GameOnRecord* currentOrLastGame(const std::vector<GameOnRecord>& games) {
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        if (!game->hands.empty()) return &*game;
    }
    return nullptr;
}

bool weWon(const GameOnRecord& game) {
    return game.ended && game.end.winner != kAbandonedGame && game.end.winner == game.end.humanTeam;
}

// Keeps a running count of wins, dropping the result that leaves the window as a new one enters.
// With won, lost, won, won and a window of 2, `first` is 2 and the rates are 0.5 and 1.0. With
// fewer results than the window, each rate covers the games so far. Abandoned and unfinished games
// take no place in the window.
std::vector<double> rollingWinRate(const std::vector<GameOnRecord>& games, int window) {
    std::vector<bool> results;
    for (const GameOnRecord& game : games) {
        if (game.ended && game.end.winner != kAbandonedGame) results.push_back(weWon(game));
    }
    const size_t first = results.size() > static_cast<size_t>(window) ? results.size() - window : 0;
    std::vector<double> rates;
    int won = 0;
    int counted = 0;
    for (size_t i = 0; i < results.size(); ++i) {
        // The rate after each of the shown games, over the `window` games up to it.
        won += results[i] ? 1 : 0;
        ++counted;
        if (counted > window) {
            won -= results[i - window] ? 1 : 0;
            --counted;
        }
        if (i >= first) rates.push_back(static_cast<double>(won) / counted);
    }
    return rates;
}

std::string handsAsCsv(const std::vector<HistoryRecord>& records) {
    std::string csv =
        "when,players,play style,options,our partnership,hand,went out (seat),"
        "went out (partnership),concealed";
    for (int team = 0; team < kHistoryTeams; ++team) {
        const std::string p = "partnership " + std::to_string(team) + " ";
        for (const char* field :
             {"melds", "natural ridavezs", "mixed ridavezs", "ridavez bonus", "red threes",
              "going out", "cards left", "permission penalty", "score", "total", "pile takes"}) {
            csv += "," + p + field;
        }
    }
    csv += "\r\n";
    for (const HistoryRecord& record : records) {
        const auto* hand = std::get_if<HandHistory>(&record);
        // Game ends have no row of their own; only hands are written.
        if (hand == nullptr) continue;
        std::string line = csvField(hand->when) + "," + std::to_string(hand->players) + "," +
                           std::to_string(hand->playStyle) + "," + csvField(hand->options) + "," +
                           std::to_string(hand->humanTeam) + "," +
                           std::to_string(hand->handNumber) + "," + std::to_string(hand->wentOut) +
                           "," + std::to_string(hand->wentOutTeam) + "," +
                           (hand->concealed ? "yes" : "no");
        for (const HandSplit& team : hand->teams)
            addSplitColumns(line, team);
        csv += line + "\r\n";
    }
    return csv;
}

}  // namespace ridavez
