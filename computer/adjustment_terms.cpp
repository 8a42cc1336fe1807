// Terms the plan adjustments share.

#include "computer/decision_counts.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr int kTwoPlayers = 2;
constexpr int kLoneSeatOfThree = 2;

}  // namespace

// With two players every seat is alone; with three only seat 2 is, and with any other count
// nobody.
bool isPartnerless(const GameState& g, int player) {
    return g.playerCount == kTwoPlayers ||
           (g.playerCount == kThreePlayers && player == kLoneSeatOfThree);
}

int planPoints(const GameState& g, int player, const std::string& plan) {
    int points = 0;
    for (const int slot : planSlots(plan))
        points += handCardPoints(g, player, slot);
    return points;
}

// The refusal is kept per team as the seat that was refused, 0 for none: with 3 recorded, seat 3
// itself gets false and its partner true.
bool partnerWasRefused(const GameState& g, int player) {
    const int refused = g.teams.refusedPlayer[teamOf(player)];
    return refused != 0 && refused != player;
}

bool holdsGoOutPermission(const GameState& g, int player) {
    return g.turn.goOutPermission == player;
}

}  // namespace ridavez
