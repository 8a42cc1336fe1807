/*
 * Checks the human's auto-meld command stage by stage: the request, the trimming of a proposed
 * plan to what the human may lay, and the laying of the cards. After the draw a request only
 * leaves a flag, so most tests call the later stages directly with plans written by hand. A plan
 * names hand slots by two digits each; a comma opens a new meld and a semicolon precedes cards for
 * older melds. finalAutoMeldPlan gives back a plan, possibly empty, or no value when the command
 * must stop with a message. carryOutAutoMeldPlan then takes a plan of the same form and changes
 * the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/auto_meld.h"
#include "engine/melding.h"
#include "model/play_record.h"
#include "review/auto_meld_plan.h"
#include "rules_fixture.h"
#include "table/control_names.h"
#include "table/meld_display.h"
#include "table/sprites.h"
#include "table/status_labels.h"
#include "table_difference.h"

namespace ridavez {
namespace {

using testing::giveHand;

// A card code is the rank times 100, plus the suit times 10, plus the pack: 1750 is rank 17, suit
// 5, pack 0, and 1310 is the King of spades of pack 0.
constexpr CardCode kJoker = 1750;

class AutoMeld : public testing::HumanMeldTest {
  protected:
    void SetUp() override { layOut(4, 11); }

    // The human has drawn: the meld-or-discard phase of the human's turn.
    void humanHasDrawn() {
        // Sets the state a draw would leave, without drawing, so the hand stays exactly as the
        // test dealt it. Messages are cleared last, so that a test counts only the boxes its own
        // call shows.
        g.currentPlayer = human;
        g.turn.humanTurnPhase = kHumanMeldPhase;
        setCentreMessage(g, port, kMeldOrDiscard);
        port.enableControl(kKnockButton, true);
        port.clearMessages();
    }
    std::string lastTitle() const {
        return port.messages().empty() ? "" : port.messages().back().title;
    }
};

TEST_F(AutoMeld, ChosenBeforeDrawingOnlyWarns) {
    giveHand(g, human, {1310, 1320, 1330, 410});
    g.currentPlayer = human;
    g.turn.humanTurnPhase = kHumanDrawPhase;
    setCentreMessage(g, port, kPickACard);
    // Copied after the whole setup, so any difference found later comes from the request itself.
    const GameState before = g;

    requestAutoMeld(g, port);

    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, kAutoMeldNotDrawnText);
    EXPECT_EQ(port.messages()[0].title, kAutoMeldNotDrawnTitle);
    EXPECT_EQ(testing::tableDifference(g, before), "");
}

TEST_F(AutoMeld, AfterTheDrawTheRequestWaitsForTheLoop) {
    giveHand(g, human, {1310, 1320, 1330, 410});
    humanHasDrawn();
    requestAutoMeld(g, port);
    EXPECT_TRUE(g.input.autoMeldRequested);
    EXPECT_TRUE(port.messages().empty());
}

TEST_F(AutoMeld, AGroupWithAJokerIsDroppedAndNothingLeftEndsTheCommand) {
    olderMeld({1010, 1020, 1030});
    giveHand(g, human, {1310, 1320, 1330, kJoker, 410, 520});
    humanHasDrawn();
    // Slot 4 holds the joker, so the whole group of slots 1 to 4 goes, not just the joker. An
    // empty string is still a plan, unlike no value, and no message comes with it.
    EXPECT_EQ(finalAutoMeldPlan(g, port, {",01020304", 2}), std::string());
    EXPECT_EQ(finalAutoMeldPlan(g, port, {",01020304;05", 1}), std::string(";05"));
    EXPECT_TRUE(port.messages().empty());
}

TEST_F(AutoMeld, WithoutLeaveAPlanLayingEveryCardIsCut) {
    g.settings.mustAskPartner = kTrue;
    olderMeld({1010, 1020, 1030});
    giveHand(g, human, {1310, 1320, 1330, 610, 620, 630, 1040});
    humanHasDrawn();
    g.currentPlayer = human;
    g.input.tableLocked = kFalse;
    port.queueAnswer(MessageAnswer::no);  // the knock question: the human does not ask

    // The plan would lay all seven cards. Dropping the Kings in slots 1 to 3 is enough to keep
    // cards in the hand, so the Sixes and the lay-off of the Ten survive.
    const auto plan = finalAutoMeldPlan(g, port, {",010203,040506;07", 0});

    EXPECT_EQ(plan, std::string(",040506;07"));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].title, "Your choice");
}

TEST_F(AutoMeld, AfterARefusalWithNothingToCutItIsTooLateToAsk) {
    g.settings.mustAskPartner = kTrue;
    olderMeld({1010, 1020, 1030});
    giveHand(g, human, {1040});
    humanHasDrawn();
    // These two lines must follow humanHasDrawn, which enables the knock button again.
    g.turn.goOutPermission = kPermissionRefused;
    port.enableControl(kKnockButton, false);

    // The only card is the lay-off itself: cutting it would leave no plan, and laying it would
    // empty the hand without leave.
    EXPECT_EQ(finalAutoMeldPlan(g, port, {";01", 0}), std::nullopt);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, kAutoMeldTooLateText);
    EXPECT_EQ(port.messages()[0].title, kAutoMeldTooLateTitle);
}

TEST_F(AutoMeld, AFirstMeldShortOfTheTargetNamesTheTarget) {
    // Four Kings and three Queens lay 70 points.
    giveHand(g, human, {1310, 1320, 1330, 1340, 1210, 1220, 1230, 510, 520});
    // 70 points against 90 is refused, and firstMeldMode must stay 0 so that a refused plan leaves
    // no first meld begun. Further down the target becomes 70: reaching it exactly is enough, and
    // the mode turns to 1.
    g.teams.firstMeldTarget[team()] = 90;
    humanHasDrawn();

    EXPECT_EQ(finalAutoMeldPlan(g, port, {",01020304,050607", 1}), std::nullopt);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "I fear that my auto melding may give you less points than you need for your "
              "first meld (90 points).   You can try melding manually, if you like.");
    EXPECT_EQ(port.messages()[0].title, kAutoMeldFirstMeldTitle);
    EXPECT_EQ(g.turn.firstMeldMode, 0);

    port.clearMessages();
    g.teams.firstMeldTarget[team()] = 70;
    EXPECT_EQ(finalAutoMeldPlan(g, port, {",01020304,050607", 1}), std::string(",01020304,050607"));
    EXPECT_EQ(g.turn.firstMeldMode, 1);
    EXPECT_TRUE(port.messages().empty());
}

TEST_F(AutoMeld, TheFirstMeldCountsOnlyTheCardsLeftInThePlan) {
    // The Kings' group holds a joker and goes; the Queens alone lay 30 of the 50 needed.
    giveHand(g, human, {1310, 1320, 1330, kJoker, 1210, 1220, 1230, 510, 520});
    // The order of the checks matters here: if the points were counted before the joker's group
    // was dropped, the three Kings and three Queens alone would make 60 and pass.
    g.teams.firstMeldTarget[team()] = 50;
    humanHasDrawn();
    EXPECT_EQ(finalAutoMeldPlan(g, port, {",01020304,050607", 2}), std::nullopt);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].title, kAutoMeldFirstMeldTitle);
}

TEST_F(AutoMeld, ThreesStayInTheHandUnlessTheHumanMayGoOut) {
    olderMeld({1010, 1020, 1030});
    giveHand(g, human, {310, 320, 311, 1040, 520});
    humanHasDrawn();
    // Slots 1 to 3 are black threes, so their group goes while the Ten in slot 4 stays in the
    // plan. goOutPermission holds a seat number once leave is given; with the human's seat in it
    // the same plan passes whole.
    EXPECT_EQ(finalAutoMeldPlan(g, port, {",010203;04", 1}), std::string(";04"));
    g.turn.goOutPermission = human;
    EXPECT_EQ(finalAutoMeldPlan(g, port, {",010203;04", 1}), std::string(",010203;04"));
}

TEST_F(AutoMeld, TwoNewMeldsFillRowsZeroToTwoOfTheirOwnColumns) {
    olderMeld({1010, 1020, 1030});
    giveHand(g, human, {1310, 1320, 1330, 610, 620, 630, 1040, 520, 930});
    humanHasDrawn();
    const int before = g.meldCount;

    carryOutAutoMeldPlan(g, port, ",010203,040506;07");

    ASSERT_EQ(g.meldCount, before + 2);
    // New melds are appended in the order of the plan's groups, the Kings at before + 1 and the
    // Sixes at before + 2.
    const int lefts[] = {leftOf(before + 1), leftOf(before + 2)};
    EXPECT_NE(lefts[0], lefts[1]);
    const CardCode groups[2][3] = {{1310, 1320, 1330}, {610, 620, 630}};
    for (int m = 0; m < 2; ++m) {
        std::vector<int> tops;
        for (CardCode code : groups[m]) {
            const SpriteRecord& s = port.sprite(cardSpriteIndex(g, code));
            EXPECT_EQ(s.left, lefts[m]) << code;
            tops.push_back(s.top);
            // Slot 0 means that the card is no longer in the hand.
            EXPECT_EQ(slotOf(code), 0) << code;
            EXPECT_TRUE(humanLaidThisTurn(g, cardSpriteIndex(g, code))) << code;
        }
        // Sorted because the test does not fix which card takes which row, only that rows 0 to 2
        // are each filled once.
        std::sort(tops.begin(), tops.end());
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(tops[row], meldRowTop(g, row)) << "meld " << m << " row " << row;
    }
    EXPECT_EQ(meldEntries(g.meldRecords[1]).size(), 4u);  // the ten laid off
    // Three Kings, three Sixes and the Ten make seven; of the nine cards dealt, the 520 and the
    // 930 remain.
    EXPECT_EQ(g.record.cardsPlayedCounter, 7);
    EXPECT_EQ(g.turn.laidCardsThisTurn, 1);
    EXPECT_EQ(g.turn.firstMeldThisTurn, before + 1);
    // One bit for each seat, so the human's bit is tested without regard to the others.
    EXPECT_NE(g.turn.playersWhoMelded & (1 << human), 0);
    EXPECT_FALSE(port.control(kKnockButton).enabled);
    EXPECT_EQ(handCount(g, human), 2);
}

TEST_F(AutoMeld, EveryCardItLaidCanBeTakenBack) {
    olderMeld({1010, 1020, 1030});
    giveHand(g, human, {1310, 1320, 1330, 1040, 520, 930});
    humanHasDrawn();
    carryOutAutoMeldPlan(g, port, ",010203;04");
    // The Kings come from a new meld and the Ten from an older one. Both ways must return the
    // card: the hand goes from two cards back to six and the older meld from four back to three.
    for (CardCode code : {1310, 1320, 1330, 1040})
        EXPECT_NE(takeBackIntoHand(g, port, cardSpriteIndex(g, code)), 0) << code;
    EXPECT_EQ(handCount(g, human), 6);
    EXPECT_EQ(meldEntries(g.meldRecords[1]).size(), 3u);
}

TEST_F(AutoMeld, NothingToLaySaysSoAndChangesNothing) {
    giveHand(g, human, {410, 520, 630, 740, 1150, 1221});
    humanHasDrawn();
    const GameState before = g;

    autoMeld(g, port);

    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, kAutoMeldNothingText);
    EXPECT_EQ(port.messages()[0].title, kAutoMeldNothingTitle);
    GameState expected = before;
    expected.random = g.random;  // the planner's restarts draw from the generator
    EXPECT_EQ(testing::tableDifference(g, expected), "");
    // The busy pointer must be off again on the path that lays nothing, too.
    EXPECT_FALSE(port.busyPointer());
}

TEST_F(AutoMeld, AnEmptyPlanStillLaysOffTheFirstTwoOfFourFittingCards) {
    olderMeld({1010, 1020, 1030});
    olderMeld({510, 520, 530});
    giveHand(g, human, {1040, 540, 1011, 541});
    humanHasDrawn();

    // The lay-offs are added to the empty plan first, since carrying it out lays only what the
    // plan names.
    carryOutAutoMeldPlan(g, port, planWithLayOffs(g, ""));

    EXPECT_EQ(slotOf(1040), 0);
    EXPECT_EQ(slotOf(540), 0);
    // The second Ten and the second Five fit the same melds but stay behind, and they keep slots 3
    // and 4: the hand does not close up over the emptied slots 1 and 2.
    EXPECT_EQ(slotOf(1011), 3);
    EXPECT_EQ(slotOf(541), 4);
    EXPECT_TRUE(port.messages().empty());
}

}  // namespace
}  // namespace ridavez
