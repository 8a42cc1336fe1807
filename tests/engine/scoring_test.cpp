/*
 * Checks how a finished hand is scored and how a game ends, on a headless table with four seats
 * unless a test lays out another. The tests put melds, hands, red threes and turn counters
 * straight into the game state, then call scorePartnership for one side's figures or scoreHand for
 * the report and the totals. Seats 1 and 3 form partnership 0, seats 2 and 4 partnership 1, and
 * each has its own column in the score table. Row 1 of that table holds the running totals and the
 * rows below it the history, which checkGameEnd also extends when a game is won.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/game_end.h"
#include "engine/scoring.h"
#include "engine/turn_cycle.h"
#include "rules_fixture.h"
#include "table/control_names.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::RulesTest;

class Scoring : public RulesTest {
  protected:
    // All four hands start empty, so only the cards a test gives out count against a side, and a
    // current player who is given none has gone out.
    void SetUp() override {
        layOut();
        for (int seat = 1; seat <= 4; ++seat)
            giveHand(g, seat, {});
    }
};

// Partnership 0 scores 30 - 15 = 15. Partnership 1 scores 35 for the melds, less 5 in Gandalf's
// hand, plus 800 for the red threes, 500 for the natural Ridavez and 200 for going out concealed,
// less 100 for a permission: 1430.
TEST_F(Scoring, HumanGoingOutConcealedWithEveryBonusAndThePenalty) {
    addMeld(g, 0, {1310, 1320, 1340});
    addMeld(g, 1, {710, 720, 730, 740, 711, 721, 731});
    giveHand(g, 1, {410});
    giveHand(g, 3, {1210});
    giveHand(g, 2, {510});
    g.currentPlayer = human;
    g.meldTurns[human] = 1;
    // An empty snapshot means that the partnership had no melds when the turn began. Together with
    // a single melding turn that earns the 200 points.
    g.turn.meldSnapshot = "";
    g.teams.redThreeCount[1] = 4;
    // Going out uses one of the two permissions, so only the other is charged.
    g.teams.permissionsGranted[1] = 2;
    scoreHand(g);
    EXPECT_EQ(g.handReport,
              "You have gone out.     Points for this hand are:\n\n"
              "Bilbo, Frodo\n============\n"
              " 30 meld points and  15 points left in their hands.\n"
              " 0 red 3's, worth  0 points.\n"
              " 0 Mixed Ridavezs, and  0 Natural Ridavezs.\n"
              "This gives  15 points for this hand.\n\n"
              "Gandalf, You\n============\n"
              " 35 meld points and  5 points left in their hands.\n"
              " 4 red 3's, worth  800 points.\n"
              " 0 Mixed Ridavezs, and 1 Natural Ridavez, plus 200 points for going out "
              "concealed.\n"
              "Minus 100 points for not melding out after receiving permission 1 time.\n"
              "This gives  1430 points for this hand.\n\n");
    EXPECT_EQ(g.scoreTable(1, 0), 15);
    EXPECT_EQ(g.scoreTable(1, 1), 1430);
    EXPECT_EQ(g.wellDoneText, "well done, mate");
}

TEST_F(Scoring, RedThreesWithoutMeldsAreSubtracted) {
    g.playerCount = 4;
    g.currentPlayer = human;
    giveHand(g, 1, {410});
    g.teams.redThreeCount[0] = 2;
    const PartnershipScore s = scorePartnership(g, 0);
    // The four left in seat 1's hand costs 5, and each of the two red threes costs 100 because the
    // side has no melds.
    EXPECT_EQ(s.score, -5 - 200);
    scoreHand(g);
    EXPECT_NE(g.handReport.find(" 2 red 3's, with no melds, subtract  200 points.\n"),
              std::string::npos);
    EXPECT_NE(g.handReport.find(" 1 red 3"), 0u);
}

TEST_F(Scoring, OneRedThreeAndOneMixedRidavezAreSingular) {
    // Six sevens and a joker: the joker makes the seven cards a mixed Ridavez. The singular form
    // is expected without the extra blank that stands before the other counts.
    addMeld(g, 0, {710, 720, 730, 740, 711, 721, 1750});
    g.teams.redThreeCount[0] = 1;
    g.currentPlayer = 1;
    giveHand(g, 1, {410});
    scoreHand(g);
    EXPECT_NE(g.handReport.find(" 1 red 3, worth  100 points.\n1 Mixed Ridavez, and  0 Natural "
                                "Ridavezs.\n"),
              std::string::npos);
}

TEST_F(Scoring, AddingToThePartnersEarlierMeldEarnsOnlyOneHundred) {
    const int partners = addMeld(g, 1, {710, 720, 730, 740});
    g.currentPlayer = human;
    g.meldTurns[human] = 1;
    // The entry gives the meld number and its card count. Meld 1 now has four cards against three
    // at the start of the turn, so the player added to it and gets 100. With 04 nothing was added
    // and the bonus is 200.
    g.turn.meldSnapshot = ",01;03";  // the partner's meld held three cards at turn start
    ASSERT_EQ(partners, 1);
    EXPECT_EQ(scorePartnership(g, 1).goingOutBonus, 100);
    g.turn.meldSnapshot = ",01;04";
    EXPECT_EQ(scorePartnership(g, 1).goingOutBonus, 200);
    // A second melding turn alone brings the bonus down to 100, although the snapshot still
    // matches the meld.
    g.meldTurns[human] = 2;
    EXPECT_EQ(scorePartnership(g, 1).goingOutBonus, 100);
}

// A seat that melds everything on the turn a red three was the last stockpile card has
// melded in one turn only: it went out concealed like on any other turn.
TEST_F(Scoring, MeldingOutAfterALastRedThreeIsStillConcealed) {
    addMeld(g, 1, {710, 720, 730, 740, 711, 721, 731});
    g.currentPlayer = 2;
    g.turn.meldSnapshot = "";
    g.turn.laidCardsThisTurn = 1;
    g.turn.lastStockRedThree = kTrue;
    // The test leaves meldTurns to endTurn, which must count this turn exactly once; a count of 2
    // would cost the concealed bonus.
    EXPECT_EQ(endTurn(g, port), TurnOutcome::handEnds);
    EXPECT_EQ(g.meldTurns[2], 1);
    scoreHand(g);
    EXPECT_NE(g.handReport.find("plus 200 points for going out concealed."), std::string::npos)
        << g.handReport;
}

TEST_F(Scoring, StockpileRunOutGivesNoBonusAndItsOwnHeader) {
    addMeld(g, 1, {710, 720, 730});
    g.currentPlayer = 2;
    // The current player still holds a card, so nobody has gone out, and the single melding turn
    // set below must earn nothing.
    giveHand(g, 2, {410});
    g.meldTurns[2] = 1;
    scoreHand(g);
    const std::string header =
        "The Stockpile ran out \nwithout anybody being able to meld out.\n\n     Points for "
        "this hand are:\n\nBilbo, Frodo\n";
    EXPECT_EQ(g.handReport.substr(0, header.size()), header);
    EXPECT_EQ(g.handReport.find("going out"), std::string::npos);
    EXPECT_EQ(g.wellDoneText, "well done, Gandalf");
}

TEST_F(Scoring, PermissionOfTheOtherPartnershipCostsIt) {
    g.currentPlayer = human;
    g.teams.permissionsGranted[0] = 2;
    g.teams.permissionsGranted[1] = 1;
    // The human's empty hand means partnership 1 went out. Its one permission is used, while both
    // of partnership 0's are counted as unused.
    EXPECT_EQ(scorePartnership(g, 0).permissionsUnused, 2);
    EXPECT_EQ(scorePartnership(g, 1).permissionsUnused, 0);
    g.teams.permissionsGranted[0] = 2;
    scoreHand(g);
    EXPECT_NE(g.handReport.find("Minus 200 points for not melding out after receiving permission "
                                "2 times.\n"),
              std::string::npos);
}

TEST_F(Scoring, OnePlayerPartnershipsLeaveCardsInTheirHand) {
    // Lays out a new three-seat game in place of the one from SetUp. Seats 1 and 3 play together
    // and seat 2 alone, which changes the wording from "their hands" to "the hand".
    layOut(3);
    g.currentPlayer = 3;
    scoreHand(g);
    EXPECT_NE(g.handReport.find("Bilbo, You\n==========\n 0 meld points and  0 points left in "
                                "their hands."),
              std::string::npos);
    EXPECT_NE(g.handReport.find("Gandalf\n=======\n 0 meld points and  0 points left in the "
                                "hand."),
              std::string::npos);
}

TEST_F(Scoring, HistoryIsKeptOnlyOnceTheTotalsAreNotBothZero) {
    g.currentPlayer = human;
    g.scoreTable(2, 0) = 77;
    scoreHand(g);
    EXPECT_EQ(g.scoreTable(2, 0), 77);  // 0-0: no copy
    // One total other than zero is enough: the old row 1 moves to row 2, and the 77 from row 2
    // moves to row 3.
    g.scoreTable(1, 0) = 300;
    g.scoreTable(1, 1) = 0;
    scoreHand(g);
    EXPECT_EQ(g.scoreTable(2, 0), 300);
    EXPECT_EQ(g.scoreTable(3, 0), 77);
}

// On a tie partnership 1 wins, so partnership 0 needs strictly more points, as with 5010 against
// 5000. If neither side has reached 5000 there is no winner.
TEST_F(Scoring, EqualTotalsAtTheWinningScoreGoToPartnershipOne) {
    g.settings.winningScore = 5000;
    g.scoreTable(1, 0) = 5000;
    g.scoreTable(1, 1) = 5000;
    EXPECT_EQ(gameWinner(g), 1);
    g.scoreTable(1, 0) = 5010;
    EXPECT_EQ(gameWinner(g), 0);
    g.scoreTable(1, 0) = 4990;
    g.scoreTable(1, 1) = 4999;
    EXPECT_EQ(gameWinner(g), kNoWinner);
}

TEST_F(Scoring, AWonGameIsAnnouncedTalliedMarkedAndSaved) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ridavez_game_end_test";
    // A scores file left by an earlier run would let the check for the saved file pass without a
    // save.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    g.dataFolder = folder;
    g.settings.winningScore = 5000;
    g.settings.gamesWon = {2, 0};
    g.scoreTable(1, 0) = 5000;
    g.scoreTable(1, 1) = 5000;
    g.scoreTable(2, 0) = 4100;
    bool scoreCardShown = false;
    EXPECT_EQ(checkGameEnd(g, port, [&] { scoreCardShown = true; }), 1);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].title, "well done");
    EXPECT_EQ(port.messages()[0].icon, MessageIcon::information);
    // The tally already includes this win: partnership 1 goes from 0 to 1, written as "1 game".
    EXPECT_EQ(port.messages()[0].text,
              "Team  Gandalf, You  won this game.   This gives the total game scores as:\n\n"
              "Bilbo, Frodo =  2 games.\nGandalf, You =  1 game.\n");
    EXPECT_TRUE(scoreCardShown);
    EXPECT_EQ(g.settings.gamesWon[1], 1);
    EXPECT_EQ(g.scoreTable(1, 0), 0);
    EXPECT_EQ(g.scoreTable(1, 1), 0);
    EXPECT_EQ(port.control(controlName(kScoreLabel, kScoreLine)).text, " scores.. 0     0");
    // The history moves down two rows, for the marker in row 2 and the final totals in row 3, so
    // the 4100 from row 2 ends up in row 4.
    EXPECT_EQ(g.scoreTable(2, 1), kGameEndMarker);
    EXPECT_EQ(g.scoreTable(3, 0), 5000);
    EXPECT_EQ(g.scoreTable(3, 1), 5000);
    EXPECT_EQ(g.scoreTable(4, 0), 4100);
    EXPECT_TRUE(std::filesystem::exists(folder / "scores.can"));
    EXPECT_FALSE(port.sounds().empty());  // the human's partnership won
    std::filesystem::remove_all(folder);
}

TEST_F(Scoring, NoGameEndBelowTheWinningScore) {
    // The winning score is left as the test game sets it, so this holds only while that is above
    // 4000.
    g.scoreTable(1, 0) = 4000;
    EXPECT_EQ(checkGameEnd(g, port), kNoWinner);
    EXPECT_TRUE(port.messages().empty());
    EXPECT_EQ(g.scoreTable(1, 0), 4000);
}

}  // namespace
}  // namespace ridavez

namespace ridavez {
namespace {

// Review in the end-of-hand box closes it for the popup menu; when the menu is done
// (game state 4) the box comes back with the same account until its OK.
TEST_F(Scoring, ReviewFromTheEndOfHandBoxShowsItAgain) {
    g.currentPlayer = 1;
    g.dataFolder = std::filesystem::temp_directory_path() / "ridavez-end-of-hand-review";
    std::filesystem::create_directories(g.dataFolder);
    // endHand does not return until the box is dismissed, so the pump callback plays the user. It
    // asks for the box again while the first one is open and dismisses the second; without that
    // last step the wait would go on.
    port.setOnPump([this] {
        const size_t shown = port.endOfHandBoxes().size();
        if (shown == 1 && g.gameState == GameStateCode::endOfHandBox) {
            g.gameState = GameStateCode::reshowEndOfHand;
        } else if (shown == 2) {
            g.input.endOfHandDismissed = true;
        }
    });
    endHand(g, port, nullptr);
    ASSERT_EQ(port.endOfHandBoxes().size(), 2u);
    EXPECT_EQ(port.endOfHandBoxes()[1].text, port.endOfHandBoxes()[0].text);
    EXPECT_EQ(port.endOfHandBoxes()[1].title, port.endOfHandBoxes()[0].title);
    EXPECT_TRUE(g.gameState == GameStateCode::play);
    std::filesystem::remove_all(g.dataFolder);
}

}  // namespace
}  // namespace ridavez
