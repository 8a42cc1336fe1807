/*
 * Turns a scored hand or an ended game into a record and appends it to the history file.
 * recordFinishedHand counts the game's hands in historyHands, and recordGameEnd uses that count
 * and sets it back to 0, so each hand has to be recorded before its game is closed. An empty
 * historyFile switches both off.
 */
#include "engine/history_reports.h"

#include <ctime>
#include <string>

#include "model/hands.h"
#include "model/history_records.h"
#include "model/port.h"
#include "model/table_state.h"
#include "persistence/game_history.h"

namespace ridavez {

namespace {

// The rules are kept as one line of name=value pairs. Settings compared with 0 are written as 0 or
// 1 whatever nonzero value they hold; the others are written as stored.
std::string rulesInForce(const Settings& s) {
    return "decks=" + std::to_string(s.deckCount) + " dealt=" + std::to_string(s.cardsDealt) +
           " jokers=" + std::to_string(s.jokersInUse) + " acesWild=" + std::to_string(s.acesWild) +
           " ridavezsToGoOut=" + std::to_string(s.ridavezsToGoOut) +
           " drawTwo=" + std::to_string(s.drawTwo) +
           " pileCountsForFirstMeld=" + std::to_string(s.pileCountsForFirstMeld) +
           " red3MeldOut=" + std::to_string(s.red3LastCardMeldOut != 0) +
           " mustAsk=" + std::to_string(s.mustAskPartner != 0) +
           " twoNaturals=" + std::to_string(s.twoNaturalsAlways != 0) +
           " exactSeven=" + std::to_string(s.exactSevenRidavez != 0) +
           " target=" + std::to_string(s.winningScore);
}

// Figures that count against the partnership are stored as negatives: 35 points left in the hand
// become -35. Red threes count for a side that has meld points and against one with none, so a
// value of 200 becomes -200 when meldPts is 0. The total is read from row 1 of the score table,
// which must already include this hand.
HandSplit splitOf(const GameState& g, int team, const PartnershipScore& s) {
    HandSplit split;
    split.melds = s.meldPts;
    split.cardsLeft = -s.handPts;
    split.redThrees = s.meldPts != 0 ? s.redThreeValue : -s.redThreeValue;
    split.naturalRidavezs = s.naturalRidavezs;
    split.mixedRidavezs = s.mixedRidavezs;
    split.ridavezBonus =
        kMixedRidavezBonus * s.mixedRidavezs + kNaturalRidavezBonus * s.naturalRidavezs;
    split.goingOut = s.goingOutBonus;
    split.permissionPenalty = -kUnusedPermissionPenalty * s.permissionsUnused;
    split.score = s.score;
    split.total = g.scoreTable(1, team);
    split.pileTakes = g.teams.pileTakes[team];
    return split;
}

// An empty message means there is nothing to tell. A message can also come with a record that was
// written, and then the box informs instead of warning.
void keep(GameState& g, Port& port, const HistoryRecord& record) {
    if (g.historyFile.empty()) return;
    const HistoryWrite written = appendHistory(g.historyFile, record);
    if (!written.message.empty()) {
        port.messageBox(written.message, "Statistics", MessageButtons::ok,
                        written.written ? MessageIcon::information : MessageIcon::warning);
    }
}

}  // namespace

void recordFinishedHand(GameState& g, Port& port, const std::array<PartnershipScore, 2>& scores) {
    if (g.historyFile.empty()) return;
    // A count of 0 marks a new game, so its start time is taken here. The count goes up before it
    // is used, which numbers the first hand 1.
    if (g.historyHands == 0) g.historyGameStart = static_cast<std::int64_t>(std::time(nullptr));
    ++g.historyHands;
    HandHistory hand;
    hand.when = historyTimeNow();
    hand.players = g.playerCount;
    hand.playStyle = g.settings.playStyle;
    hand.options = rulesInForce(g.settings);
    hand.humanTeam = teamOf(g.playerCount);
    hand.handNumber = g.historyHands;
    hand.target = g.settings.winningScore;
    const int seat = g.currentPlayer;
    // The current player is still the seat that ended the hand. If it holds cards, nobody went out
    // and the record keeps its default values for these fields.
    if (handCount(g, seat) == 0) {
        hand.wentOut = seat;
        hand.wentOutTeam = teamOf(seat);
        // A concealed hand is recognised by the size of its going-out bonus alone.
        hand.concealed = scores[teamOf(seat)].goingOutBonus == kConcealedGoingOutBonus;
    }
    for (int team = 0; team < kHistoryTeams; ++team)
        hand.teams[team] = splitOf(g, team, scores[team]);
    keep(g, port, hand);
}

// With no hands counted there is no game to close, so a second call in a row adds nothing.
void recordGameEnd(GameState& g, Port& port, int winner, const std::array<int, 2>& totals) {
    if (g.historyFile.empty() || g.historyHands == 0) return;
    GameHistory game;
    game.when = historyTimeNow();
    game.players = g.playerCount;
    game.playStyle = g.settings.playStyle;
    game.humanTeam = teamOf(g.playerCount);
    game.winner = winner;
    game.hands = g.historyHands;
    game.durationSeconds =
        static_cast<int>(static_cast<std::int64_t>(std::time(nullptr)) - g.historyGameStart);
    game.target = g.settings.winningScore;
    game.totals = totals;
    // Cleared after game.hands has taken the count and before the write, so a failed write doesn't
    // carry these hands into the next game.
    g.historyHands = 0;
    keep(g, port, game);
}

}  // namespace ridavez
