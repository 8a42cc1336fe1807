#include "review/review_actions.h"

#include "model/port.h"
#include "model/table_state.h"
#include "review/replay_hand.h"
#include "review/score_card.h"
#include "review/suggest_meld.h"
#include "table/meld_display.h"
#include "table/review_menu.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

// A review leaves the end-of-hand box to be shown again once the menu is done.
void markReviewAfterHand(GameState& g) {
    if (g.gameState == GameStateCode::endOfHandBox) g.gameState = GameStateCode::reshowEndOfHand;
}

void reviewScoreCard(GameState& g, Port& port) {
    port.setBusyPointer(true);
    showScoreCard(g, port, kScoreCardWaits);
    markReviewAfterHand(g);
}

void reviewCardsPlayed(GameState& g, Port& port, bool lastSixOnly) {
    // One replay at a time: the menu can still be opened from the table while one runs.
    if (g.replay.running) return;
    if (!lastSixOnly) port.showSprite(stockpileSprite(g), true);
    const bool duringPlay = g.gameState == GameStateCode::play;
    if (duringPlay) g.gameState = GameStateCode::reviewDuringPlay;
    replayHand(g, port, lastSixOnly);
    if (duringPlay) g.gameState = GameStateCode::play;
    markReviewAfterHand(g);
    showAllRidavezSigns(g, port);
}

}  // namespace

void handInReviewActions() {
    setReviewCommandAction(ReviewCommand::reviewCardsPlayed,
                           [](GameState& g, Port& port) { reviewCardsPlayed(g, port, false); });
    setReviewCommandAction(ReviewCommand::reviewLastSix,
                           [](GameState& g, Port& port) { reviewCardsPlayed(g, port, true); });
    setReviewCommandAction(ReviewCommand::reviewScoreCard, reviewScoreCard);
    setReviewCommandAction(ReviewCommand::suggestMeld, suggestMeld);
}

}  // namespace ridavez
