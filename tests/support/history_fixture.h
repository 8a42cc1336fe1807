#pragma once

// Statistics files for tests and benchmarks: games of a few hands each, written through
// the same writer as the game's, the human's partnership winning every other game.

#include <filesystem>
#include <string>

#include "persistence/game_history.h"

namespace ridavez::testing {

inline HandHistory fixtureHand(int game, int hand, int totalUs, int totalThem) {
    HandHistory h;
    h.when = "2027-01-0" + std::to_string(1 + game % 9) + "T20:" + std::to_string(10 + hand % 50) +
             ":00";
    h.players = game % 3 == 0 ? 2 : 4;
    h.playStyle = game % 3;
    h.options = "decks=2 dealt=11";
    h.humanTeam = 0;
    h.handNumber = hand;
    h.wentOut = hand % 2 == 0 ? 4 : 1;
    h.wentOutTeam = hand % 2 == 0 ? 0 : 1;
    h.concealed = hand == 3;
    const int ours = 900 + 50 * hand - 400 * (game % 2);
    const int theirs = 600 + 10 * hand;
    h.teams[0] = {ours - 300,     1, 0, 500, 0, hand % 2 == 0 ? 100 : 0, -100, 0, ours,
                  totalUs + ours, 1};
    h.teams[1] = {
        theirs, 0, 1, 300, 0, hand % 2 == 1 ? 100 : 0, -100, 0, theirs, totalThem + theirs, 0};
    return h;
}

// Writes `games` games of `handsPerGame` hands, the last one still in play when
// openGame; the odd games are lost. Gives the file.
inline std::filesystem::path writeFixtureHistory(const std::filesystem::path& file, int games,
                                                 int handsPerGame, bool openGame) {
    std::string bytes = historyHeaderLine() + "\n";
    for (int game = 0; game < games; ++game) {
        int us = 0;
        int them = 0;
        for (int hand = 1; hand <= handsPerGame; ++hand) {
            const HandHistory h = fixtureHand(game, hand, us, them);
            us = h.teams[0].total;
            them = h.teams[1].total;
            bytes += handHistoryLine(h) + "\n";
        }
        if (openGame && game + 1 == games) break;
        GameHistory end;
        end.when = "2027-01-0" + std::to_string(1 + game % 9) + "T22:00:00";
        end.players = game % 3 == 0 ? 2 : 4;
        end.playStyle = game % 3;
        end.humanTeam = 0;
        end.winner = game % 2;
        end.hands = handsPerGame;
        end.durationSeconds = 1800;
        end.target = 5000;
        end.totals = {us, them};
        bytes += gameHistoryLine(end) + "\n";
    }
    std::filesystem::remove(file);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    return file;
}

}  // namespace ridavez::testing
