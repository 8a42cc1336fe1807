/*
 * Puts the summary figures into words for display. summarySections assembles three sections of
 * label and figure rows, and the small formatters below and above it supply each figure. A dash
 * stands where there is nothing to measure yet, so that it is not mistaken for a real zero. The
 * functions only read their arguments and return new strings.
 */
#include "shell/statistics_text.h"

#include <cmath>
#include <cstdio>

namespace ridavez {

namespace {

std::string number(int value) {
    return std::to_string(value);
}

// Rounds before printing because "%.0f" on its own usually takes exact halves to the even
// neighbour: 2.5 would print as 2, whereas round makes it 3.
std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::round(value));
    return text;
}

std::string tallyText(const WinTally& tally) {
    return percentText(tally) + "  (" + number(tally.won) + " of " +
           number(tally.won + tally.lost) + ")";
}

// An empty time means that no such hand or game was recorded, so the value, still at its initial
// 0, is not shown.
std::string withWhen(int value, const std::string& when) {
    return when.empty() ? "-" : number(value) + "  (" + shortWhen(when) + ")";
}

SummarySection gamesSection(const StatisticsSummary& s) {
    return {"Games",
            {{"Played", number(s.gamesPlayed)},
             {"Won", number(s.gamesWon)},
             {"Lost", number(s.gamesLost)},
             {"Abandoned", number(s.gamesAbandoned)},
             {"Longest winning streak", number(s.longestWinningStreak)}}};
}

// The maps hold entries only for player counts and play styles with a won or lost game, so others
// get no row. Rows follow the ascending order of the keys.
SummarySection winRateSection(const StatisticsSummary& s) {
    SummarySection section{"Games won", {{"Overall", tallyText(s.overall)}}};
    for (const auto& [players, tally] : s.byPlayers)
        section.rows.emplace_back("With " + number(players) + " players", tallyText(tally));
    for (const auto& [style, tally] : s.byPlayStyle)
        section.rows.emplace_back("Computers play " + playStyleName(style), tallyText(tally));
    return section;
}

SummarySection handsSection(const StatisticsSummary& s) {
    // Averages need at least one hand. The best game is not tied to this flag, because withWhen
    // tells by the empty time whether a game was won.
    const bool any = s.hands > 0;
    return {"Hands",
            {{"Played", number(s.hands)},
             {"Your partnership's points a hand", any ? decimal(s.ourPointsPerHand) : "-"},
             {"The other partnership's points a hand", any ? decimal(s.theirPointsPerHand) : "-"},
             {"Best hand", any ? withWhen(s.bestHandScore, s.bestHandWhen) : "-"},
             {"Best game won", withWhen(s.bestGameTotal, s.bestGameWhen)},
             {"Natural ridavezs made", number(s.naturalRidavezs)},
             {"Mixed ridavezs made", number(s.mixedRidavezs)},
             {"Times your partnership went out", number(s.wentOut)},
             {"of them concealed", number(s.wentOutConcealed)}}};
}

}  // namespace

// Five wins and three losses give 62.5, shown as 63%.
std::string percentText(const WinTally& tally) {
    if (tally.won + tally.lost == 0) return "-";
    return decimal(100.0 * tally.rate()) + "%";
}

std::string playStyleName(int style) {
    switch (style) {
        case 0:
            return "very conservatively";
        case 1:
            return "sensibly";
        case 2:
            return "like a cowboy";
        default:
            return "in style " + number(style);
    }
}

std::string shortWhen(const std::string& when) {
    // The cuts below need 16 characters, up to the end of the minutes. Shorter text is returned as
    // it is; substr would throw if its start lay past the end.
    if (when.size() < 16) return when;
    return when.substr(0, 10) + " " + when.substr(11, 5);
}

std::string gameResultText(const GameOnRecord& game) {
    // This test comes first because `end` is filled in only for an ended game.
    if (!game.ended) return "In play";
    if (game.end.winner == kAbandonedGame) return "Abandoned";
    return weWon(game) ? "Won" : "Lost";
}

std::vector<SummarySection> summarySections(const StatisticsSummary& summary) {
    return {gamesSection(summary), winRateSection(summary), handsSection(summary)};
}

}  // namespace ridavez
