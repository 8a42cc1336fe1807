// A computer seat's turn from its planning on, as the engine plays it.

#include <gtest/gtest.h>

#include "computer/plan_adjustments.h"
#include "engine/computer_turn.h"
#include "rules_fixture.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::RulesTest;

constexpr CardCode kJoker = 1750;

class ComputerTurnTest : public RulesTest {
  protected:
    void SetUp() override { layOut(); }

    int meldsOfTeam(int team) const {
        int melds = 0;
        for (int meld = 1; meld <= g.meldCount; ++meld) {
            if (meldBelongsTo(g.meldRecords[meld], team)) ++melds;
        }
        return melds;
    }
};

// Seat 1 took the pile for its first meld of 90 (the upcard's three kings, 30, are on the
// table). The buried aces do not count towards it, so the plan is rebuilt from the pile
// plan's queens and joker (70); the fives and the aces are melded in the same turn all the
// same, once the first meld stands.
TEST_F(ComputerTurnTest, AfterTakingThePileTheHandsOtherMeldsDoNotWaitATurn) {
    const int seat = 1;
    const int team = teamOf(seat);
    g.currentPlayer = seat;
    g.settings.pileCountsForFirstMeld = 0;
    g.teams.firstMeldTarget = {90, 90};
    addMeld(g, team, {1311, 1321, 1331}, g.layout.meldArea[team].left + 600);
    giveHand(g, seat, {0, 0, 0, 1211, 1241, kJoker, 511, 521, 531, 111, 121, 131, 941, 1141});
    TurnPlanContext context;
    context.upcardSlot = 1;
    context.buriedSlots = {10, 11, 12};
    context.makingFirstMeld = true;

    planMeldAndDiscard(g, port, seat, context, "040506");

    EXPECT_GE(meldsOfTeam(team), 4) << "the kings, the queens, the fives and the aces";
    EXPECT_LE(handCount(g, seat), 1);
}

}  // namespace
}  // namespace ridavez
