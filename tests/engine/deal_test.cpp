/*
 * Checks the deal and the turning of the upcard: first-meld targets, pile counters, hand sizes,
 * repeatable shuffles and the upcards that may not stay on top. Most tests lay out a table, adjust
 * the state and then deal a whole hand; the upcard tests set both piles by hand and turn the
 * upcard alone. The shuffle draws on the generator inside the game state, so a seed must be set
 * after the layout and before the deal.
 */
#include <gtest/gtest.h>

#include "engine/deal.h"
#include "engine/drawing.h"
#include "model/play_record.h"
#include "model/table_invariants.h"
#include "rules_fixture.h"
#include "table/control_names.h"

namespace ridavez {
namespace {

using testing::RulesTest;

constexpr CardCode kJoker = 1750;
// Read the code as rank, suit, copy: 341 is rank 3, suit 4 for hearts, copy 1. Spades are suit 1
// and clubs suit 2.
constexpr CardCode kThreeOfHearts = 341;
constexpr CardCode kSevenOfSpades = 710;
constexpr CardCode kNineOfClubs = 920;
constexpr CardCode kThreeOfSpades = 310;

// The cases stand on both sides of each step: -1 still needs nothing, 0 needs 50, 1499 and 1500
// part 50 from 90, and 2999 and 3000 part 90 from 120.
TEST(FirstMeldTarget, FollowsTheRunningTotal) {
    const struct {
        int total;
        int target;
    } cases[] = {{-200, 0}, {-1, 0}, {0, 50}, {1499, 50}, {1500, 90}, {2999, 90}, {3000, 120}};
    for (const auto& c : cases)
        EXPECT_EQ(firstMeldTargetFor(c.total), c.target) << c.total;
}

TEST_F(RulesTest, TargetsAreSetPerPartnershipAtTheDeal) {
    layOut();
    g.scoreTable(1, 0) = -200;
    g.scoreTable(1, 1) = 3000;
    dealHand(g, port);
    EXPECT_EQ(g.teams.firstMeldTarget[0], 0);
    EXPECT_EQ(g.teams.firstMeldTarget[1], 120);
}

// The counters are written at the deal, long before the window is next activated: their
// visibility must follow the preference from that first write on.
TEST_F(RulesTest, PileCountersAtTheDealFollowThePreference) {
    for (const int preference : {0, 1}) {
        layOut();
        g.settings.showPileCounts = preference;
        dealHand(g, port);
        for (const char* counter : {kStockpileCounter, kDiscardPileCounter}) {
            EXPECT_EQ(port.control(counter).visible, preference != 0) << counter << preference;
            // The text is written even when the counter is hidden, so showing it later needs no
            // new deal.
            EXPECT_FALSE(port.control(counter).text.empty()) << counter;
        }
    }
}

TEST_F(RulesTest, DealGivesEverySeatItsCardsAndKeepsEveryCardOnce) {
    for (int players = 2; players <= 6; ++players) {
        layOut(players, 11);
        g.random.seed(42);
        dealHand(g, port);
        for (int seat = 1; seat <= players; ++seat)
            EXPECT_EQ(handCount(g, seat), 11) << players << " players, seat " << seat;
        // One card is taken off for the upcard. The stockpile may be smaller still, because an
        // upcard that cannot stay is covered by another, but the two piles together always hold
        // stock + 1 cards.
        const int stock = g.deck.deckSize - players * 11 - 1;
        EXPECT_LE(g.deck.stockCount, stock);
        EXPECT_EQ(g.deck.stockCount + g.deck.discardCount(), stock + 1);
        EXPECT_EQ(checkTable(g), "") << players << " players";
        EXPECT_EQ(static_cast<int>(g.record.dealSnapshot.size()), dealSnapshotLength(g));
    }
}

TEST_F(RulesTest, SameSeedDealsTheSameHand) {
    layOut();
    g.random.seed(7);
    dealHand(g, port);
    // Copied before the second deal, which overwrites the same state.
    const Grid<int> ranks = g.hands.handRank;
    const std::vector<CardCode> deck = g.deck.deckArray;
    layOut();
    g.random.seed(7);
    dealHand(g, port);
    EXPECT_EQ(g.hands.handRank, ranks);
    EXPECT_EQ(g.deck.deckArray, deck);
}

// The stockpile is drawn from the end of its list: the three of hearts covers the joker, then the
// seven of spades covers the three. Two cards leave the stockpile, while three are logged, since
// the joker already lying there counts as an upcard shown.
TEST_F(RulesTest, JokerThenRedThreeAreBothBuriedUnderTheThirdUpcard) {
    layOut();
    setPiles({kNineOfClubs, kSevenOfSpades, kThreeOfHearts}, {kJoker});
    const int stockBefore = g.deck.stockCount;
    const int recordBefore = g.record.cardsPlayedCounter;
    turnUpcard(g, port);

    EXPECT_EQ(g.deck.deckArray[g.deck.discardTop], kSevenOfSpades);
    EXPECT_EQ(g.deck.discardCount(), 3);
    EXPECT_EQ(g.deck.stockCount, stockBefore - 2);
    EXPECT_EQ(port.control(kDiscardPileCounter).text, "3");
    EXPECT_EQ(port.control(kStockpileCounter).text, std::to_string(stockBefore - 2));
    EXPECT_EQ(port.control(controlName(kScoreLabel, kFrozenNotice)).text,
              "Pile Frozen to Both Teams");
    ASSERT_EQ(port.messages().size(), 2u);
    EXPECT_EQ(port.messages()[0].text,
              "Joker has been\r\n  turned up as the Upcard.\r\n   Another card from the\r\n"
              "      Stockpile will be put\r\n           on the Discard Pile.");
    EXPECT_EQ(port.messages()[1].text.substr(0, 26), "3 of Hearts has been\r\n  tu");
    EXPECT_TRUE(port.messages()[0].scrolled);
    // Each upcard shown is logged as turned from the stockpile.
    EXPECT_EQ(g.record.cardsPlayedCounter, recordBefore + 3);
    const int last = g.record.cardsPlayedCounter;
    EXPECT_EQ(g.record.playRecord(kRowDestination, last),
              placeCode(kPlaceDiscardPile, g.deck.discardTop));
    EXPECT_EQ(g.record.playRecord(kRowSource, last), placeCode(kPlaceStockpile, 0));
}

// Unlike a red three, a black one is not covered: the pile stays at one card, no message appears
// and only the blocking flag is set.
TEST_F(RulesTest, ABlackThreeUpcardStaysAndBlocksThePile) {
    layOut();
    setPiles({kNineOfClubs}, {kThreeOfSpades});
    turnUpcard(g, port);
    EXPECT_EQ(g.deck.discardCount(), 1);
    EXPECT_EQ(g.turn.blackThreeOnPile, kTrue);
    EXPECT_TRUE(port.messages().empty());
}

}  // namespace
}  // namespace ridavez
