#pragma once

// Whole-state comparison for tests of decisions that must leave the table as they found
// it: names the first part of the game state that differs, "" when none does. The table
// window's geometry and the folders are left out; no decision touches them.

#include <string>

#include "model/table_state.h"

namespace ridavez::testing {

inline std::string tableDifference(const GameState& a, const GameState& b) {
    if (!(a.settings == b.settings)) return "settings";
    if (!(a.random == b.random)) return "random";
    if (a.cueTable != b.cueTable) return "cueTable";
    if (a.effectTable != b.effectTable) return "effectTable";
    if (a.playerCount != b.playerCount) return "playerCount";
    if (!(a.playerNames == b.playerNames)) return "playerNames";
    if (a.dealer != b.dealer) return "dealer";
    if (a.currentPlayer != b.currentPlayer) return "currentPlayer";
    if (a.gameState != b.gameState) return "gameState";
    if (!(a.deck == b.deck)) return "deck";
    if (!(a.hands == b.hands)) return "hands";
    if (a.meldCount != b.meldCount) return "meldCount";
    for (int meld = 1; meld <= a.meldCount; ++meld) {
        if (a.meldRecords[meld] != b.meldRecords[meld]) return "meldRecords";
    }
    if (!(a.teams == b.teams)) return "teams";
    if (!(a.scoreTable == b.scoreTable)) return "scoreTable";
    if (a.meldTurns != b.meldTurns) return "meldTurns";
    if (!(a.record == b.record)) return "record";
    if (!(a.turn == b.turn)) return "turn";
    if (!(a.input == b.input)) return "input";
    if (a.handReport != b.handReport || a.wellDoneText != b.wellDoneText) return "handReport";
    return {};
}

}  // namespace ridavez::testing
