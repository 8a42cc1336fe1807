// The simulator's rule watch and its own scorer, on small tables: each check fires on the
// fault it is there for and stays quiet on play the rules allow.

#include <gtest/gtest.h>

#include <string>

#include "independent_scorer.h"
#include "model/headless_port.h"
#include "model/table_state.h"
#include "rule_watch.h"
#include "test_game.h"

namespace ridavez::sim {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::makeGame;

// The digits before the last two are the rank, here 4; the last two tell cards of the same rank
// apart.
constexpr CardCode kFour = 410;
// In a meld record the digit after a semicolon is the partnership that owns the card. Where a wild
// card stands in for another, its own code follows an asterisk, as in 0959;0*1750.
constexpr const char* kSevenKings = ",1310;0,1320;0,1330;0,1340;0,1311;0,1321;0,1331;0#100";

TEST(IndependentScorer, FollowsTheRulesOfAHand) {
    struct Case {
        const char* name;
        HandFacts facts;
        int team;
        int expected;
    };
    HandFacts concealed;
    concealed.playerCount = 4;
    concealed.player = 4;
    concealed.meldRecords = {",1310;0,1320;0,1340;0#100",
                             ",0710;1,0720;1,0730;1,0740;1,0711;1,0721;1,0731;1#200"};
    // Indexed by seat with entry 0 unused; seats 1 and 3 are partnership 0, seats 2 and 4
    // partnership 1. Seat 4 is empty because it went out. Partnership 1 thus loses 5 for the 510,
    // and partnership 0 loses 5 + 10 = 15 for the 410 and the 1210.
    concealed.hands = {{}, {410}, {510}, {1210}, {}};
    concealed.redThrees = {0, 4};
    concealed.playerMeldedInOneTurn = true;
    concealed.snapshotMeldsUnchanged = true;
    // Two leaves for partnership 1: going out uses one, and the other costs the 100 in the first
    // case.
    concealed.leaveGranted = {0, 2};
    // The same table, but seat 4 still holds cards, so nobody has gone out and the going-out bonus
    // drops away. The one leave given to partnership 0 is then unused and costs 100.
    HandFacts stockRanOut = concealed;
    stockRanOut.hands[4] = {1750, 330};
    stockRanOut.meldRecords = {",1359;0*1750,1320;0,1340;0#100"};
    stockRanOut.redThrees = {2, 1};
    stockRanOut.leaveGranted = {1, 0};
    const Case cases[] = {
        // 35 melded, 5 in hand, four red threes, a natural ridavez, concealed, one unused leave.
        {"going out concealed", concealed, 1, 35 - 5 + 800 + 500 + 200 - 100},
        {"the other side", concealed, 0, 30 - 15},
        // A wild card in substitute form is worth its own points; two red threes count.
        {"melds with a joker", stockRanOut, 0, 70 - 15 + 200 - 100},
        // No melds: the red three is subtracted; a red three in the hand costs 100.
        {"no melds, cards left", stockRanOut, 1, -(5 + 50 + 100) - 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scoreByTheRules(c.facts, c.team).score, c.expected);
    }
}

// All three records belong to partnership 0. The kings are seven naturals and count; the nines
// have four naturals beside three wild cards and count; the fives have three naturals beside four
// wild cards and do not. That makes 2, and partnership 1 has none.
TEST(IndependentScorer, RidavezsForGoingOutNeedMoreThanThreeNaturals) {
    const std::vector<std::string> records = {
        kSevenKings, ",0959;0*1750,0959;0*1760,0959;0*1715,0910;0,0920;0,0930;0,0940;0#200",
        ",0559;0*1750,0559;0*1760,0559;0*1715,0510;0,0520;0,0530;0,0559;0*1725#300"};
    EXPECT_EQ(ridavezsForGoingOut(records, 0), 2);
    EXPECT_EQ(ridavezsForGoingOut(records, 1), 0);
}

// Puts seat 1 at the start of a turn with a meld already down, then lets a test report events to
// the watch before the turn ends. The same watch serves several hands within a test, each opened
// by play().
class WatchedTurn : public ::testing::Test {
  protected:
    void play(int players, int mustAsk, bool ridavez) {
        g = makeGame(players, 11);
        g.settings.mustAskPartner = mustAsk;
        // Seven natural kings make one ridavez, which meets the requirement; three kings make
        // none.
        if (ridavez)
            addMeld(g, 0, {1310, 1320, 1330, 1340, 1311, 1321, 1331});
        else
            addMeld(g, 0, {1310, 1320, 1330});
        g.currentPlayer = 1;
        // The meld is laid before the watch hears of the hand and the turn, so it does not look
        // like something melded during the turn.
        watch.handBegins(g);
        watch.turnBegins(g);
    }
    // Returns the watch's complaint, or an empty string when it has none.
    std::string goOut() {
        giveHand(g, 1, {});
        return watch.turnEnds(g);
    }
    GameState g;
    RuleWatch watch;
};

TEST_F(WatchedTurn, GoingOutNeedsTheRidavezsAndTheLeave) {
    play(4, kFalse, false);
    EXPECT_EQ(goOut(), "seat 1 went out with 0 ridavez(s), 1 needed");

    play(4, kTrue, true);
    EXPECT_EQ(goOut(), "seat 1 went out without its partner's leave");

    play(4, kTrue, true);
    // The watch learns of the leave from the text shown to the players, line breaks included. The
    // message has to come between the start and the end of the turn it applies to.
    watch.messageShown(
        g, {"Bilbo has asked\r\n and received\r\n     permission to\r\n       go out.", "",
            MessageButtons::ok, MessageIcon::none, true});
    EXPECT_EQ(goOut(), "");

    // With two players there is no partner to ask, so the setting demands nothing.
    play(2, kTrue, true);
    EXPECT_EQ(goOut(), "");

    play(4, kFalse, true);
    giveHand(g, 1, {kFour});
    EXPECT_EQ(watch.turnEnds(g), "");  // holding a card is no going out
}

TEST_F(WatchedTurn, ARefusalBindsWhereAskingWasNotRequired) {
    play(3, kFalse, true);
    // With mustAskPartner off, a missing leave is no fault, so the complaint has to come from the
    // answer itself; its wording differs from the one for leave never asked.
    watch.boxAnswered(g,
                      {"May I go out now?", "Bilbo - I would like to now...", MessageButtons::yesNo,
                       MessageIcon::information, false},
                      MessageAnswer::no);
    EXPECT_EQ(goOut(), "seat 1 went out after its partner refused");
}

TEST_F(WatchedTurn, NoPenaltyForLeaveNobodyGave) {
    play(2, kTrue, true);
    // The four left in seat 2's hand costs 5 points, which gives the -5 in the report and in the
    // scores passed to handScored.
    giveHand(g, 2, {kFour});
    giveHand(g, 1, {});
    watch.turnEnds(g);
    g.handReport =
        "Bilbo has gone out.     Points for this hand are:\n\nBilbo\n=====\n"
        "Minus 100 points for not melding out after receiving permission 1 time.\n"
        "This gives  0 points for this hand.\n\nYou\n===\nThis gives -5 points for "
        "this hand.\n\n";
    const std::string problem = watch.handScored(g, 0, -5);
    // Searches for the complaint instead of comparing the whole text, because handScored may
    // report other problems along with it.
    EXPECT_NE(problem.find("partnership 0 is charged for unused leave, but no partner gave leave"),
              std::string::npos)
        << problem;
}

}  // namespace
}  // namespace ridavez::sim
