/*
 * Ends the game once the leading side's total reaches the winning score: the win is counted and
 * announced, the score card shown, the score table closed and the result saved. The order matters,
 * since the message reads the raised count of games won, and the score card must appear before the
 * totals are closed.
 */
#include "engine/game_end.h"

#include "engine/rule_text.h"
#include "engine/scoring.h"
#include "model/port.h"
#include "model/score_table.h"
#include "model/table_state.h"
#include "persistence/settings_file.h"
#include "sound/sound_events.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

constexpr const char* kLf = "\n";

std::string gamesLine(const GameState& g, int team) {
    const int won = g.settings.gamesWon[team];
    return partnershipNames(g, team) + " = " + strNumber(won) + (won == 1 ? " game." : " games.") +
           kLf;
}

}  // namespace

// Only the leader is measured against the target: with a target of 5000, totals of 5200 and 5100
// make side 0 the winner.
int gameWinner(const GameState& g) {
    const int leader = g.scoreTable(1, 0) > g.scoreTable(1, 1) ? 0 : 1;
    return g.scoreTable(1, leader) >= g.settings.winningScore ? leader : kNoWinner;
}

std::string gameWonText(const GameState& g, int winner) {
    return "Team  " + partnershipNames(g, winner) +
           "  won this game.   This gives the total game scores as:" + kLf + kLf + gamesLine(g, 0) +
           gamesLine(g, 1);
}

int checkGameEnd(GameState& g, Port& port, const std::function<void()>& showScoreCard) {
    const int winner = gameWinner(g);
    if (winner == kNoWinner) return kNoWinner;
    const bool humansTeam = winner == teamOf(g.playerCount);
    playSoundFor(g, port, humansTeam ? SoundEvent::gameWon : SoundEvent::gameLost);
    ++g.settings.gamesWon[winner];
    port.messageBox(gameWonText(g, winner), "well done", MessageButtons::ok,
                    MessageIcon::information);
    // The callback may be left empty, and calling an empty std::function throws.
    if (showScoreCard) showScoreCard();
    closeGameInScoreTable(g);
    // The new game starts from nothing: the score line must not keep the old totals.
    redrawTable(g, port, kRedrawScoreLine);
    saveFile(g, port);
    return winner;
}

}  // namespace ridavez
