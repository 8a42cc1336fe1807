#include "table/table_rebuild.h"

#include <string>

#include "model/port.h"
#include "model/table_state.h"
#include "table/hand_display.h"
#include "table/meld_display.h"
#include "table/red_threes.h"
#include "table/sprites.h"
#include "table/status_labels.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

// The card under the upcard lies drawn beneath it, as a discard leaves it; the rest of the
// pile is hidden.
void drawCardUnderUpcard(GameState& g, Port& port) {
    if (g.deck.discardCount() < 2) return;
    const int sprite = cardSpriteIndex(g, g.deck.deckArray[g.deck.discardTop + 1]);
    if (sprite == 0) return;
    port.moveSprite(sprite, g.layout.discardPile.left, g.layout.discardPile.top);
    port.raiseSprite(sprite);
    port.showSprite(sprite, true);
}

// Placed for this window's size, which need not be the one the game was left on.
void placeRedThrees(GameState& g) {
    for (int team = 0; team < kTeamCount; ++team) {
        auto& row = g.teams.redThreeRow[static_cast<size_t>(team)];
        for (int k = 1; k <= g.teams.redThreeCount[static_cast<size_t>(team)] &&
                        k < static_cast<int>(row.size());
             ++k) {
            // The k-th red three was laid at the place of the k - 1 laid before it.
            const Point place = redThreePosition(g, team, k - 1);
            row[static_cast<size_t>(k)].left = place.left;
            row[static_cast<size_t>(k)].top = place.top;
        }
    }
}

}  // namespace

void rebuildTable(GameState& g, Port& port, bool handInPlay) {
    // Clearing the table empties the centre line too.
    const std::string centreMessage = g.centreMessage;
    redrawTable(g, port, kRedrawClear);
    showComputerNames(g, port);
    setScoreHeader(g, port);
    if (!handInPlay) {
        redrawTable(g, port, kRedrawScoreLine);
        return;
    }
    redrawTable(g, port, kRedrawMelds);
    drawCardUnderUpcard(g, port);
    redrawTable(g, port, kRedrawAll);
    showAllRidavezSigns(g, port);
    placeRedThrees(g);
    showRedThrees(g, port);
    showFKeyLabels(g, port);
    updateFrozenNotice(g, port);
    setCentreMessage(g, port, centreMessage);
}

}  // namespace ridavez
