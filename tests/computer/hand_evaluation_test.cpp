/*
 * Checks the small card and meld measures on tables built by hand: where a wild or highest card
 * lies, what a card is worth, which meld should take a card, and which natural can come back from
 * a meld to be discarded. Cards are placed by slot and melds created in order, so the expected
 * slot and meld numbers can be read off the set-up; both count from 1, and 0 means none. The
 * placing of wild cards runs as a parameterised suite with one named case per rule. The last test
 * holds the quick meld reader against parseMeld on random and hand-written records.
 */
#include "computer/hand_evaluation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer/meld_facts.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "planner_tables.h"
#include "random_table.h"
#include "test_game.h"

namespace ridavez {
namespace {

using namespace testing;

constexpr int kPlayer = 1;
constexpr int kTeam = 0;
constexpr int kOtherTeam = 1;

TEST(NthWildSlot, CountsJokersOrDeucesFirst) {
    GameState g = makeGame();
    giveHand(g, kPlayer,
             {kFourSpades, kDeuceSpades, kFiveSpades, kSevenHearts, kEightSpades, kQueenSpades,
              kKingSpades, kAceSpades, kJoker, kDeuceClubs, kJoker1});
    struct Case {
        int n;
        int jokersFirst;
        int slot;
    };
    // Wild cards lie in slots 2 and 10 (deuces) and 9 and 11 (jokers). Jokers first counts 9, 11,
    // 2, 10; deuces first counts 2, 10, 9, 11. A number of 0 or beyond the four wild cards gives
    // slot 0.
    const Case cases[] = {
        {1, kTrue, 9},  {2, kTrue, 11},  {3, kTrue, 2},  {4, kTrue, 10},  {5, kTrue, 0},
        {1, kFalse, 2}, {2, kFalse, 10}, {3, kFalse, 9}, {4, kFalse, 11}, {0, kTrue, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nthWildSlot(g, kPlayer, c.n, c.jokersFirst), c.slot)
            << "n " << c.n << " jokersFirst " << c.jokersFirst;
    }
}

TEST(HighestCardSlot, AceOutranksKingAndWildCardsComeLast) {
    struct Case {
        std::vector<CardCode> hand;
        int allowWild;
        int slot;
    };
    // The ace in slot 5 beats the king in slot 3. A wild card is chosen just when the hand has no
    // natural, and with allowWild 0 such a hand gives 0, like an empty one.
    const std::vector<Case> cases = {
        {{kFourSpades, kFiveSpades, kKingSpades, kSevenHearts, kAceSpades}, 1, 5},
        {{kKingSpades, kJoker, kKingClubs}, 1, 1},  // the first slot wins a tie
        {{kJoker, kDeuceSpades}, 1, 2},             // deuces before jokers
        {{kJoker, kDeuceSpades}, 0, 0},
        {{}, 1, 0},
    };
    for (const Case& c : cases) {
        GameState g = makeGame();
        // Empties the hand first, so that the cards set below are the whole hand and keep the
        // slots of the case.
        giveHand(g, kPlayer, {});
        for (size_t i = 0; i < c.hand.size(); ++i)
            setHandCard(g, kPlayer, static_cast<int>(i) + 1, c.hand[i]);
        EXPECT_EQ(highestCardSlot(g, kPlayer, c.allowWild), c.slot);
    }
}

TEST(CardPointsAsRank, ValuesTheSlotsSuitWithAnotherRank) {
    GameState g = makeGame();
    giveHand(g, kPlayer, {kSevenHearts, kRedThree, kJoker});
    // The rank comes from the call and the suit from the slot. The seven of hearts therefore
    // counts 10 as a king and 20 as an ace, and slot 2 gives 100 as a three because its suit is
    // red.
    EXPECT_EQ(cardPointsAsRank(g, kKingRank, kPlayer, 1), 10);
    EXPECT_EQ(cardPointsAsRank(g, kAceRank, kPlayer, 1), 20);
    EXPECT_EQ(cardPointsAsRank(g, 5, kPlayer, 1), 5);
    EXPECT_EQ(cardPointsAsRank(g, kThreeRank, kPlayer, 2), 100);
    EXPECT_EQ(cardPointsAsRank(g, kWildRank, kPlayer, 3), 50);
    // A slot whose card went to a meld is valued by the trace it keeps.
    leaveTrace(g, kPlayer, 1);
    EXPECT_EQ(cardPointsAsRank(g, kKingRank, kPlayer, 1), 10);
    // Slot 0 is no hand slot, and asking for it gives 0 points.
    EXPECT_EQ(cardPointsAsRank(g, kKingRank, kPlayer, 0), 0);
}

TEST(PileHoldsWildOrRedThree, LooksThroughTheWholePile) {
    struct Case {
        std::vector<CardCode> pile;  // upcard first
        int expected;
    };
    // One wild card at the very bottom is enough, and so is a red three on top; a black three does
    // not count.
    const std::vector<Case> cases = {
        {{kFiveSpades, kKingSpades, kBlackThree}, kFalse},
        {{kFiveSpades, kKingSpades, kDeuceSpades}, kTrue},
        {{kRedThree, kKingSpades}, kTrue},
        {{}, kFalse},
    };
    for (const Case& c : cases) {
        GameState g = makeGame();
        // The pile occupies the end of the deck array with the upcard at discardTop: three cards
        // start at deckSize - 2. An empty pile starts at deckSize + 1, past the last card.
        g.deck.discardTop = g.deck.deckSize - static_cast<int>(c.pile.size()) + 1;
        for (size_t i = 0; i < c.pile.size(); ++i)
            g.deck.deckArray[g.deck.discardTop + static_cast<int>(i)] = c.pile[i];
        EXPECT_EQ(pileHoldsWildOrRedThree(g), c.expected);
    }
}

// --- findMeldForCard -------------------------------------------------------------------

struct WildCase {
    std::string name{};
    std::vector<std::vector<CardCode>> melds{};  // team 0 unless listed in otherTeam
    std::vector<CardCode> hand{};                // the wild card is in slot 1
    // Number of the meld the wild card should join, or 0 for none. Melds are numbered from 1 in
    // the order listed.
    int expected = 0;
    bool exactSeven = false;
    bool refused = false;
    std::vector<int> otherTeam{};  // 1-based meld numbers owned by team 1
};

class WildPlacement : public ::testing::TestWithParam<WildCase> {};

TEST_P(WildPlacement, PicksTheMeldOfTheRules) {
    const WildCase& c = GetParam();
    GameState g = makeGame();
    g.settings.exactSevenRidavez = c.exactSeven ? kTrue : kFalse;
    // Seat 3 stands for the member of the team who was refused; 0 means nobody was.
    g.teams.refusedPlayer[kTeam] = c.refused ? 3 : 0;
    for (size_t i = 0; i < c.melds.size(); ++i) {
        bool other = false;
        // The team is written into each entry of a meld, so ownership has to be known before the
        // text is built.
        for (const int m : c.otherTeam)
            other = other || m == static_cast<int>(i) + 1;
        std::string entries;
        for (const CardCode code : c.melds[i])
            entries += meldEntryText(code, other ? kOtherTeam : kTeam);
        normaliseMeld(g, createMeld(g, 0, entries));
    }
    giveHand(g, kPlayer, {});
    for (size_t i = 0; i < c.hand.size(); ++i)
        setHandCard(g, kPlayer, static_cast<int>(i) + 1, c.hand[i]);
    EXPECT_EQ(findMeldForCard(g, kPlayer, 1, kTeam), c.expected);
}

const std::vector<CardCode> kThreeFives = {kFiveSpades, kFiveClubs, kFiveDiamonds};
const std::vector<CardCode> kFourFives = {kFiveSpades, kFiveClubs, kFiveDiamonds, kFiveHearts};
const std::vector<CardCode> kSixEights = {kEightSpades, kEightClubs,   kEightDiamonds,
                                          kEightHearts, kEightSpades1, kEightClubs1};
const std::vector<CardCode> kFiveQueens = {kQueenSpades, kQueenClubs, kQueenDiamonds, kQueenHearts,
                                           kQueenSpades1};
const std::vector<CardCode> kSevenQueens = {kQueenSpades,   kQueenClubs,   kQueenDiamonds,
                                            kQueenHearts,   kQueenSpades1, kQueenClubs1,
                                            kQueenDiamonds1};
// Five cards with three naturals: a larger meld than the four fives but with fewer naturals, which
// is what the two refusal cases turn on.
const std::vector<CardCode> kThreeQueensTwoWild = {kQueenSpades, kQueenClubs, kQueenDiamonds,
                                                   kDeuceClubs, kDeuceHearts};
const std::vector<CardCode> kFourKingsThreeWild = {
    kKingSpades, kKingClubs, kKingDiamonds, kKingHearts, kDeuceClubs, kDeuceHearts, kJoker1};

// The cases spell out an order of preference. A meld of six comes first, since the wild card makes
// it seven; then one that naturals in the hand bring to six, as five queens and a queen; then the
// largest below six, the earlier on a tie. After a refusal four natural fives beat five cards with
// three naturals. Melds of seven or more come into play when nothing smaller is there, mixed
// before natural, and not at all under the exact-seven rule. A meld with three wild cards takes no
// more.
INSTANTIATE_TEST_SUITE_P(
    FindMeldForCard, WildPlacement,
    ::testing::Values(
        WildCase{.name = "SixCardMeldFirst",
                 .melds = {kFiveQueens, kSixEights},
                 .hand = {kJoker},
                 .expected = 2},
        WildCase{.name = "HandNaturalsMakeSix",
                 .melds = {kThreeFives, kFiveQueens},
                 .hand = {kJoker, kQueenHearts},
                 .expected = 2},
        WildCase{.name = "LargestBelowSix",
                 .melds = {kThreeFives, kFiveQueens},
                 .hand = {kJoker},
                 .expected = 2},
        WildCase{.name = "EarlierOnTies",
                 .melds = {kFourFives, {kKingSpades, kKingClubs, kKingDiamonds, kKingHearts}},
                 .hand = {kJoker},
                 .expected = 1},
        WildCase{.name = "RefusedPrefersFourNaturals",
                 .melds = {kThreeQueensTwoWild, kFourFives},
                 .hand = {kJoker},
                 .expected = 2,
                 .refused = true},
        WildCase{.name = "NotRefusedTakesLargest",
                 .melds = {kThreeQueensTwoWild, kFourFives},
                 .hand = {kJoker},
                 .expected = 1},
        WildCase{.name = "LargeMixedBeforeLargeNatural",
                 .melds = {kSevenQueens,
                           {kKingSpades, kKingClubs, kKingDiamonds, kKingHearts, kKingSpades,
                            kKingClubs, kJoker1}},
                 .hand = {kJoker},
                 .expected = 2},
        WildCase{.name = "LargeNatural", .melds = {kSevenQueens}, .hand = {kJoker}, .expected = 1},
        WildCase{.name = "ExactSevenSkipsSeven",
                 .melds = {kSevenQueens},
                 .hand = {kJoker},
                 .expected = 0,
                 .exactSeven = true},
        WildCase{.name = "ThreeWildsTakeNoMore",
                 .melds = {kFourKingsThreeWild},
                 .hand = {kJoker},
                 .expected = 0},
        WildCase{.name = "OtherTeamIgnored",
                 .melds = {kSixEights, kThreeFives},
                 .hand = {kJoker},
                 .expected = 2,
                 .otherTeam = {1}},
        WildCase{.name = "NoMelds", .melds = {}, .hand = {kJoker}, .expected = 0}),
    [](const ::testing::TestParamInfo<WildCase>& info) { return info.param.name; });

TEST(FindMeldForCard, NaturalCardJoinsFirstMeldOfItsRankThatMayGrow) {
    GameState g = makeGame();
    giveHand(g, kPlayer, {kQueenHearts, kKingSpades});
    // Meld 1 belongs to the other team, so for kTeam the queen must pass over it to meld 3, though
    // its rank matches.
    addMeld(g, kOtherTeam, {kQueenSpades, kQueenClubs, kQueenDiamonds});
    addMeld(g, kTeam, {kFiveSpades, kFiveClubs, kFiveDiamonds});
    const int queens = addMeldOf(g, kTeam, kSevenQueens);
    EXPECT_EQ(findMeldForCard(g, kPlayer, 1, kTeam), queens);
    EXPECT_EQ(findMeldForCard(g, kPlayer, 1, kOtherTeam), 1);
    EXPECT_EQ(findMeldForCard(g, kPlayer, 2, kTeam), 0);
    EXPECT_EQ(findMeldForCard(g, kPlayer, 3, kTeam), 0);  // empty slot
    // Seven queens are complete under this rule and take no eighth, so the same call now finds
    // nothing.
    g.settings.exactSevenRidavez = kTrue;
    EXPECT_EQ(findMeldForCard(g, kPlayer, 1, kTeam), 0);
}

TEST(FindMeldForCard, ExactSevenCountsHandNaturalsOnlyTowardTheFirstMeld) {
    GameState g = makeGame();
    g.settings.exactSevenRidavez = kTrue;
    giveHand(g, kPlayer, {kJoker, kQueenHearts});
    // Five queens are meld 1 and six eights meld 2, so the answer shows whether the queen in hand
    // was counted.
    addMeldOf(g, kTeam, kFiveQueens);
    addMeldOf(g, kTeam, kSixEights);
    // The queen in hand would make the queens six, but it does not count while the
    // partnership is far from its first meld.
    g.teams.firstMeldTarget[kTeam] = 500;
    EXPECT_EQ(findMeldForCard(g, kPlayer, 1, kTeam), 2);
    // Now the queen counts: 5 + 1 = 6 ties with the eights, and the earlier meld wins.
    g.teams.firstMeldTarget[kTeam] = 50;
    EXPECT_EQ(findMeldForCard(g, kPlayer, 1, kTeam), 1);
}

TEST(ReclaimForDiscard, TakesTheCheapestNaturalBackIntoTheFirstEmptySlot) {
    GameState g = makeGame();
    giveHand(g, kPlayer, {kKingHearts, kJoker});
    // Empties slot 1 while keeping the trace of the king, which makes it the first place a
    // returned card can go.
    leaveTrace(g, kPlayer, 1);
    // The kings stand at three cards and are dearer at 10 points each. The fives have four cards
    // with the joker and can give one up at 5 points. The last meld holds a four but belongs to
    // the other team.
    addMeld(g, kTeam, {kKingSpades, kKingClubs, kKingDiamonds});
    const int fives = addMeld(g, kTeam, {kFiveSpades, kFiveClubs, kFiveDiamonds, kJoker1});
    addMeld(g, kOtherTeam, {kEightSpades, kEightClubs, kEightDiamonds, kFourSpades});
    ReclaimedCard moved;
    EXPECT_EQ(reclaimForDiscard(g, kPlayer, &moved), fives);
    EXPECT_EQ(moved.code, kFiveDiamonds);
    EXPECT_EQ(moved.slot, 1);
    // Here the meld that gave the card is also the one returned; the next test separates the two.
    EXPECT_EQ(moved.fromMeld, fives);
    EXPECT_EQ(handCode(g, kPlayer, 1), kFiveDiamonds);
    EXPECT_EQ(g.meldRecords[fives].find(code4(kFiveDiamonds)), std::string::npos);
    EXPECT_EQ(parseMeld(g, fives).cardCount, 3);
}

TEST(ReclaimForDiscard, FullOfWildCardsSendsTheWildElsewhere) {
    GameState g = makeGame();
    giveHand(g, kPlayer, {kJoker});
    const int kings = addMeldOf(g, kTeam, kFourKingsThreeWild);
    const int fives = addMeld(g, kTeam, {kFiveSpades, kFiveClubs});
    ASSERT_EQ(wildCount(g, kings), 3);
    // The result is the meld the wild card should go to, not the one that gave the card. Taking a
    // king leaves three wild cards on the kings, so the joker still cannot go there and is sent to
    // the fives.
    EXPECT_EQ(reclaimForDiscard(g, kPlayer), fives);
    // The joker keeps slot 1, so the king lands in slot 2.
    EXPECT_EQ(handCode(g, kPlayer, 2), kKingHearts);
}

TEST(ReclaimForDiscard, NothingToTakeChangesNothing) {
    GameState g = makeGame();
    giveHand(g, kPlayer, {kJoker});
    // Two fives and a joker make three cards, and taking one would leave two, so nothing is moved
    // and the result is 0.
    addMeld(g, kTeam, {kFiveSpades, kFiveClubs, kJoker1});
    const GameState before = g;
    EXPECT_EQ(reclaimForDiscard(g, kPlayer), 0);
    EXPECT_TRUE(g.hands == before.hands);
    EXPECT_EQ(g.meldRecords, before.meldRecords);
}

// --- The quick meld reader agrees with parseMeld ----------------------------------------

TEST(MeldFacts, AgreesWithParseMeld) {
    std::vector<GameState> tables;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        testing::RandomTableOptions options;
        options.seed = seed;
        options.melds = 8;
        tables.push_back(testing::makeRandomTable(options));
    }
    // Records written by hand, for shapes the random tables may not give, among them one without
    // entries.
    GameState odd = makeGame();
    for (const std::string& record :
         {std::string("#1111"), std::string(",1310;0#5"), std::string(",1750;0,1760;1#"),
          std::string(",1310;0,1210;0,1220;0#"), std::string(",0310;0,0320;0,0310;0#"),
          std::string(",1359;0*1750,1310;0,1320;0#40")}) {
        // createMeld provides the number; the text is then stored directly, without normaliseMeld,
        // so both readers see it as written.
        odd.meldRecords[createMeld(odd, 0)] = record;
    }
    tables.push_back(odd);
    // A copy of the first random table under the exact-seven rule, since kindOf is given the table
    // and not the facts alone.
    GameState exact = tables.front();
    exact.settings.exactSevenRidavez = kTrue;
    tables.push_back(exact);
    for (const GameState& g : tables) {
        for (int meld = 1; meld <= g.meldCount; ++meld) {
            const MeldInfo info = parseMeld(g, meld);
            // The facts come from the record text alone, while parseMeld goes through the table.
            // Both must agree, or a decision would depend on which reader it used.
            const MeldFacts facts = meldFactsOf(g.meldRecords[meld]);
            EXPECT_EQ(kindOf(g, facts), info.kind) << g.meldRecords[meld];
            EXPECT_EQ(facts.cards, info.cardCount) << g.meldRecords[meld];
            EXPECT_EQ(facts.wilds, wildCount(g, meld)) << g.meldRecords[meld];
            EXPECT_EQ(facts.naturalRank, naturalRankOf(g.meldRecords[meld]));
        }
    }
}

}  // namespace
}  // namespace ridavez
