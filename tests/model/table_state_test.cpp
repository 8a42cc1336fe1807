/*
 * Checks the seating, sizing and hand bookkeeping that the rest of the game builds on. Seats, hand
 * slots and known-card cells count from 1, which leaves 0 free to mean none or empty, while teams
 * are numbered 0 and 1. Table sizes are fixed by the player count and the cards dealt when a game
 * is made, and clearing for a new hand empties the tables.
 */
#include <gtest/gtest.h>

#include "model/hands.h"
#include "model/table_state.h"
#include "test_game.h"

namespace ridavez {
namespace {

// Odd seats form team 0 and even seats team 1. The second argument of nextSeat is the number of
// players, after which the turn wraps to seat 1.
TEST(Seats, PartnershipsByPlayerCount) {
    EXPECT_EQ(teamOf(1), 0);
    EXPECT_EQ(teamOf(2), 1);
    EXPECT_EQ(teamOf(3), 0);
    EXPECT_EQ(teamOf(6), 1);
    EXPECT_EQ(teamText(5), "0");
    EXPECT_EQ(teamText(4), "1");
    EXPECT_EQ(nextSeat(3, 3), 1);
    EXPECT_EQ(nextSeat(2, 3), 3);
}

// Row 1 holds the names for this game, with the human in the last occupied seat, here 3 of 3; row
// 0 keeps a six-seat list in which the human is sixth.
TEST(Seats, NamesOfThisGame) {
    GameState g = testing::makeGame(3);
    EXPECT_EQ(g.playerNames(1, 1), "Bilbo");
    EXPECT_EQ(g.playerNames(1, 2), "Gandalf");
    EXPECT_EQ(g.playerNames(1, 3), "You");
    EXPECT_EQ(g.playerNames(1, 4), "");
    EXPECT_EQ(g.playerNames(0, 6), "You");
}

TEST(Sizing, HandCapacityAndRoomFollowTheSettings) {
    struct Case {
        int players, dealt, capacity;
    } cases[] = {{4, 11, 70}, {6, 11, 53}, {6, 15, 33}, {2, 20, 70}};
    for (const Case& c : cases) {
        GameState g = testing::makeGame(c.players, c.dealt);
        EXPECT_EQ(g.hands.handCapacity, c.capacity) << c.players << " players, " << c.dealt;
        EXPECT_EQ(static_cast<int>(g.meldRecords.size()) - 1, 37);
        EXPECT_EQ(g.record.capacity(), 432);
        EXPECT_EQ(g.hands.knownCards.rows(), c.dealt + 1);
    }
}

TEST(Hands, CardEntersLowestEmptySlotAndLeavesATrace) {
    GameState g = testing::makeGame();
    testing::giveHand(g, 2, {510, 621, 731});
    // An emptied slot keeps a trace of the card that left: 621 leaves rank and suit as 62 and the
    // copy as 1. A lookup must match the copy too, so 620 finds nothing. The trace lasts until
    // another card takes the slot.
    leaveTrace(g, 2, 2);
    EXPECT_EQ(handCount(g, 2), 2);
    EXPECT_EQ(g.hands.handSuit(2, 2), 62);
    EXPECT_EQ(g.hands.handCopy(2, 2), 1);
    EXPECT_EQ(traceSlotOf(g, 2, 621), 2);
    EXPECT_EQ(traceSlotOf(g, 2, 620), 0);
    EXPECT_EQ(addToHand(g, 2, 1341), 2);
    EXPECT_EQ(handCode(g, 2, 2), 1341);
    EXPECT_EQ(traceSlotOf(g, 2, 621), 0);
}

TEST(Hands, HumanFullUpToLastSlotGetsTheLastSlot) {
    GameState g = testing::makeGame(6, 15);
    for (int slot = 1; slot < g.hands.handCapacity; ++slot)
        setHandCard(g, 6, slot, 510);
    EXPECT_EQ(firstEmptySlot(g, 6), g.hands.handCapacity);
    setHandCard(g, 6, g.hands.handCapacity, 510);
    // A full hand returns 0, which is not a valid slot, so callers must test for it before storing
    // a card.
    EXPECT_EQ(firstEmptySlot(g, 6), 0);
}

// Cells hold rank times 10 plus suit, so 13 and 4 give 134. Removal clears one match and does not
// close the gap: cell 1 becomes 0 while the duplicate stays in cell 2.
TEST(KnownCards, AddFillsFirstFreeCellAndRemoveClearsFirstMatch) {
    GameState g = testing::makeGame(4, 2);  // three cells per seat
    noteKnownCard(g, 1, 13, 4, kNoteAdd);
    noteKnownCard(g, 1, 13, 4, kNoteAdd);
    noteKnownCard(g, 1, 5, 1, kNoteAdd);
    noteKnownCard(g, 1, 7, 1, kNoteAdd);  // full: ignored
    EXPECT_EQ(g.hands.knownCards(3, 1), 51);
    noteKnownCard(g, 1, 13, 4, kNoteRemove);
    EXPECT_EQ(g.hands.knownCards(1, 1), 0);
    EXPECT_EQ(g.hands.knownCards(2, 1), 134);
}

// Each table is first given a non-zero value, so a zero afterwards proves that clearForNewHand
// reset it.
TEST(NewHand, ClearsPerHandTables) {
    GameState g = testing::makeGame();
    testing::addMeld(g, 0, {510, 511, 521});
    g.teams.redThreeCount = {2, 1};
    g.teams.pileTakes = {1, 0};
    g.teams.permissionsGranted = {1, 1};
    g.meldTurns[2] = 3;
    g.turn.playersWhoMelded = 6;
    g.record.cardsPlayedCounter = 9;
    noteKnownCard(g, 3, 5, 1, kNoteAdd);
    clearForNewHand(g);
    EXPECT_EQ(g.meldCount, 0);
    EXPECT_EQ(g.teams.teamHasMelded[0], 0);
    EXPECT_EQ(g.teams.redThreeCount[0], 0);
    EXPECT_EQ(g.teams.pileTakes[0], 0);
    EXPECT_EQ(g.teams.permissionsGranted[1], 0);
    EXPECT_EQ(g.meldTurns[2], 0);
    EXPECT_EQ(g.turn.playersWhoMelded, 0);
    EXPECT_EQ(g.record.cardsPlayedCounter, 0);
    EXPECT_EQ(g.hands.knownCards(1, 3), 0);
}

}  // namespace
}  // namespace ridavez
