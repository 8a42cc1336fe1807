// The meld planner on small constructed tables: what it melds, what it keeps to discard,
// and the rules it must never break.

#include "computer/meld_planner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "computer/hand_evaluation.h"
#include "computer/plan_run.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "planner_tables.h"

namespace ridavez {
namespace {

using namespace testing;

// Codes read as rank * 100 + suit * 10 + pack: 1311 is rank 13, suit 1, pack 1, and 710 is rank 7,
// suit 1, pack 0. The trailing 1 in a name marks the other pack, so kJackSpades and kJackSpades1
// are two cards that can lie in one meld.
constexpr CardCode kKingSpades1 = 1311;
constexpr CardCode kKingClubs1 = 1321;
constexpr CardCode kKingDiamonds1 = 1331;
constexpr CardCode kKingHearts1 = 1341;
constexpr CardCode kSevenSpades = 710;
constexpr CardCode kSevenClubs = 720;
constexpr CardCode kSevenDiamonds = 730;
constexpr CardCode kNineSpades = 910;
constexpr CardCode kNineClubs = 920;
constexpr CardCode kNineDiamonds = 930;
constexpr CardCode kJackSpades = 1110;
constexpr CardCode kJackClubs = 1120;
constexpr CardCode kJackDiamonds = 1130;
constexpr CardCode kJackHearts = 1140;
constexpr CardCode kJackSpades1 = 1111;
constexpr CardCode kJackClubs1 = 1121;
constexpr CardCode kJackDiamonds1 = 1131;
constexpr CardCode kAceClubs = 120;
constexpr CardCode kAceDiamonds = 130;
constexpr CardCode kQueenHearts1 = 1241;
constexpr CardCode kEightHearts1 = 841;

// Seven cards fill a meld, so a table given these jacks has a ridavez made: the going-out tests
// rely on that, and one exact-seven case uses it as a meld that nothing may join.
const std::vector<CardCode> kSevenJacks = {kJackSpades,  kJackClubs,  kJackDiamonds, kJackHearts,
                                           kJackSpades1, kJackClubs1, kJackDiamonds1};
// With this meld down the partnership is past its first meld. The hands used with it hold no nine,
// so an addition to it could come from a wild card alone.
const std::vector<CardCode> kThreeNines = {kNineSpades, kNineClubs, kNineDiamonds};

// Gathers the return value of planMelds and its out parameters. The score is the points that would
// stay in the hand, so lower is better and a plan that was made scores below kNoPlanScore.
// cardsLeft does not count the discard.
struct PlanResult {
    int score = 0;
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string plan;
};

PlanResult planFor(PlannerTable& t) {
    PlanResult r;
    r.score = planMelds(t.g, t.port, PlannerTable::kPlayer, r.cardsLeft, r.discardSlot,
                        r.discardValue, r.plan);
    return r;
}

// Keeps the order of the groups but not the order of slots within one. Slots are hand positions
// counted from 1: ",010203;04" gives the single group {1, 2, 3}, and the addition is skipped.
std::vector<std::set<int>> groupsOf(const std::string& plan) {
    std::vector<std::set<int>> groups;
    for (const PlanPart& part : parsePlan(plan)) {
        if (part.mark == kPlanGroupMark) groups.emplace_back(part.slots.begin(), part.slots.end());
    }
    return groups;
}

// Merges the ";" entries into one set, so their order is lost: ";06;01" and ";01;06" both give {1,
// 6}. ExactSeven compares the text of the entries instead.
std::set<int> additionsOf(const std::string& plan) {
    std::set<int> slots;
    for (const PlanPart& part : parsePlan(plan)) {
        if (part.mark == kPlanAddMark) slots.insert(part.slots.begin(), part.slots.end());
    }
    return slots;
}

// Lays the plan on a copy of the table as the engine would (groups as new melds, each
// ";" entry on the meld findMeldForCard names) and gives the largest meld it leaves.
int largestMeldAfter(const GameState& table, int player, const std::string& plan) {
    // The melds are built on a copy, so the caller's table keeps its melds and hand.
    GameState g = table;
    const int team = teamOf(player);
    // Groups go down in a first pass, so that a ";" entry in the second can land on a meld this
    // same plan creates, such as a joker joining new kings.
    for (const PlanPart& part : parsePlan(plan)) {
        if (part.mark != kPlanGroupMark) continue;
        const int meld = createMeld(g, kTrialMeldLeft);
        for (const int slot : part.slots)
            appendToMeld(g, meld, player, slot);
        for (const int slot : part.slots)
            leaveTrace(g, player, slot);
        normaliseMeld(g, meld);
    }
    for (const PlanPart& part : parsePlan(plan)) {
        if (part.mark != kPlanAddMark) continue;
        for (const int slot : part.slots) {
            const int meld = findMeldForCard(g, player, slot, team);
            // A card that no meld takes is skipped and so does not raise the count. The comparison
            // of the additions in ExactSeven has to catch such an entry.
            if (meld == 0) continue;
            appendToMeld(g, meld, player, slot);
            leaveTrace(g, player, slot);
            normaliseMeld(g, meld);
        }
    }
    int largest = 0;
    // Melds are numbered from 1, and those of both teams are measured. A table without melds gives
    // 0.
    for (int meld = 1; meld <= g.meldCount; ++meld)
        largest = std::max(largest, parseMeld(g, meld).cardCount);
    return largest;
}

// Four kings and the joker make five cards, and the nines or the sevens with it would make four,
// so no meld gets to seven and the joker is not spent.
TEST(MeldPlanner, FourKingsThreeSevensAndAJokerThatCannotReachSevenStays) {
    PlannerTable t;
    t.meld(kThreeNines);
    t.hand({kKingClubs, kKingSpades, kKingDiamonds, kKingHearts, kSevenSpades, kSevenClubs,
            kSevenDiamonds, kJoker, kFiveSpades});
    const PlanResult r = planFor(t);
    EXPECT_EQ(groupsOf(r.plan), (std::vector<std::set<int>>{{1, 2, 3, 4}, {5, 6, 7}}));
    EXPECT_TRUE(additionsOf(r.plan).empty()) << r.plan;
    EXPECT_EQ(r.discardSlot, 9);
    EXPECT_EQ(r.discardValue, 5);
    // Nine cards less seven melded and the five discarded leave one, the joker; its 50 points are
    // the whole score.
    EXPECT_EQ(r.cardsLeft, 1);
    EXPECT_EQ(r.score, 50);
}

// Four kings, two jokers and a deuce are exactly seven, so here the wild cards are worth spending.
// The test pins the joker in slot 8 and leaves slots 9 and 10 open.
TEST(MeldPlanner, FourKingsThreeSevensAndWildCardsThatMakeTheKingsSeven) {
    // Slot 2 is left out: the king of spades has suit digit 1, which gives it the lowest code of
    // the four.
    const std::set<int> kingsButTheLowest = {1, 3, 4};
    PlannerTable t;
    t.meld(kThreeNines);
    t.hand({kKingClubs, kKingSpades, kKingDiamonds, kKingHearts, kSevenSpades, kSevenClubs,
            kSevenDiamonds, kJoker, kJoker1, kDeuceSpades, kFiveSpades});
    const PlanResult r = planFor(t);
    const std::vector<std::set<int>> groups = groupsOf(r.plan);
    // An assertion that stops the test, because groups[0] and groups[1] are read below.
    ASSERT_EQ(groups.size(), 2u) << r.plan;
    // The lowest king may go back to keep a discard when going out is not allowed.
    EXPECT_TRUE(std::includes(groups[0].begin(), groups[0].end(), kingsButTheLowest.begin(),
                              kingsButTheLowest.end()))
        << r.plan;
    EXPECT_EQ(groups[1], (std::set<int>{5, 6, 7}));
    EXPECT_TRUE(additionsOf(r.plan).count(8)) << "the joker joins the kings: " << r.plan;
    EXPECT_EQ(r.discardSlot, 11);
}

// Five kings lie on the table; the king in slot 1 makes six and the joker in slot 2 makes seven.
// The sevens in slots 3 to 5 go down as a group of their own.
TEST(MeldPlanner, JokerJoinsATableMeldThatItAndTheHandBringToSeven) {
    PlannerTable t;
    t.meld({kKingClubs, kKingSpades, kKingDiamonds, kKingHearts, kKingSpades1});
    t.hand({kKingHearts1, kJoker, kSevenSpades, kSevenClubs, kSevenDiamonds, kFiveSpades,
            kNineSpades, kEightHearts1});
    const PlanResult r = planFor(t);
    EXPECT_EQ(additionsOf(r.plan), (std::set<int>{1, 2})) << r.plan;
    EXPECT_EQ(groupsOf(r.plan), (std::vector<std::set<int>>{{3, 4, 5}}));
}

TEST(MeldPlanner, AHandEmptiedWhileGoingOutIsNotAllowedKeepsTheReservedCard) {
    PlannerTable t;
    t.meld(kThreeNines);
    // The king of spades has the lowest code of the four kings: it is the reserved card.
    t.hand({kKingClubs, kKingSpades, kKingDiamonds, kKingHearts, kQueenSpades, kQueenClubs,
            kQueenDiamonds});
    const PlanResult r = planFor(t);
    // Without a plan the discard slot would be 0 and the plan empty, and the checks below would
    // say nothing about the reserved card.
    ASSERT_NE(r.score, kNoPlanScore);
    EXPECT_EQ(r.discardSlot, 2);
    EXPECT_FALSE(planHoldsSlot(r.plan, 2)) << r.plan;
    EXPECT_GE(r.cardsLeft, 1);
    // All seven cards are worth 10, so the hand holds 70. Each card must be counted once, as
    // planned, discarded or left: three planned slots and a discard of 10 would go with a score of
    // 30.
    EXPECT_EQ(r.score + r.discardValue + 10 * planSlotCount(r.plan), 70) << r.plan;
}

// The order of the hand fixes the slot numbers that expectedAdditions refers to.
struct ExactSevenCase {
    std::string name;
    std::vector<std::vector<CardCode>> melds{};
    std::vector<CardCode> hand{};
    std::string expectedAdditions{};  // the ";" section expected, "" for none
};

class ExactSeven : public ::testing::TestWithParam<ExactSevenCase> {};

TEST_P(ExactSeven, NeverPlansPastSeven) {
    const ExactSevenCase& c = GetParam();
    PlannerTable t;
    t.g.settings.exactSevenRidavez = kTrue;
    for (const std::vector<CardCode>& cards : c.melds)
        t.meld(cards);
    t.hand(c.hand);
    // Copied before the planner runs, so that the plan is later laid on the very table it was made
    // for.
    const GameState table = t.g;
    const PlanResult r = planFor(t);
    for (const std::set<int>& group : groupsOf(r.plan))
        EXPECT_LE(group.size(), 7u) << r.plan;
    // Groups of seven or fewer are not enough, since an addition could still push a meld to eight.
    // Laying the whole plan shows the final sizes.
    EXPECT_LE(largestMeldAfter(table, PlannerTable::kPlayer, r.plan), 7) << r.plan;
    std::string additions;
    for (const PlanPart& part : parsePlan(r.plan)) {
        // Each addition is turned back into text with its mark, so the entries are compared in the
        // order of the plan.
        if (part.mark == kPlanAddMark) additions += composePlan({part});
    }
    EXPECT_EQ(additions, c.expectedAdditions) << r.plan;
}

// Of eight kings seven fit one meld and the eighth has no place. Beside seven jacks, neither the
// fourth-suit jack nor the joker may be listed as an addition. Six queens have room for one more,
// and slot 1 gets it. The names become part of the test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    MeldPlanner, ExactSeven,
    ::testing::Values(ExactSevenCase{.name = "EightKingsMakeOneSeven",
                                     .melds = {kThreeNines},
                                     .hand = {kKingSpades, kKingClubs, kKingDiamonds, kKingHearts,
                                              kKingSpades1, kKingClubs1, kKingDiamonds1,
                                              kKingHearts1, kFiveSpades, kSevenSpades}},
                      ExactSevenCase{.name = "NothingJoinsASevenCardMeld",
                                     .melds = {kSevenJacks},
                                     .hand = {kJackHearts, kJoker, kKingSpades, kKingClubs,
                                              kKingDiamonds, kFiveSpades, kNineSpades}},
                      ExactSevenCase{.name = "OnlyOneQueenJoinsSixQueens",
                                     .melds = {kSevenJacks,
                                               {kQueenSpades, kQueenClubs, kQueenDiamonds,
                                                kQueenHearts, kQueenSpades1, kQueenClubs1}},
                                     .hand = {kQueenDiamonds1, kQueenHearts1},
                                     .expectedAdditions = ";01"}),
    [](const ::testing::TestParamInfo<ExactSevenCase>& info) { return info.param.name; });

// Three nines form a group, the queen joins the four on the table and the five is discarded: 5 - 3
// - 1 - 1 = 0. The seven jacks supply the ridavez that lets the hand run out.
TEST(MeldPlanner, TwoCardsLeftWithTheRidavezsMadeTakesLeaveAndLaysOff) {
    PlannerTable t;
    t.meld(kSevenJacks);
    t.meld({kQueenSpades, kQueenClubs, kQueenDiamonds, kQueenHearts});
    t.hand({kNineSpades, kNineClubs, kNineDiamonds, kQueenSpades1, kFiveSpades});
    const PlanResult r = planFor(t);
    EXPECT_EQ(groupsOf(r.plan), (std::vector<std::set<int>>{{1, 2, 3}}));
    EXPECT_EQ(additionsOf(r.plan), (std::set<int>{4})) << r.plan;
    EXPECT_EQ(r.discardSlot, 5);
    EXPECT_EQ(r.cardsLeft, 0);
    EXPECT_EQ(r.score, 0);
    // The leave was taken in thought only: nothing was asked, and it is put back.
    EXPECT_EQ(t.g.turn.goOutPermission, 0);
    EXPECT_TRUE(t.port.messages().empty());
}

// Every run that could go out asks the going-out check; none of them may speak, count a
// permission or keep the leave: the seat has decided nothing yet.
TEST(MeldPlanner, APlanThatGoesOutIsDecidedInSilence) {
    PlannerTable t;
    // Under this setting going out involves the partner, so a question asked during planning would
    // show up in the messages, the sounds or the permission fields checked below.
    t.g.settings.mustAskPartner = kTrue;
    t.meld(kSevenJacks);
    t.hand({kNineSpades, kNineClubs, kNineDiamonds, kFiveSpades});
    const PlanResult r = planFor(t);
    EXPECT_EQ(groupsOf(r.plan), (std::vector<std::set<int>>{{1, 2, 3}}));
    EXPECT_EQ(r.discardSlot, 4);
    EXPECT_EQ(r.cardsLeft, 0);
    EXPECT_TRUE(t.port.messages().empty());
    EXPECT_TRUE(t.port.sounds().empty());
    EXPECT_EQ(t.g.turn.goOutPermission, 0);
    EXPECT_EQ(t.g.turn.goOutQuestionSettled, kFalse);
    EXPECT_EQ(t.g.teams.permissionsGranted[PlannerTable::kTeam], 0);
}

struct FirstMeldCase {
    std::string name;
    int target = 0;
    std::vector<CardCode> hand{};
    bool planned = false;
};

class FirstMeld : public ::testing::TestWithParam<FirstMeldCase> {};

// No meld is on the table, so the plan has to reach the target with its own cards.
TEST_P(FirstMeld, RunsShortOfTheTargetGiveNoResult) {
    const FirstMeldCase& c = GetParam();
    PlannerTable t;
    t.g.teams.firstMeldTarget[PlannerTable::kTeam] = c.target;
    t.hand(c.hand);
    const PlanResult r = planFor(t);
    if (c.planned) {
        EXPECT_LT(r.score, kNoPlanScore);
        EXPECT_EQ(groupsOf(r.plan).size(), 2u) << r.plan;
    } else {
        // A failed run is told by kNoPlanScore, and the plan and the discard are then blank.
        // cardsLeft is not pinned for this case.
        EXPECT_EQ(r.score, kNoPlanScore);
        EXPECT_EQ(r.plan, "");
        EXPECT_EQ(r.discardSlot, 0);
        EXPECT_EQ(r.discardValue, 0);
    }
}

// Three fives and three sevens at 5 each give 30, short of 120. Three kings at 10 and three aces
// at 20 give 90, past 50. The remaining cards of both hands match nothing.
INSTANTIATE_TEST_SUITE_P(
    MeldPlanner, FirstMeld,
    ::testing::Values(FirstMeldCase{.name = "ThirtyPointsOfOneHundredTwenty",
                                    .target = 120,
                                    .hand = {kFiveSpades, kFiveClubs, kFiveDiamonds, kSevenSpades,
                                             kSevenClubs, kSevenDiamonds, kEightHearts1,
                                             kKingSpades, kNineSpades}},
                      FirstMeldCase{.name = "NinetyPointsOfFifty",
                                    .target = 50,
                                    .hand = {kKingSpades, kKingClubs, kKingDiamonds, kAceSpades,
                                             kAceClubs, kAceDiamonds, kEightHearts1, kNineSpades},
                                    .planned = true}),
    [](const ::testing::TestParamInfo<FirstMeldCase>& info) { return info.param.name; });

// An empty hand ends like a failed plan, even though the partnership has a meld down.
TEST(MeldPlanner, EmptyHandPlansNothingAndAsksNothing) {
    PlannerTable t;
    t.meld(kThreeNines);
    t.hand({});
    const PlanResult r = planFor(t);
    EXPECT_EQ(r.score, kNoPlanScore);
    EXPECT_EQ(r.plan, "");
    EXPECT_TRUE(t.port.messages().empty());
}

}  // namespace
}  // namespace ridavez

namespace ridavez {
namespace {

// With the stockpile gone the partner's permission is granted, every card could be laid,
// yet the partnership lacks the ridavezs to go out: the planner gives the last part back
// and must not lay it again for ever.
TEST(MeldPlanner, AnEmptiedHandThatMayNotGoOutEndsThePlanning) {
    PlannerTable t;
    t.g.deck.stockCount = 0;
    // Two ridavezs are out of reach: the jacks and the queens hold three cards each, and even with
    // the matching card and the joker a meld stops at five.
    t.g.settings.ridavezsToGoOut = 2;
    t.g.settings.exactSevenRidavez = kTrue;
    t.meld({kJackSpades, kJackClubs, kJackHearts});
    t.meld({kQueenSpades, kQueenClubs, kQueenDiamonds});
    t.hand({kJackDiamonds1, kQueenHearts1, kJoker});
    const PlanResult r = planFor(t);
    // A card left in the hand shows that the planner stopped by holding something back; returning
    // at all is the other half of the test.
    EXPECT_GE(r.cardsLeft, 1) << r.plan;
}

}  // namespace
}  // namespace ridavez
