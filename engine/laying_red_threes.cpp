/*
 * Moves the red threes of a seat's hand to its partnership's row, one at a time, keeping the row's
 * places, the move log and the hand slots in step. The table is redrawn once, after the last has
 * been laid.
 */
#include "engine/laying_red_threes.h"

#include "model/hands.h"
#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/card_movement.h"
#include "table/red_threes.h"
#include "table/sprites.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

constexpr int kRedThreeCountFactor = 10;

void layOne(GameState& g, Port& port, int seat, int slot) {
    const CardCode code = handCode(g, seat, slot);
    const int sprite = cardSpriteIndex(g, code);
    const int team = teamOf(seat);
    // A reference into the game state, read before and after the increment: the position and the
    // log use the old count, the row the new one. With count 2 and team 1 the log gets 2 * 10 + 1
    // = 21, and the card's place is kept in row[3].
    int& count = g.teams.redThreeCount[team];
    if (!playsByHand(g, seat)) {
        const Point from = handPoint(g, seat);
        port.moveSprite(sprite, from.left, from.top);
        port.showSprite(sprite, true);
    }
    const Point place = redThreePosition(g, team, count);
    moveCard(g, port, sprite, place.left, place.top, humanMoveSteps(g.settings.cardSpeed));
    logMove(g, sprite, kPlaceRedThreeRow, count * kRedThreeCountFactor + team, seat, slot, 0, 0);
    ++count;
    auto& row = g.teams.redThreeRow[team];
    if (count >= static_cast<int>(row.size())) row.resize(count + 1);
    row[count] = RedThreePlace{sprite, place.left, place.top};
    leaveTrace(g, seat, slot);
}

}  // namespace

int layDownRedThrees(GameState& g, Port& port, int seat) {
    int laid = 0;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g, seat, slot) || !isRedThree(handCode(g, seat, slot))) continue;
        layOne(g, port, seat, slot);
        ++laid;
    }
    if (laid > 0)
        redrawTable(g, port, playsByHand(g, seat) ? kRedrawHumanHand : kRedrawBacks, seat);
    return laid;
}

}  // namespace ridavez
