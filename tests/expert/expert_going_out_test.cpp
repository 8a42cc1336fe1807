// The Expert on going out, on tables made up for it: it goes out when going out wins the
// game, plays on when the partnership is far behind with a long stockpile and the partner
// holds a rich pile it took, answers a partner's question the same way, and decides the
// same for the same seed.

#include <gtest/gtest.h>

#include <vector>

#include "expert/expert_going_out.h"
#include "model/cards.h"
#include "model/hands.h"
#include "model/table_state.h"
#include "test_game.h"

namespace ridavez::expert {
namespace {

using ridavez::testing::addMeld;
using ridavez::testing::giveHand;
using ridavez::testing::makeGame;

constexpr int kSeat = 1;
constexpr int kPartner = 3;
constexpr int kBudgetMs = 5;
constexpr int kTeam = 0;

constexpr CardCode card(int rank, int suit = kSpades, int copy = 0) {
    return makeCode(rank, suit, copy);
}

std::vector<CardCode> naturals(int rank, int count) {
    std::vector<CardCode> cards;
    for (int k = 0; k < count; ++k)
        cards.push_back(card(rank, kSpades + k % 4, k / 4));
    return cards;
}

// Cards of the low ranks, different for every seat, none of them the table's.
void giveUnseen(GameState& g, int seat, int cards) {
    constexpr int kRanks[] = {4, 6, 7, 8, 9, 10, 1, 5, 6, 7, 8, 9, 10, 4};
    for (int slot = 1; slot <= cards; ++slot)
        setHandCard(g, seat, slot, card(kRanks[(slot - 1) % 14], seat, slot > 7 ? 1 : 0));
}

// Seat 1 on turn, after its draw, holding two queens and a five: laying the queens on its
// partnership's meld of queens and throwing the five goes out; its partnership holds a
// natural ridavez of kings. Every other seat holds `othersHold` cards.
GameState tableWithGoingOut(int ours, int theirs, int othersHold) {
    GameState g = makeGame(4, 11);
    g.currentPlayer = kSeat;
    g.expert.seats[kSeat] = true;
    g.expert.seats[kPartner] = true;
    g.expert.budgetMs = kBudgetMs;
    g.deck.stockCount = 40;
    for (const int team : {0, 1})
        g.teams.firstMeldTarget[static_cast<size_t>(team)] = 50;
    addMeld(g, kTeam, naturals(kKingRank, 7));
    addMeld(g, kTeam, {card(12, kSpades), card(12, kHearts), card(12, kClubs)});
    giveHand(g, kSeat, {card(12, kDiamonds), card(12, kDiamonds, 1), card(5, kHearts)});
    for (const int seat : {2, 3, 4})
        giveUnseen(g, seat, othersHold);
    g.meldTurns[static_cast<size_t>(kSeat)] = 2;
    g.scoreTable(1, 0) = ours;
    g.scoreTable(1, 1) = theirs;
    return g;
}

TurnPlan goingOut() {
    TurnPlan plan;
    plan.additions = {{12, 0}, {12, 0}};
    plan.discardKind = 5;
    return plan;
}

TurnPlan keepingACard() {
    TurnPlan plan;
    plan.additions = {{12, 0}};
    plan.discardKind = 5;
    return plan;
}

// Both partnerships close to the winning score, the opponents with a ridavez of jacks:
// going out now wins the game, playing on gives the opponents the turns to win it.
GameState tableWhereGoingOutWins() {
    GameState g = tableWithGoingOut(4700, 4750, 8);
    addMeld(g, 1, naturals(11, 7));
    addMeld(g, 1, naturals(10, 4));
    return g;
}

// Both partnerships far below the winning score and a long stockpile; the partner took a
// rich pile, so every seat knows it holds two queens, two jokers, five aces and a king:
// going out now would count them against the partnership, playing on lets it lay them.
GameState tableFarBehindWithARichPile() {
    GameState g = tableWithGoingOut(0, 0, 11);
    const std::vector<CardCode> taken = {
        card(12, kHearts, 1), card(12, kClubs, 1),  card(kWildRank, 5), card(kWildRank, 6),
        card(1, kSpades),     card(1, kHearts),     card(1, kClubs),    card(13, kHearts, 1),
        card(1, kDiamonds),   card(1, kDiamonds, 1)};
    for (size_t k = 0; k < taken.size(); ++k) {
        const int cell = static_cast<int>(k) + 1;
        setHandCard(g, kPartner, cell, taken[k]);
        g.hands.knownCards(cell, kPartner) = rankOf(taken[k]) * 10 + suitOf(taken[k]);
    }
    g.deck.stockCount = 60;
    return g;
}

TEST(ExpertGoingOut, GoesOutWhenGoingOutWinsTheGame) {
    GameState g = tableWhereGoingOutWins();
    EXPECT_TRUE(expertGoesOutNow(g, kSeat, goingOut(), keepingACard()));
}

TEST(ExpertGoingOut, PlaysOnFarBehindWithTheRichPileInThePartnersHand) {
    GameState g = tableFarBehindWithARichPile();
    EXPECT_FALSE(expertGoesOutNow(g, kSeat, goingOut(), keepingACard()));
}

TEST(ExpertGoingOut, PartnerAnswersByTheSameMeasure) {
    GameState wins = tableWhereGoingOutWins();
    EXPECT_TRUE(expertGrantsGoingOut(wins, kPartner, kSeat));
    GameState behind = tableFarBehindWithARichPile();
    EXPECT_FALSE(expertGrantsGoingOut(behind, kPartner, kSeat));
}

TEST(ExpertGoingOut, SameSeedSameDecisions) {
    for (const bool far : {false, true}) {
        GameState a = far ? tableFarBehindWithARichPile() : tableWhereGoingOutWins();
        GameState b = a;
        EXPECT_EQ(expertGoesOutNow(a, kSeat, goingOut(), keepingACard()),
                  expertGoesOutNow(b, kSeat, goingOut(), keepingACard()));
        EXPECT_EQ(expertGrantsGoingOut(a, kPartner, kSeat),
                  expertGrantsGoingOut(b, kPartner, kSeat));
        EXPECT_EQ(a.expert.decisions, b.expert.decisions);
    }
}

// Laying a plan on the lean table: the plan's cards leave the hand for the melds, a wild
// card goes onto the meld of its target rank, and the discard onto the pile.
TEST(ExpertGoingOut, LaysThePlanAsTheEngineWould) {
    LeanTable t;
    t.meldCount = 2;
    t.melds[0] = LeanMeld{kTeam, kKingRank, 6, 0, 60};
    t.melds[1] = LeanMeld{kTeam, 12, 3, 0, 30};
    LeanHand& hand = t.hands[kSeat];
    for (const int kind : {9, 9, 9, kJokerKind, kWildKind, 12, 5})
        hand.add(kind);
    TurnPlan plan;
    plan.melds = {{9, 3, 0, 1}};
    plan.additions = {{12, 0}, {kWildKind, kKingRank}};
    plan.discardKind = 5;
    layTurnPlan(t, kSeat, plan);
    EXPECT_EQ(hand.cards, 0);
    ASSERT_EQ(t.meldCount, 3);
    EXPECT_EQ(t.melds[0].cards(), 7);
    EXPECT_EQ(t.melds[1].cards(), 4);
    EXPECT_EQ(t.melds[2].wilds, 1);
    EXPECT_EQ(t.melds[2].points, 3 * kindPoints(9) + kJokerPoints);
    EXPECT_EQ(t.pileCount, 1);
    EXPECT_TRUE(t.laidThisTurn);
}

}  // namespace
}  // namespace ridavez::expert
