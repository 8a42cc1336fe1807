#include <gtest/gtest.h>

#include "model/table_invariants.h"
#include "test_game.h"

namespace ridavez {
namespace {

// A whole deck in the stockpile, as after building it.
GameState freshTable() {
    GameState g = testing::makeGame();
    g.deck.stockCount = g.deck.deckSize;
    g.deck.discardTop = g.deck.deckSize + 1;
    return g;
}

TEST(TableInvariants, FreshDeckIsWhole) {
    EXPECT_EQ(checkTable(freshTable()), "");
}

TEST(TableInvariants, CardsMovedFromTheStockIntoAHandAndAMeld) {
    GameState g = freshTable();
    // The top three cards go to seat 1; the next three into a meld; one red three is laid out.
    const CardCode top[] = {g.deck.deckArray[108], g.deck.deckArray[107], g.deck.deckArray[106]};
    testing::giveHand(g, 1, {top[0], top[1], top[2]});
    g.deck.stockCount -= 3;
    EXPECT_EQ(checkTable(g), "");
    g.meldRecords[1] =
        meldEntryText(g.deck.deckArray[105], 0) + meldEntryText(g.deck.deckArray[104], 0) + "#15";
    g.meldCount = 1;
    g.deck.stockCount -= 2;
    EXPECT_EQ(checkTable(g), "");
}

TEST(TableInvariants, DuplicatesLossesAndBrokenRecordsAreReported) {
    GameState g = freshTable();
    testing::giveHand(g, 2, {g.deck.deckArray[1]});
    EXPECT_NE(checkCardsConserved(g), "");  // in the stock and in a hand

    g = freshTable();
    g.deck.stockCount -= 1;  // the top card vanished
    EXPECT_NE(checkCardsConserved(g), "");

    g = freshTable();
    const int redThree = 29;  // three of diamonds of pack 0
    ASSERT_EQ(g.deck.deckArray[redThree], 330);
    std::swap(g.deck.deckArray[redThree], g.deck.deckArray[g.deck.deckSize]);
    g.deck.stockCount -= 1;
    g.teams.redThreeCount[1] = 1;  // laid out by team 1
    EXPECT_EQ(checkCardsConserved(g), "");

    g = freshTable();
    g.meldCount = 1;
    g.meldRecords[1] = ",0510;0,0511;1#";
    EXPECT_NE(checkMeldRecords(g), "");
}

}  // namespace
}  // namespace ridavez
