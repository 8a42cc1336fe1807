// The Expert's choice of what to lay after the draw, on tables made up for it.

#include <gtest/gtest.h>

#include "engine/expert_lay_choice.h"
#include "model/hands.h"
#include "model/table_state.h"
#include "random_table.h"
#include "test_game.h"

namespace ridavez {
namespace {

constexpr int kSeat = 1;
constexpr int kBudgetMs = 5;

// Seat 1 on turn with five cards after its draw, its partnership holding six kings on the
// table: one king in the hand, and nothing else that melds. The other side holds a ridavez
// and two cards a seat: it may go out before seat 1 plays again.
GameState kingShortOfARidavez() {
    testing::RandomTableOptions options;
    options.seed = 7;
    options.melds = 0;
    options.player = kSeat;
    options.handCards = 5;
    GameState g = testing::makeRandomTable(options);
    const int team = teamOf(kSeat);
    testing::addMeld(g, team,
                     {makeCode(kKingRank, kSpades, 0), makeCode(kKingRank, kClubs, 0),
                      makeCode(kKingRank, kDiamonds, 0), makeCode(kKingRank, kHearts, 0),
                      makeCode(kKingRank, kSpades, 1), makeCode(kKingRank, kClubs, 1)});
    testing::giveHand(
        g, kSeat,
        {makeCode(4, kSpades, 0), makeCode(kKingRank, kDiamonds, 1), makeCode(7, kClubs, 0),
         makeCode(9, kDiamonds, 0), makeCode(11, kHearts, 0)});
    testing::addMeld(g, 1 - team,
                     {makeCode(12, kSpades, 0), makeCode(12, kClubs, 0), makeCode(12, kDiamonds, 0),
                      makeCode(12, kHearts, 0), makeCode(12, kSpades, 1), makeCode(12, kClubs, 1),
                      makeCode(12, kDiamonds, 1)});
    for (int seat = 2; seat <= g.playerCount; seat += 2)
        testing::giveHand(g, seat, {makeCode(5, kHearts, 0), makeCode(6, kHearts, 0)});
    g.teams.firstMeldTarget[static_cast<size_t>(team)] = 50;
    g.expert.budgetMs = kBudgetMs;
    return g;
}

TEST(ExpertMelds, LaysOffTheCardThatMakesARidavezWhenThePlanIsEmpty) {
    GameState g = kingShortOfARidavez();
    EXPECT_EQ(expertLayPlan(g, kSeat, "", 0), ";02");
}

TEST(ExpertMelds, NeverLaysOffTheCardKeptToThrow) {
    GameState g = kingShortOfARidavez();
    EXPECT_EQ(expertLayPlan(g, kSeat, "", 2), "");
}

// Seat 1 holds three eights and nothing else that melds; its partnership has melded kings.
// The pile is big and frozen by a wild card, and the seat before it is known to hold an eight
// from the pile: kept in the hand, the eights are the natural pair that takes the pile when
// that eight is thrown, which laid as a meld they no longer are.
GameState eightsForAFrozenPile() {
    testing::RandomTableOptions options;
    options.seed = 1;
    options.melds = 0;
    options.player = kSeat;
    options.handCards = 7;
    options.pileCards = 16;
    options.recordedRounds = 0;
    GameState g = testing::makeRandomTable(options);
    const int team = teamOf(kSeat);
    testing::addMeld(g, team,
                     {makeCode(kKingRank, kSpades, 0), makeCode(kKingRank, kClubs, 0),
                      makeCode(kKingRank, kDiamonds, 0)});
    testing::giveHand(g, kSeat,
                      {makeCode(8, kSpades, 0), makeCode(8, kClubs, 0), makeCode(8, kDiamonds, 0),
                       makeCode(4, kHearts, 0), makeCode(6, kDiamonds, 0), makeCode(9, kClubs, 0),
                       makeCode(11, kSpades, 0)});
    const int before = g.playerCount;
    testing::giveHand(g, before, {makeCode(8, kHearts, 0), makeCode(12, kSpades, 0)});
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        for (int cell = 1; cell <= g.hands.knownCards.rows(); ++cell)
            g.hands.knownCards(cell, seat) = 0;
    }
    noteKnownCard(g, before, 8, kHearts, kNoteAdd);
    noteKnownCard(g, before, 12, kSpades, kNoteAdd);
    g.deck.deckArray[static_cast<size_t>(g.deck.deckSize)] =
        makeCode(kWildRank, kSpades, kWildUnitsOffset);
    for (int side = 0; side < kTeamCount; ++side)
        g.teams.firstMeldTarget[static_cast<size_t>(side)] = 50;
    g.expert.budgetMs = kBudgetMs;
    return g;
}

TEST(ExpertMelds, HoldsBackTheMeldThatKeepsThePairForAFrozenPile) {
    GameState g = eightsForAFrozenPile();
    EXPECT_EQ(expertLayPlan(g, kSeat, ",010203", 0), "");
}

TEST(ExpertMelds, TheSameSeedGivesTheSameChoice) {
    for (const std::uint64_t seed : {3U, 11U, 19U, 27U}) {
        testing::RandomTableOptions options;
        options.seed = seed;
        options.player = kSeat;
        options.handCards = 9;
        GameState g = testing::makeRandomTable(options);
        g.teams.teamHasMelded[static_cast<size_t>(teamOf(kSeat))] = 1;
        g.expert.budgetMs = kBudgetMs;
        GameState again = g;
        EXPECT_EQ(expertChosenPlan(g, kSeat), expertChosenPlan(again, kSeat)) << seed;
        EXPECT_EQ(expertLayPlan(g, kSeat, "", 0), expertLayPlan(again, kSeat, "", 0)) << seed;
    }
}

}  // namespace
}  // namespace ridavez
