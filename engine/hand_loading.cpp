/*
 * Turns a waiting saved-hand record into a hand to play, or into a fresh start with a warning when
 * the record cannot be used.
 */
#include "engine/hand_loading.h"

#include "model/port.h"
#include "model/table_state.h"
#include "persistence/save_hand.h"

namespace ridavez {

namespace {

void clearScoreTable(GameState& g) {
    for (int team = 0; team < kTeamCount; ++team) {
        // Rows count from 1, so the totals in row 1 are cleared too.
        for (int row = 1; row <= kScoreRows; ++row)
            g.scoreTable(row, team) = 0;
    }
}

}  // namespace

std::optional<SavedHand> readHandToLoad(GameState& g, Port& port) {
    if (!g.handToLoad) return std::nullopt;
    const std::string record = std::move(*g.handToLoad);
    // Moving the text out leaves the optional engaged; the reset marks the request as served, so a
    // refused record is not tried again.
    g.handToLoad.reset();
    std::optional<SavedHand> hand = readHandRecord(record, g.settings);
    if (hand) return hand;
    port.messageBox(kLoadFailedText, kSaveLoadFailedTitle, MessageButtons::ok,
                    MessageIcon::warning);
    clearScoreTable(g);
    return std::nullopt;
}

void showSavedOptions(const GameState& g, Port& port) {
    port.messageBox(savedOptionsMessage(g.settings), kSavedOptionsTitle, MessageButtons::ok,
                    MessageIcon::information);
}

}  // namespace ridavez
