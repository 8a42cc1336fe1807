/*
 * Checks the text that proposes a meld and the plan strings behind it. A plan names cards by
 * two-digit hand slots counted from 1: a comma opens a new meld, a semicolon an addition to a meld
 * on the table, so ",030711;02" melds slots 3, 7 and 11 and adds slot 2. The tests deal a fixed
 * hand to the human, who sits at seat playerCount, then compare the resulting strings exactly. A
 * plan has meaning only together with the hand its slots point into.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/headless_port.h"
#include "model/meld_record.h"
#include "review/auto_meld_plan.h"
#include "review/meld_hint_text.h"
#include "review/suggest_meld.h"
#include "table_difference.h"
#include "test_game.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::makeGame;

constexpr CardCode kJoker = 1750;

// In a natural card the hundreds are the rank and the tens the suit (1 Spades, 2 Clubs, 3
// Diamonds, 4 Hearts): 1231 is rank 12 of suit 3, and its last digit does not show in the name.
// Wild cards start with 17 instead of a rank, so 1745 is still the 2 of Hearts.
struct CardNameCase {
    CardCode code;
    bool acesWild;
    const char* name;
};

TEST(HintCardName, NamesWildCardsByTheCardTheyAre) {
    const CardNameCase cases[] = {
        {1231, false, "Queen of Diamonds"},
        {110, false, "Ace of Spades"},
        {740, false, "7 of Hearts"},
        {1745, false, "2 of Hearts"},
        {1715, true, "Ace of Spades"},
        {1760, false, "Joker"},
        {kJoker, true, "Joker"},
        {1030, false, "10 of Diamonds"},
    };
    for (const CardNameCase& c : cases)
        EXPECT_EQ(hintCardName(c.code, c.acesWild), c.name) << c.code;
}

// The human's hand of the worked example: Kings in slots 3, 7 and 11, sevens in 9, 14
// and 16, the 5 of Diamonds in slot 2, a joker in slot 8 and the 9 of Clubs in slot 6.
class SuggestionText : public ::testing::Test {
  protected:
    void SetUp() override {
        g = makeGame(4, 16);
        // A fatal failure in SetUp skips the test body, so no plan is read against a hand too
        // small for slot 16.
        ASSERT_GE(g.hands.handCapacity, 16);
        giveHand(
            g, g.playerCount,
            {410, 530, 1310, 420, 430, 920, 1320, kJoker, 710, 440, 1340, 811, 821, 720, 831, 730});
    }
    GameState g;
};

// After the plan come the cards left, the slot to discard (6, the 9 of Clubs) and the points left.
// The counts are printed as given, not worked out from the hand: plan and discard take 9 of the 16
// cards, yet the text says 4.
TEST_F(SuggestionText, TheWorkedExampleLineByLine) {
    const std::string text = suggestionText(g, {",030711,091416;02;08", 4, 6, 35});
    EXPECT_EQ(text,
              "I suggest you make a meld from:\n"
              "King of Spades   King of Clubs   King of Hearts   \n"
              "\n"
              "And from:\n"
              "7 of Spades   7 of Clubs   7 of Diamonds   \n"
              "\n"
              "You can add these cards to melds already on the table:\n"
              "5 of Diamonds\n"
              "Joker\n"
              "\n"
              "You may want to discard the 9 of Clubs\n"
              "\n"
              "This will leave you with  4 cards in your hand, worth  35 points.");
}

// Other cards of a new meld are followed by three blanks. The discard slot is 0 here, which leaves
// out the discard sentence.
TEST_F(SuggestionText, AJokerInANewMeldIsFollowedByFiveBlanks) {
    const std::string text = suggestionText(g, {",030708", 13, 0, 95});
    EXPECT_EQ(text,
              "I suggest you make a meld from:\n"
              "King of Spades   King of Clubs   Joker     \n"
              "\n"
              "This will leave you with  13 cards in your hand, worth  95 points.");
}

TEST_F(SuggestionText, AdditionsOnlyStartAfterTwoLineFeeds) {
    const std::string text = suggestionText(g, {";02;08", 14, 0, 120});
    EXPECT_EQ(text,
              "\n\nYou can add these cards to melds already on the table:\n5 of Diamonds\nJoker"
              "\n\nThis will leave you with  14 cards in your hand, worth  120 points.");
}

// Discard slot 6 and the counts are filled in, but without a plan none of them reaches the text.
TEST_F(SuggestionText, AnEmptyPlanSaysOnlyThatNothingCanBeSuggested) {
    EXPECT_EQ(suggestionText(g, {"", 15, 6, 130}), kNoSuggestionText);
}

class SuggestMeld : public ::testing::Test {
  protected:
    void SetUp() override { g = makeGame(4, 11); }
    GameState g;
    HeadlessPort port;
};

TEST_F(SuggestMeld, LeavesTheTableAndTheGeneratorAsTheyWere) {
    addMeld(g, teamOf(g.playerCount), {1010, 1020, 1030}, 2000);
    giveHand(g, g.playerCount, {1310, 1320, 1330, 1040, 520, 1750, 1741, 621, 910});
    g.random.next();
    // Copied after the draw above, so that draw does not count as a change.
    const GameState before = g;

    suggestMeld(g, port);

    EXPECT_EQ(testing::tableDifference(g, before), "");
    ASSERT_EQ(port.messages().size(), 1u);
    const ShownMessage& box = port.messages().front();
    EXPECT_EQ(box.title, kSuggestionTitle);
    EXPECT_EQ(box.icon, MessageIcon::information);
    EXPECT_TRUE(box.text.starts_with("I suggest you make a meld from:\n")) << box.text;
    EXPECT_FALSE(port.busyPointer());
}

// Six different ranks and no wild card, so no two cards belong together.
TEST_F(SuggestMeld, AHandWithNothingToMeldGetsOnlyTheCannotLine) {
    giveHand(g, g.playerCount, {410, 520, 630, 740, 1150, 1221});
    suggestMeld(g, port);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages().front().text, kNoSuggestionText);
}

struct CutCase {
    const char* plan;
    // No value means that the cut would leave nothing of the plan.
    std::optional<std::string> cut;
};

// One new meld goes if the plan has any, otherwise two additions: ";02;08;11" keeps only ";11",
// while ";02;08" would be used up and gives no value.
TEST(PlanCutShortOfGoingOut, DropsTheFirstNewMeldElseTheFirstAdditions) {
    const CutCase cases[] = {
        {",030711,091416;02;08", ",091416;02;08"},
        {",030711;02;08", ";02;08"},
        {",030711;02", ";02"},
        {";02;08;11", ";11"},
        {";02;08", std::nullopt},
        {",030711", std::nullopt},
        {";02", std::nullopt},
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(planCutShortOfGoingOut(c.plan), c.cut) << c.plan;
}

// Slot 1 a joker, 2 a wild deuce, 3..5 Kings, 6 and 7 black threes, 8 a Queen.
class AutoMeldPlan : public ::testing::Test {
  protected:
    void SetUp() override {
        g = makeGame(4, 11);
        giveHand(g, g.playerCount, {kJoker, 1715, 1310, 1320, 1330, 310, 321, 1240});
    }
    GameState g;
};

// A joker in slot 1 takes the Kings of its group with it: ",03040501;08" keeps just ";08". An
// addition is a single slot, so only that slot goes.
TEST_F(AutoMeldPlan, WildCardsLeaveWithTheirWholeGroupOrAddition) {
    const std::pair<const char*, const char*> cases[] = {
        {",03040501;08", ";08"},
        {",030405;01;08;02", ",030405;08"},
        {",01030405", ""},
        {",030405;08", ",030405;08"},
    };
    for (const auto& [plan, kept] : cases)
        EXPECT_EQ(planWithoutWildCards(g, plan), kept) << plan;
}

TEST_F(AutoMeldPlan, ThreesAreTakenOutWithTheirGroup) {
    EXPECT_EQ(planWithoutThrees(g, ",030405,0607;08"), ",030405;08");
    EXPECT_EQ(planWithoutThrees(g, ";06;08"), ";08");
}

// All four cards fit the tens or the fives on the table, but after slots 1 and 2 only two cards
// remain, and slots 3 and 4 are not added.
TEST_F(AutoMeldPlan, LayOffsStopWhenTwoCardsWouldStay) {
    const int team = teamOf(g.playerCount);
    addMeld(g, team, {1010, 1020, 1030}, 2000);
    addMeld(g, team, {510, 520, 530}, 3200);
    giveHand(g, g.playerCount, {1040, 540, 1011, 541});
    EXPECT_EQ(planWithLayOffs(g, ""), ";01;02");
}

// Slot 1 is a joker and slot 2 is in the plan already, so the Queen in slot 3 is the one card
// added behind it.
TEST_F(AutoMeldPlan, LayOffsSkipWildCardsAndSlotsAlreadyPlanned) {
    const int team = teamOf(g.playerCount);
    addMeld(g, team, {1240, 1221, 1211}, 2000);
    giveHand(g, g.playerCount, {kJoker, 1231, 1241, 410, 520, 630, 1150});
    EXPECT_EQ(planWithLayOffs(g, ";02"), ";02;03");
}

}  // namespace
}  // namespace ridavez
