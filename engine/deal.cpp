/*
 * Deals a new or saved hand, sets the first meld targets and turns the upcard. Stockpile and
 * discard pile share deckArray: the stockpile fills positions 1 to stockCount and is taken from
 * its high end, while the pile starts at deckSize and grows downwards, with discardTop as its top.
 * During the deal a 0 marks a position whose card is gone. dealHand and dealSavedHand differ only
 * in how the cards get into place; both then go through showDeal, which ends with turnUpcard.
 */
#include "engine/deal.h"

#include "engine/pile_counters.h"
#include "engine/rule_text.h"
#include "model/hands.h"
#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "persistence/saved_hand.h"
#include "table/card_movement.h"
#include "table/control_names.h"
#include "table/sprites.h"
#include "table/status_labels.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

constexpr int kMiddleTargetFrom = 1500;
constexpr int kHighTargetFrom = 3000;
constexpr int kLowTarget = 50;
constexpr int kMiddleTarget = 90;
constexpr int kHighTarget = 120;

bool mustBeBuried(CardCode code) {
    return isWild(code) || isRedThree(code);
}

void showUpcardArriving(GameState& g, Port& port) {
    const int top = g.deck.discardTop;
    const int sprite = cardSpriteIndex(g, g.deck.deckArray[top]);
    // The sprite is put on the stockpile before it is shown, so that the move visibly starts
    // there.
    port.moveSprite(sprite, g.layout.stockpile.left, g.layout.stockpile.top);
    port.showSprite(sprite, true);
    moveCard(g, port, sprite, g.layout.discardPile.left, g.layout.discardPile.top,
             upcardSteps(g.settings.cardSpeed));
    logMove(g, sprite, kPlaceDiscardPile, top, kPlaceStockpile, 0, 0, 0);
}

void announceBuriedUpcard(GameState& g, Port& port, CardCode code) {
    showPileFrozenToBoth(port);
    port.showMessage(joinLines({cardDescription(code, g.settings.acesWild != 0) + " has been",
                                "  turned up as the Upcard.", "   Another card from the",
                                "      Stockpile will be put", "           on the Discard Pile."}));
}

}  // namespace

// Draws again whenever it hits a 0, so each card left in the range is equally likely. The range
// must hold at least one card, or the loop does not end.
int randomCardPosition(GameState& g, int first, int last) {
    for (;;) {
        const int position = first + g.random.below(last - first + 1);
        if (g.deck.deckArray[position] != 0) return position;
    }
}

// Each limit belongs to the higher band: -5 gives 0, 0 and 1499 give 50, 1500 gives 90 and 3000
// gives 120.
int firstMeldTargetFor(int runningTotal) {
    if (runningTotal < 0) return 0;
    if (runningTotal < kMiddleTargetFrom) return kLowTarget;
    if (runningTotal < kHighTargetFrom) return kMiddleTarget;
    return kHighTarget;
}

void setFirstMeldTargets(GameState& g) {
    for (int team = 0; team < kTeamCount; ++team)
        g.teams.firstMeldTarget[team] = firstMeldTargetFor(g.scoreTable(1, team));
}

void dealCards(GameState& g) {
    Deck& d = g.deck;
    const int dealt = g.settings.cardsDealt;
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        for (int slot = 1; slot <= dealt; ++slot) {
            const int position = randomCardPosition(g, 1, d.deckSize);
            setHandCard(g, seat, slot, d.deckArray[position]);
            d.deckArray[position] = 0;
        }
    }
    const int upcardAt = randomCardPosition(g, 1, d.deckSize);
    const CardCode upcard = d.deckArray[upcardAt];
    d.deckArray[upcardAt] = 0;

    // The 1 is the upcard: 108 cards with four players and 11 cards each leave 63.
    const int stock = d.deckSize - g.playerCount * dealt - 1;
    for (int i = 1; i <= stock; ++i) {
        // Shuffles and closes the gaps in one go: position i gets a random card from i onwards,
        // and the zeros drift behind the stockpile.
        const int n = randomCardPosition(g, i, d.deckSize);
        std::swap(d.deckArray[i], d.deckArray[n]);
    }
    d.stockCount = stock;
    // Only after the loop is this position sure to be empty; earlier it could still hold a
    // stockpile card.
    d.deckArray[d.deckSize] = upcard;
    d.discardTop = d.deckSize;
}

namespace {

// The cards lie as dealt, the upcard still at deckSize: the table shows the deal and turns
// the upcard.
void showDeal(GameState& g, Port& port) {
    updatePileCounters(g, port);
    showPileFrozenToBoth(port);
    port.showControl(kScoreCardPanel, false);
    g.teams.pileTakes = {};
    setFirstMeldTargets(g);
    fanComputerHands(g, port);
    redrawTable(g, port, kRedrawBeforeUpcard);
    turnUpcard(g, port);
}

}  // namespace

void dealHand(GameState& g, Port& port) {
    buildDeck(g);
    dealCards(g);
    // Taken before showDeal, because turnUpcard may move stockpile cards onto the pile.
    g.record.dealSnapshot = makeDealSnapshot(g);
    showDeal(g, port);
}

void dealSavedHand(GameState& g, Port& port, const SavedHand& hand) {
    placeSavedHand(g, hand);
    showDeal(g, port);
}

void turnUpcard(GameState& g, Port& port) {
    Deck& d = g.deck;
    for (;;) {
        showUpcardArriving(g, port);
        const CardCode upcard = d.deckArray[d.discardTop];
        g.turn.blackThreeOnPile = isBlackThree(upcard) ? kTrue : kFalse;
        // With the stockpile empty, even a wild card or red three stays as the upcard.
        if (!mustBeBuried(upcard) || d.stockCount < 1) return;
        announceBuriedUpcard(g, port, upcard);
        --d.discardTop;
        // The new card goes one position below the buried one: with 108 cards and 63 in the
        // stockpile, card 63 moves to position 107 and 62 remain.
        d.deckArray[d.discardTop] = d.deckArray[d.stockCount];
        --d.stockCount;
        updatePileCounters(g, port);
    }
}

}  // namespace ridavez
