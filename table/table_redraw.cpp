/*
 * Turns a redraw mode into a fixed sequence of small drawing steps, which read the game state and
 * move, raise and show sprites through the port. Sprites are kept and reused, so a step must also
 * hide what no longer belongs on the table. The order of raising decides which card lies on top.
 * The functions for whole-table changes set or clear the name labels, hide everything, or remove
 * the sprites tied to the card size.
 */
#include "table/table_redraw.h"
#include "table/window_layout.h"

#include <algorithm>
#include <cmath>

#include "model/hands.h"
#include "model/meld_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/layout_geometry.h"
#include "table/meld_display.h"
#include "table/score_line.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/status_labels.h"

namespace ridavez {

namespace {

constexpr int kBacksArgFactor = 10;  // mode 8: player + 10 * backs

// Player 0 is the human, whose hand drawHumanHand draws, so the loop starts at 1.
void drawComputerBacks(GameState& g, Port& port) {
    for (int player = 1; player < g.playerCount; ++player) {
        showBacks(g, port, player, handCount(g, player));
        port.pump();
    }
}

void drawDiscardTop(GameState& g, Port& port) {
    if (g.deck.discardEmpty()) return;
    // discardTop indexes the upcard itself, and the card beneath it is at discardTop + 1; an empty
    // pile has to be ruled out before this read.
    const int sprite = cardSpriteIndex(g, g.deck.deckArray[g.deck.discardTop]);
    if (sprite == 0) return;
    port.moveSprite(sprite, g.layout.discardPile.left, g.layout.discardPile.top);
    // Another discard may already lie at the same place, so the upcard is raised above it.
    port.raiseSprite(sprite);
    port.showSprite(sprite, true);
    port.pump();
}

void drawStockpile(GameState& g, Port& port) {
    const int sprite = stockpileSprite(g);
    port.moveSprite(sprite, g.layout.stockpile.left, g.layout.stockpile.top);
    // The sprite is moved even when the stock is empty, but it shows only while cards remain.
    port.showSprite(sprite, g.deck.stockCount > 0);
}

void drawScoreLine(GameState& g, Port& port) {
    setScoreLine(g, port);
    port.pump();
}

// In these two states the computers' cards may lie face up at their seats, so a full redraw leaves
// the backs out rather than bring them up again there.
bool handIsOver(const GameState& g) {
    return g.gameState == GameStateCode::endOfHandBox ||
           g.gameState == GameStateCode::reshowEndOfHand;
}

void hideCardFaces(GameState& g, Port& port) {
    // Stops at deckSize because the next two sprites are the stockpile backs, which are not faces.
    for (int sprite = 1; sprite <= g.deck.deckSize; ++sprite)
        port.showSprite(sprite, false);
    hideRidavezSigns(g, port);
}

// Columns are drawn from left to right, each card over the row above it, so that a column
// laid later between two others still leaves its right neighbour's index corners in sight.
std::vector<int> meldsFromTheLeft(const GameState& g) {
    std::vector<int> melds;
    // Meld numbers start at 1, and the second bound keeps a meldCount larger than the record list
    // from reading past its end.
    for (int meld = 1; meld <= g.meldCount && meld < static_cast<int>(g.meldRecords.size()); ++meld)
        melds.push_back(meld);
    // Melds 1, 2 and 3 at left positions 900, 300 and 600 are drawn in the order 2, 3, 1. The sort
    // is stable, so columns with equal positions keep their meld order.
    std::stable_sort(melds.begin(), melds.end(), [&g](int a, int b) {
        return meldLeftPosition(g.meldRecords[a]) < meldLeftPosition(g.meldRecords[b]);
    });
    return melds;
}

void drawMelds(GameState& g, Port& port) {
    for (const int meld : meldsFromTheLeft(g)) {
        const std::vector<MeldEntry> entries = meldEntries(g.meldRecords[meld]);
        const int left = meldLeftPosition(g.meldRecords[meld]);
        for (size_t k = 0; k < entries.size(); ++k) {
            const int sprite = cardSpriteIndex(g, entries[k].ownCode());
            // The row's top depends on the number of entries as well as on k, so a column that has
            // grown must be placed again as a whole.
            port.moveSprite(sprite, left,
                            meldRowTopIn(g, static_cast<int>(k), static_cast<int>(entries.size())));
            port.raiseSprite(sprite);
            port.showSprite(sprite, true);
        }
    }
    // Long columns reach down beside the hand; the human's cards stay on top.
    restackHand(g, port, 0);
}

}  // namespace

// An unknown mode draws nothing. arg matters only to the two modes for a computer's backs.
void redrawTable(GameState& g, Port& port, int mode, int arg) {
    switch (mode) {
        case kRedrawAll:
        case kRedrawBeforeUpcard:
            drawScoreLine(g, port);
            if (!handIsOver(g)) drawComputerBacks(g, port);
            drawHumanHand(g, port);
            if (mode == kRedrawAll) drawDiscardTop(g, port);
            drawStockpile(g, port);
            break;
        case kRedrawHandAndPiles:
        case kRedrawSorted:
            drawScoreLine(g, port);
            drawHumanHand(g, port);
            drawDiscardTop(g, port);
            drawStockpile(g, port);
            break;
        case kRedrawHideFaces:
            hideCardFaces(g, port);
            drawScoreLine(g, port);
            drawStockpile(g, port);
            break;
        case kRedrawScoreLine:
            drawScoreLine(g, port);
            break;
        case kRedrawMelds:
            drawMelds(g, port);
            // Leaves without the closing pump, unlike the other known modes.
            return;
        case kRedrawBacks:
            // A number that is not a computer player's is ignored.
            if (arg >= 1 && arg < g.playerCount) showBacks(g, port, arg, handCount(g, arg));
            break;
        case kRedrawBacksShowing:
            // An arg of 72 shows 7 backs for player 2, and 133 shows 13 backs for player 3.
            showBacks(g, port, arg % kBacksArgFactor, arg / kBacksArgFactor);
            break;
        case kRedrawClear:
            clearTable(g, port);
            showFKeyLabels(g, port);
            break;
        case kRedrawHumanHand:
            drawHumanHand(g, port);
            break;
        default:
            return;
    }
    port.pump();
}

// Goes through the seats and not the players, so that a seat nobody uses now loses the name it had
// before.
void showComputerNames(GameState& g, Port& port) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const std::string label = controlName(kNameLabel, seat);
        const int player = playerAtSeat(g.layout, g.playerCount, seat);
        if (player == 0) {
            port.setControlText(label, "");
            continue;
        }
        port.setControlText(label, g.playerNames(1, player));
        // Comes after the text is set and before the label is shown, because clearTable hid it and
        // the place and size depend on the player's name.
        placeNameLabel(g, port, seat);
        port.showControl(label, true);
    }
    g.input.tableLocked = kTrue;
    port.showControl(kFirstMeldWindow, false);
}

void clearTable(GameState& g, Port& port) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (int j = 0; j < kMaxBacksShown; ++j)
            port.showSprite(backSprite(seat, j), false);
        port.showControl(controlName(kNameLabel, seat), false);
    }
    // Runs to the largest possible deck and not to deckSize, so cards left from a bigger deck are
    // hidden too.
    for (int sprite = 1; sprite <= kMaxCardSprite; ++sprite)
        port.showSprite(cardSprite(sprite), false);
    // Through the game's own record of the line: a visit to the main menu puts back what
    // the record says, and a stale "Pick a card" would then show during the computers' turns.
    setCentreMessage(g, port, "");
    // The piles are gone from the table; their counters must not go on counting them.
    port.setControlText(kStockpileCounter, "");
    port.setControlText(kDiscardPileCounter, "");
    hideRidavezSigns(g, port);
}

// Must run while backsPerSeat and seatMap still describe the old layout, since they tell which
// sprites to remove. Back 0 of each seat and frame 0 stay. With m = 12, seat 2 loses sprites 1201
// to 1212.
void releaseSizedSprites(GameState& g, Port& port) {
    const int m = g.layout.backsPerSeat;
    for (int player = 1; player < g.playerCount && player <= kSeatCount; ++player) {
        const int seat = g.layout.seatMap[player];
        if (seat == kNoSeat) continue;
        for (int j = 1; j <= m; ++j)
            port.removeSprite(backSprite(seat, j));
    }
    for (int frame = 1; frame <= kMovingFrameCount; ++frame)
        port.removeSprite(movingFrameSprite(frame));
}

}  // namespace ridavez
