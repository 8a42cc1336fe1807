/*
 * Pins down how a card code is read, priced, named and collected into a deck. A code is rank times
 * 100 plus suit times 10 plus a copy digit, so 1341 is rank 13, suit 4, copy 1. Jokers and the
 * rank that the settings make wild share rank 17, so scoring, naming and deck building must all
 * agree on that rank. Deck positions run from 1 to the deck size, which is why the sets are filled
 * from begin() + 1.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/cards.h"
#include "model/hands.h"
#include "test_game.h"

namespace ridavez {
namespace {

TEST(CardPoints, ByRankAndSuit) {
    struct Case {
        int rank, suit, points;
    } cases[] = {
        {17, 5, 50}, {17, 6, 50}, {17, 1, 20}, {17, 4, 20}, {1, 2, 20}, {2, 3, 20},
        {8, 1, 10},  {13, 4, 10}, {4, 1, 5},   {7, 3, 5},   {3, 1, 5},  {3, 2, 5},
        {3, 3, 100}, {3, 4, 100}, {9, 0, 0},   {14, 1, 0},  {0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(meldCardPoints(c.rank, c.suit), c.points) << c.rank << "/" << c.suit;
    }
}

// The code 1726 does not hold the printed rank of a wild card, so the second argument supplies it:
// true reads rank 17 as an ace, false as a 2.
TEST(CardNames, DescribeEveryKindOfCard) {
    EXPECT_EQ(cardDescription(1341, false), "King of Hearts");
    EXPECT_EQ(cardDescription(310, false), "3 of Spades");
    EXPECT_EQ(cardDescription(1726, false), "The 2 of Clubs");
    EXPECT_EQ(cardDescription(1715, true), "The Ace of Spades");
    EXPECT_EQ(cardDescription(1751, false), "Joker");
    EXPECT_EQ(rankName(14), "Ace");
    EXPECT_EQ(rankName(10), "10");
    EXPECT_EQ(rankName(15), "");
    EXPECT_EQ(suitName(7), "");
}

TEST(Deck, DeucesWildDeckHasEveryCardOnce) {
    GameState g = testing::makeGame();
    ASSERT_EQ(g.deck.deckSize, 108);
    std::set<CardCode> codes(g.deck.deckArray.begin() + 1, g.deck.deckArray.end());
    EXPECT_EQ(codes.size(), 108u);
    for (CardCode joker : {1750, 1760, 1751, 1761})
        EXPECT_TRUE(codes.count(joker)) << joker;
    for (CardCode deuce : {1715, 1725, 1735, 1745, 1716, 1726, 1736, 1746}) {
        EXPECT_TRUE(codes.count(deuce)) << deuce;
        EXPECT_EQ(meldCardPoints(rankOf(deuce), suitOf(deuce)), 20);
    }
    // Wild deuces are coded with rank 17, so a plain 210 beside 1715 would put the same card in
    // the deck twice.
    EXPECT_FALSE(codes.count(210));
    EXPECT_TRUE(codes.count(110));
    EXPECT_TRUE(codes.count(1341));
}

TEST(Deck, AcesWildMakesDeucesNatural) {
    GameState g;
    g.settings.acesWild = 1;
    setUpNewGame(g);
    buildDeck(g);
    std::set<CardCode> codes(g.deck.deckArray.begin() + 1, g.deck.deckArray.end());
    for (CardCode ace : {1715, 1725, 1735, 1745, 1716})
        EXPECT_TRUE(codes.count(ace)) << ace;
    EXPECT_TRUE(codes.count(210));
    EXPECT_TRUE(codes.count(241));
    EXPECT_FALSE(codes.count(110));
    EXPECT_EQ(meldCardPoints(2, 1), 20);
}

TEST(Deck, PositionsPastThePileHaveNoRank) {
    GameState g = testing::makeGame();
    // One past the deck size is how an empty discard pile is expressed, so reading its top card
    // must give kNoRank and not an element beyond the array.
    g.deck.discardTop = g.deck.deckSize + 1;
    EXPECT_EQ(cardRank(g, g.deck.discardTop), kNoRank);
    g.deck.deckArray[g.deck.deckSize] = 1341;
    EXPECT_EQ(cardRank(g, g.deck.deckSize), 13);
    EXPECT_EQ(cardSuit(g, g.deck.deckSize), 4);
    EXPECT_EQ(cardCopy(g, g.deck.deckSize), 1);
}

// Each pack brings 52 cards, plus 2 jokers when the second argument is 1: 3 * (52 + 2) = 162.
TEST(Deck, SizeFollowsPacksAndJokers) {
    EXPECT_EQ(deckSizeFor(2, 1), 108);
    EXPECT_EQ(deckSizeFor(2, 0), 104);
    EXPECT_EQ(deckSizeFor(3, 1), 162);
}

TEST(HandPoints, RedThreeCountsHundred) {
    GameState g = testing::makeGame();
    testing::giveHand(g, 1, {331, 1750, 1716, 110, 1341, 510, 310});
    EXPECT_EQ(handPoints(g, 1), 100 + 50 + 20 + 20 + 10 + 5 + 5);
    // Slots count from 1 to the capacity; a slot on either side of that range scores 0.
    EXPECT_EQ(handCardPoints(g, 1, 0), 0);
    EXPECT_EQ(handCardPoints(g, 1, g.hands.handCapacity + 1), 0);
}

}  // namespace
}  // namespace ridavez
