#include "engine/turn_cycle.h"

#include "engine/deal.h"
#include "engine/game_end.h"
#include "engine/game_loop.h"
#include "engine/going_out.h"
#include "engine/history_reports.h"
#include "engine/laying_red_threes.h"
#include "engine/polling.h"
#include "engine/resume_game.h"
#include "engine/scoring.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "review/score_card.h"
#include "sound/sound_events.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/knock_button.h"
#include "table/meld_display.h"
#include "table/sprites.h"
#include "table/status_labels.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

constexpr int kMessageLines = 6;
constexpr int kKnockMinPlayers = 3;

void clearMessageLines(Port& port) {
    for (int line = 0; line < kMessageLines; ++line) {
        port.setControlText(controlName(kMessageLabel, line), "");
    }
}

// A list item per meld of the seat's partnership: ",NN;CC" (meld index; its card count).
std::string takeMeldSnapshot(const GameState& g, int seat) {
    std::string snapshot;
    char item[16];
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (!meldBelongsTo(g.meldRecords[meld], teamOf(seat))) continue;
        const int cards = static_cast<int>(meldEntries(g.meldRecords[meld]).size());
        std::snprintf(item, sizeof item, ",%02d;%02d", meld, cards);
        snapshot += item;
    }
    return snapshot;
}

void resetTurnFlags(GameState& g, Port& port) {
    TurnState& t = g.turn;
    t.recordEntriesAtTurnStart = g.record.cardsPlayedCounter;
    t.goOutPermission = 0;
    t.goOutBarredThisTurn = kFalse;
    t.mayGoOutThisTurn = g.playerCount < kKnockMinPlayers ? kTrue : kFalse;
    t.pileNeedsWild = 0;
    // The pair the human had to meld after taking the pile binds that turn only; kept, a
    // natural of the rank drawn later would refuse every discard.
    t.pileRankCount = 0;
    t.keptDiscardSlot = 0;
    t.pileTakePhase = 0;
    t.turnStartTime = port.timer();
    t.goOutQuestionSettled = kFalse;
    t.partnerGrantedGoOut = kFalse;
    t.goOutRefusalUnsaid = kFalse;
    t.humanPartnerSaidNo = kFalse;
    t.laidCardsThisTurn = 0;
    t.laidCardBeforeAsking = kFalse;
    t.lastStockRedThree = kFalse;
    t.cardsDrawnThisTurn = 0;
    const int team = teamOf(g.currentPlayer);
    if (g.teams.refusedPlayer[team] == g.currentPlayer) g.teams.refusedPlayer[team] = 0;
}

// Only the upcard and the card under it stay drawn on the discard pile.
void hideThirdDiscard(GameState& g, Port& port) {
    if (g.deck.discardCount() < 3) return;
    port.showSprite(cardSpriteIndex(g, g.deck.deckArray[g.deck.discardTop + 2]), false);
}

void clearGoingOutMessage(GameState& g, Port& port) {
    const std::string& text = g.centreMessage;
    const std::string suffix = kGoingOutSuffix;
    if (text.size() >= suffix.size() &&
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
        setCentreMessage(g, port, "");
    }
}

// The box's Review closes it for the popup menu; when the menu is done (game state 4)
// the box comes back with the same report until its OK.
void waitForEndOfHandBox(GameState& g, Port& port) {
    g.input.endOfHandDismissed = false;
    port.showEndOfHand(g.wellDoneText, g.handReport);
    while (!g.input.endOfHandDismissed) {
        pollOnce(g, port);
        if (g.gameState == GameStateCode::reshowEndOfHand) {
            g.gameState = GameStateCode::endOfHandBox;
            port.showEndOfHand(g.wellDoneText, g.handReport);
        }
    }
    g.input.endOfHandDismissed = false;
}

}  // namespace

void startNewHand(GameState& g, Port& port, const SavedHand* saved) {
    g.meldCount = 0;
    clearForNewHand(g);
    resetMeldColumnSpacing(g);
    playSoundFor(g, port, SoundEvent::handBegins);
    showComputerNames(g, port);
    // The deal's messages come first: the header must name the partnerships by then.
    setScoreHeader(g, port);
    if (saved != nullptr)
        dealSavedHand(g, port, *saved);
    else
        dealHand(g, port);
    sortHand(g, port);
    showFKeyLabels(g, port);
    redrawTable(g, port, kRedrawAll);
    g.gameState = GameStateCode::dealing;
    pollOnce(g, port);
    g.record.handStartScores = makeScoreSnapshot(g);
    g.teams.teamHasMelded = {};
    g.gameState = GameStateCode::play;
    clearMessageLines(port);
    g.input.pickedCard = 0;
    g.teams.permissionsGranted = {};
    g.currentPlayer = g.dealer;
    port.setBusyPointer(true);
    g.turn.turnStartTime = port.timer();
    g.turn.turnRound = 1;
    port.showSprite(stockpileSprite(g), g.deck.stockCount > 0);
    g.teams.refusedPlayer = {};
    // A loaded hand may bring other names.
    setScoreHeader(g, port);
}

void startTurn(GameState& g, Port& port) {
    g.currentPlayer = nextSeat(g.currentPlayer, g.playerCount);
    g.input.pickedCard = 0;
    resetTurnFlags(g, port);
    refreshKnockButton(g, port);
    if (g.meldTurns[g.currentPlayer] == 0) {
        g.turn.meldSnapshot = takeMeldSnapshot(g, g.currentPlayer);
    }
}

TurnOutcome endTurn(GameState& g, Port& port) {
    const int seat = g.currentPlayer;
    g.input.tableLocked = kTrue;
    refreshKnockButton(g, port);
    if (isHuman(g, seat)) sortHand(g, port);
    // Counted before the hand can end here: melding everything on the turn of a last red
    // three is still going out concealed.
    if (g.turn.laidCardsThisTurn == 1) ++g.meldTurns[seat];
    if (g.turn.lastStockRedThree == kTrue) return TurnOutcome::handEnds;
    layDownRedThrees(g, port, seat);
    g.turn.blackThreeOnPile = cardRank(g, g.deck.discardTop) == kThreeRank ? kTrue : kFalse;
    updateFrozenNotice(g, port);
    g.turn.turnStartTime = port.timer();
    const bool wentOut = handCount(g, seat) == 0;
    if (wentOut && !isHuman(g, seat)) showComputerWentOutMessage(g, port, seat);
    if (wentOut) return TurnOutcome::handEnds;
    hideThirdDiscard(g, port);
    if (seat == nextSeat(g.dealer, g.playerCount)) ++g.turn.turnRound;
    // Leaving during the pause goes on with the next turn, not this one again.
    keepGame(g, ResumePoint::turnStart);
    // The table stays locked through the pause before the human's turn: the turn's start
    // forgets any pick, so a key or click taken now would move a card on the screen only.
    // The human's turn unlocks it when it begins.
    waitSinceTurnStart(g, port, g.settings.displayDelay);
    return TurnOutcome::next;
}

void endHand(GameState& g, Port& port, GameObserver* observer, bool scored) {
    g.input.tableLocked = kTrue;
    refreshKnockButton(g, port);
    if (!scored) {
        recordFinishedHand(g, port, scoreHand(g));
        if (observer != nullptr) observer->handScored(g, g.scoreTable(1, 0), g.scoreTable(1, 1));
    }
    // A hand ended by the last discard left three cards drawn on the pile; the third lies
    // under the other two, so hiding it changes nothing seen, and the table is again the
    // one its state describes.
    hideThirdDiscard(g, port);
    keepGame(g, ResumePoint::handEnd);
    if (!isHuman(g, g.currentPlayer)) {
        port.setBusyPointer(true);
        g.turn.turnStartTime = port.timer();
        waitSinceTurnStart(g, port, 2 * g.settings.displayDelay);
    }
    if (g.settings.showAllCardsAfterHand == kFlagOn) {
        for (int seat = 1; seat < g.playerCount; ++seat)
            misscrn(g, port, seat);
    }
    if (g.settings.showScoreCardAfterHand == kTrue) showScoreCard(g, port, kScoreCardStays);
    port.setBusyPointer(false);
    g.gameState = GameStateCode::endOfHandBox;
    waitForEndOfHandBox(g, port);
    g.gameState = GameStateCode::play;
    g.dealer = nextSeat(g.dealer, g.playerCount);
    clearGoingOutMessage(g, port);
    redrawTable(g, port, kRedrawClear);
    const std::array<int, kTeamCount> totals{g.scoreTable(1, 0), g.scoreTable(1, 1)};
    const int winner =
        checkGameEnd(g, port, [&g, &port] { showScoreCard(g, port, kScoreCardWaits); });
    if (winner != kNoWinner) recordGameEnd(g, port, winner, totals);
    if (winner != kNoWinner && observer != nullptr) observer->gameWon(g, winner);
}

}  // namespace ridavez
