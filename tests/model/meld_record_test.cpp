/*
 * Covers the text form in which melds are stored and the rules computed from it. A record is a run
 * of entries, each a comma, a four-digit card code, a semicolon and a team digit, closed by # and
 * the left position on the table. A wild card among naturals is written as a substitute code, then
 * * and its own code, so sorting puts it in place while its identity survives. Legality, points
 * and ridavez status are all derived by parsing these records, so a change to the format reaches
 * every test here.
 */
#include <gtest/gtest.h>

#include "model/hands.h"
#include "model/meld_record.h"
#include "test_game.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::makeGame;

// The substitute code takes the rank of the naturals, the suit digit of the wild card and a final
// 9. Among fives, 1750 becomes 0559, which sorts above 0541 in the descending order; among kings,
// 1760 becomes 1369.
TEST(MeldText, NormalisedRecords) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        // Three fives and a joker: the joker first, in substitute form.
        {",0531;1,1750;1,0511;1,0541;1#2310", ",0559;1*1750,0541;1,0531;1,0511;1#2310"},
        // No wild card: left as it is.
        {",0531;1#2310", ",0531;1#2310"},
        // No natural card: plain form, sorted.
        {",1725;1,1751;1,1761;1,1760;1#2310", ",1761;1,1760;1,1751;1,1725;1#2310"},
        // Substitute entries are re-sorted by their own codes.
        {",0559;0*1750,0541;0,0531;0,0511;0,1761;0#",
         ",0569;0*1761,0559;0*1750,0541;0,0531;0,0511;0#"},
        // A joker of the second kind keeps its own suit digit in the substitute.
        {",1341;0,1760;0,1331;0#15", ",1369;0*1760,1341;0,1331;0#15"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalisedRecord(c.in), c.out) << c.in;
}

// Cards are matched by their own code, so removing 1750 takes out the whole 0559;1*1750 entry. A
// code that is not present leaves the record unchanged, and removing the last card yields an empty
// string, with the position gone too.
TEST(MeldText, RemovingCards) {
    const std::string meld = ",0559;1*1750,0541;1,0531;1,0511;1#2310";
    EXPECT_EQ(recordWithout(meld, 541), ",0559;1*1750,0531;1,0511;1#2310");
    EXPECT_EQ(recordWithout(meld, 1750), ",0541;1,0531;1,0511;1#2310");
    EXPECT_EQ(recordWithout(meld, 999), meld);
    EXPECT_EQ(recordWithout(",0531;1#2310", 531), "");
}

TEST(MeldText, CountsAndEntries) {
    const std::string meld = ",1761;0,0559;0*1750,0541;0#120";
    // Both spellings of a wild card count: the plain 1761 and the substitute 0559*1750.
    EXPECT_EQ(wildCountOf(meld), 2);
    EXPECT_EQ(meldLeftPosition(meld), 120);
    // A record with nothing after # has position 0.
    EXPECT_EQ(meldLeftPosition(",0541;0#"), 0);
    const auto entries = meldEntries(meld);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].ownCode(), 1750);
    EXPECT_TRUE(entries[1].isWildCard());
    EXPECT_FALSE(entries[2].isWildCard());
    // Splitting and composing must be exact inverses, or each rewrite of a meld would alter its
    // record.
    EXPECT_EQ(composeMeldRecord(entries, 120), meld);
    EXPECT_TRUE(meldBelongsTo(meld, 0));
    EXPECT_FALSE(meldBelongsTo(meld, 1));
}

// Relaxed checking lifts the minimum length and the limit on wild cards, but still wants two
// naturals of one rank: 510 with 1750 and 1716 fails even then. A meld longer than seven is
// refused only when exactSevenRidavez is set to -1.
TEST(MeldLegality, Rules) {
    struct Case {
        std::initializer_list<CardCode> cards;
        bool relaxed;
        int exactSeven;
        int valid;
    } cases[] = {
        {{510, 521, 1750}, false, 0, 1},                           // two fives and a joker
        {{510, 1750, 1716}, true, 0, 0},                           // one natural only
        {{510, 521, 531, 1750, 1751, 1760, 1761}, false, 0, 0},    // four wild cards
        {{510, 521, 531, 1750, 1751, 1760, 1761}, true, 0, 1},     // ... relaxed
        {{510, 521}, false, 0, 0},                                 // too short
        {{510, 521}, true, 0, 1},                                  // ... relaxed
        {{510, 621, 531}, false, 0, 0},                            // mixed ranks
        {{510, 511, 520, 521, 530, 531, 540, 541}, false, 0, 1},   // eight naturals
        {{510, 511, 520, 521, 530, 531, 540, 541}, false, -1, 0},  // ... exact seven
        {{1750, 1751, 1760}, true, 0, 0},                          // wild cards alone
    };
    for (const Case& c : cases) {
        GameState g = makeGame();
        g.settings.exactSevenRidavez = c.exactSeven;
        const int meld = addMeld(g, 0, c.cards);
        EXPECT_EQ(meldIsValid(g, meld, c.relaxed), c.valid) << g.meldRecords[meld];
    }
}

// The verdict on black threes depends on the current player's hand, not only on the meld: with two
// cards left it is refused, with one left it is accepted. The optional last argument receives the
// meld's rank.
TEST(MeldLegality, ThreesOnlyWhenGoingOut) {
    GameState g = makeGame();
    const int meld = addMeld(g, 1, {310, 311, 320});
    giveHand(g, g.currentPlayer, {510, 520});
    EXPECT_EQ(meldIsValid(g, meld, false), 0);
    giveHand(g, g.currentPlayer, {510});
    int rank = 0;
    EXPECT_EQ(meldIsValid(g, meld, false, &rank), 1);
    EXPECT_EQ(rank, 3);
}

TEST(MeldParse, EmptyRecordGivesZeros) {
    GameState g = makeGame();
    const int meld = createMeld(g, 0);
    // A blank record must parse to all zeros, the same as a default MeldInfo, without failing on
    // the missing #.
    g.meldRecords[meld] = "  ";
    EXPECT_EQ(parseMeld(g, meld), MeldInfo{});
}

TEST(MeldParse, KindsRanksAndPositions) {
    GameState g = makeGame();
    const int fives = addMeld(g, 1, {531, 1750, 511, 541}, 2310);
    const MeldInfo info = parseMeld(g, fives);
    EXPECT_EQ(info.cardCount, 4);
    EXPECT_EQ(info.leftPosition, 2310);
    EXPECT_EQ(info.kind, 1);
    EXPECT_EQ(info.meldRank, 5);
    EXPECT_EQ(info.meldRank2, 5);
    // The suit is 5, not the 3 of the 531 handed in first, because the joker's substitute 0559
    // leads the record.
    EXPECT_EQ(info.firstSuit, 5);
    const int single = addMeld(g, 1, {531}, 100);
    // A lone natural gets the same kind as a row of wild cards, so this value alone does not prove
    // that a meld holds no natural card.
    EXPECT_EQ(parseMeld(g, single).kind, kMeldKindNoNaturals);
    const int wilds = addMeld(g, 0, {1761, 1760, 1751}, 200);
    EXPECT_EQ(parseMeld(g, wilds).kind, kMeldKindNoNaturals);
}

TEST(MeldPoints, TeamDigitsAndWildCards) {
    GameState g = makeGame();
    const int fives = addMeld(g, 1, {531, 1750, 511, 541});
    addMeld(g, 1, {1341, 1340, 1716});
    addMeld(g, 0, {1010, 1011, 1020});
    // The record stores team digit 1 while the scoring functions take team number 2, one higher.
    // The joker gives 50 and the three fives 5 each, 65 in all; the kings with a wild deuce add 10
    // + 10 + 20 = 40.
    EXPECT_EQ(meldPointsForTeam(g, fives, 2), 50 + 15);
    EXPECT_EQ(meldPointsForTeam(g, fives, 1), 0);
    EXPECT_EQ(teamMeldPoints(g, 2), 65 + 40);
    EXPECT_EQ(teamMeldPoints(g, 1), 30);
    EXPECT_EQ(findMeldOf(g, 0), 3);
    // Seat 4 plays for team digit 1, whose melds total 105. Meeting the target exactly is enough;
    // one point more is not reached.
    g.teams.firstMeldTarget[1] = 105;
    EXPECT_TRUE(firstMeldReached(g, 4));
    g.teams.firstMeldTarget[1] = 106;
    EXPECT_FALSE(firstMeldReached(g, 4));
}

// The status is 0 with no meld, 1 with melds but no ridavez, and 20 plus the number of ridavez
// otherwise, as 21 and 22 show. Length alone does not decide: eight cards of which four are wild
// stay at 1. The result is also stored in teamMeldStatus, indexed from 0.
TEST(RidavezStatus, NeedsSevenCardsWithMoreThanThreeNaturals) {
    struct Case {
        std::initializer_list<CardCode> cards;
        int status;
    } cases[] = {
        {{510, 511, 520, 521, 1750, 1751, 1760, 1761}, 1},  // 8 cards, 4 wild
        {{510, 511, 520, 521, 530, 1751, 1760}, 21},        // mixed ridavez
        {{510, 511, 520, 521, 530, 531, 540}, 21},          // natural ridavez
    };
    for (const Case& c : cases) {
        GameState g = makeGame();
        addMeld(g, 0, c.cards);
        EXPECT_EQ(teamRidavezStatus(g, 1), c.status);
        EXPECT_EQ(g.teams.teamMeldStatus[0], c.status);
    }
    GameState g = makeGame();
    EXPECT_EQ(teamRidavezStatus(g, 2), 0);
    addMeld(g, 1, {610, 611, 620, 621, 630, 631, 640});
    addMeld(g, 1, {910, 911, 920, 921, 930, 931, 940});
    // This three-card meld must not raise the count, so the status stays at 22 for the two sevens.
    addMeld(g, 1, {810, 811, 820});
    EXPECT_EQ(teamRidavezStatus(g, 2), 22);
    EXPECT_TRUE(isNaturalRidavez(g, 1));
    EXPECT_FALSE(isRidavez(g, 3));
}

TEST(MeldRemoval, LastCardDeletesRecordAndShiftsTheRest) {
    GameState g = makeGame(4);
    addMeld(g, 0, {510, 511, 520});
    const int human = addMeld(g, 1, {1341}, 900);
    addMeld(g, 0, {910, 911, 920}, 1500);
    // Deleting record 2 moves record 3 down into its place, so meld indices held from before the
    // call are stale afterwards. The team's melded flag falls back to 0 because this was its only
    // meld.
    EXPECT_TRUE(removeFromMeld(g, human, 1341));
    EXPECT_EQ(g.meldCount, 2);
    EXPECT_EQ(meldLeftPosition(g.meldRecords[2]), 1500);
    EXPECT_EQ(g.teams.teamHasMelded[1], 0);
    EXPECT_EQ(g.teams.teamHasMelded[0], 1);
    // The result tells whether the record itself went: meld 1 has 511 and 520 besides 510, so the
    // count stays at 2.
    EXPECT_FALSE(removeFromMeld(g, 1, 510));
    EXPECT_EQ(g.meldCount, 2);
}

TEST(MeldAppend, InsertsBeforeThePosition) {
    GameState g = makeGame(4);
    giveHand(g, 1, {1750, 541});
    const int meld = createMeld(g, 2310);
    EXPECT_EQ(g.meldRecords[meld], "#2310");
    // Slot 2 is appended before slot 1, and the cards keep that order, each inserted just ahead of
    // #. Appending does not sort or substitute; the joker only becomes 0559*1750 once
    // normaliseMeld runs.
    appendToMeld(g, meld, 1, 2);
    appendToMeld(g, meld, 1, 1);
    EXPECT_EQ(g.meldRecords[meld], ",0541;0,1750;0#2310");
    normaliseMeld(g, meld);
    EXPECT_EQ(g.meldRecords[meld], ",0559;0*1750,0541;0#2310");
}

}  // namespace
}  // namespace ridavez
