/*
 * Checks how the sort commands change the stored hand order and the cards on the table, and what
 * activating the table does to the knock button, the counters and the painted surface. The pure
 * functions are tried on plain numbers. The tests that need a table lay one out on a headless
 * port, run the command, and then read the port's sprites and controls back.
 */
#include <gtest/gtest.h>

#include "table/control_names.h"
#include "table/sort_commands.h"
#include "table/sprites.h"
#include "table/table_activation.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

using testing::TableTest;

TEST(SortCommands, HandOrderAfterEachCommand) {
    struct Case {
        int before;
        SortCommand command;
        int after;
    };
    // By suit turns 3 into 1 and 2 into 0, and by value does the reverse, so either keeps the low
    // bit; from 4 they give 1 and 3.
    const Case cases[] = {
        {2, SortCommand::noSort, 4},      {0, SortCommand::noSort, 4},
        {3, SortCommand::bySuit, 1},      {2, SortCommand::bySuit, 0},
        {4, SortCommand::bySuit, 1},      {1, SortCommand::byValue, 3},
        {0, SortCommand::byValue, 2},     {4, SortCommand::byValue, 3},
        {2, SortCommand::leftToRight, 3}, {3, SortCommand::leftToRight, 2},
        {4, SortCommand::leftToRight, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(handOrderAfter(c.before, c.command), c.after)
            << c.before << " " << static_cast<int>(c.command);
}

TEST(SortCommands, CheckMarks) {
    EXPECT_EQ(sortChecks(4), (SortChecks{true, false, false, false}));
    EXPECT_EQ(sortChecks(2), (SortChecks{false, false, true, true}));
    EXPECT_EQ(sortChecks(1), (SortChecks{false, true, false, false}));
}

TEST_F(TableTest, RunningASortCommandReordersTheHand) {
    layOut(4, 11);
    testing::giveHand(g, 4, {710, 510});
    runSortCommand(g, port, SortCommand::byValue);
    EXPECT_EQ(g.settings.handOrder, 2);
    EXPECT_LT(port.sprite(cardSpriteIndex(g, 510)).left, port.sprite(cardSpriteIndex(g, 710)).left);
}

TEST_F(TableTest, ActivationSetsKnockButtonAndCounters) {
    layOut(2, 11);
    g.settings.showPileCounts = 1;
    onTableActivated(g, port);
    EXPECT_FALSE(port.control(kKnockButton).enabled);
    EXPECT_TRUE(port.control(kStockpileCounter).visible);
    // Laying out again replaces the game but keeps the port, so the paint count of 2 at the end
    // covers both activations.
    layOut(4, 11);
    g.turn.mayGoOutThisTurn = kFalse;
    g.currentPlayer = g.playerCount;
    g.input.tableLocked = kFalse;
    onTableActivated(g, port);
    EXPECT_TRUE(port.control(kKnockButton).enabled);
    EXPECT_FALSE(port.control(kDiscardPileCounter).visible);
    EXPECT_EQ(port.surfacePaints().size(), 2u);
}

}  // namespace
}  // namespace ridavez
