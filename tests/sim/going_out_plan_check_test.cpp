// The simulator's watch over the computer seats' plans to go out: a plan not carried out
// must have been refused by a rule it can name.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "going_out_plan_check.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "test_game.h"

namespace ridavez::sim {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::makeGame;

constexpr CardCode kJoker = 1750;
constexpr CardCode kSpadeDeuce = 1715;
constexpr CardCode kClubDeuce = 1725;
constexpr CardCode kQueen = 1230;

// Seat 1 of two: five fours and three tens with a deuce on the table; the eights, the two
// deuces and the joker of its hand would lay the fours' ridavez and keep the queen.
GameState bilbosTable() {
    GameState g = makeGame(2, 11);
    g.currentPlayer = 1;
    g.deck.stockCount = 40;
    g.teams.firstMeldTarget = {50, 50};
    g.teams.teamHasMelded[0] = 1;
    addMeld(g, 0, {440, 431, 421, 420, 410});
    addMeld(g, 0, {kClubDeuce + 1, 1031, 1010});
    giveHand(g, 1, {810, 831, 820, kSpadeDeuce, kClubDeuce, kJoker, kQueen});
    return g;
}

TEST(GoingOutPlanCheck, APlanNotCarriedOutNeedsARuleThatRefusedIt) {
    struct Case {
        const char* name;
        std::string plan;
        std::function<void(GameState&)> setUp;
        std::function<void(GameState&)> duringTurn;
        bool violation;
    };
    const Case cases[] = {
        {"the ridavez is made and nothing refused the plan", ",010203;04;05;06", {}, {}, true},
        {"the seat went out",
         ",010203;04;05;06",
         {},
         [](GameState& g) { giveHand(g, 1, {}); },
         false},
        {"the partner said No",
         ",010203;04;05;06",
         {},
         [](GameState& g) { g.turn.goOutPermission = kPermissionRefused; },
         false},
        {"a card laid before asking barred the turn",
         ",010203;04;05;06",
         [](GameState& g) { g.turn.goOutBarredThisTurn = kTrue; },
         {},
         false},
        {"one wild card does not make the fours a ridavez", ",010203;04", {}, {}, false},
        {"three natural fours and four wild cards are no ridavez",
         ",010203;04;05;06",
         [](GameState& g) { g.meldRecords[1] = ",0469;0*1761,0431;0,0421;0,0410;0#0"; },
         {},
         false},
        {"the plan's points do not make the first meld",
         ",010203;04;05;06",
         [](GameState& g) {
             g.teams.teamHasMelded[0] = 0;
             g.teams.firstMeldTarget[0] = 1500;
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g = bilbosTable();
        if (c.setUp) c.setUp(g);
        GoingOutPlanCheck check;
        check.turnStarted(g);
        check.planMade(g, c.plan, 7);
        if (c.duringTurn) c.duringTurn(g);
        EXPECT_EQ(!check.turnEnded(g).empty(), c.violation);
        EXPECT_EQ(check.counts().unexplained, c.violation ? 1 : 0);
    }
}

}  // namespace
}  // namespace ridavez::sim
