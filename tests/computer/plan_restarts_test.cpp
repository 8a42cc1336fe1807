// The restarts around the planner: how many orderings are tried, the time budget and the
// midnight guard read from the port's clock, and the slots mapped back to the hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer/meld_planner.h"
#include "planner_tables.h"

namespace ridavez {
namespace {

using namespace testing;

constexpr CardCode kNineSpades = 910;
constexpr CardCode kNineClubs = 920;
constexpr CardCode kNineDiamonds = 930;
constexpr CardCode kJackSpades = 1110;
constexpr CardCode kSixHearts = 640;
constexpr CardCode kTenClubs = 1020;
// Every pump of the port costs this much more than the headless port's own 10 ms.
constexpr int kSlowPumpExtraMs = 40;

// Gives the number of orderings tried, taken as the pumps of the port during this one call. The
// count from before is subtracted, so earlier pumps on the same table do not matter.
int plannedTrials(PlannerTable& t) {
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string plan;
    const std::int64_t pumpsBefore = t.port.pumpCount();
    planMeldsWithRestarts(t.g, t.port, PlannerTable::kPlayer, cardsLeft, discardSlot, discardValue,
                          plan);
    return static_cast<int>(t.port.pumpCount() - pumpsBefore);
}

struct TrialCase {
    std::string name;
    std::vector<CardCode> hand{};
    int trials = 0;
    int extraMsPerPump = 0;
    std::int64_t clockMs = HeadlessPort::kDefaultStartMs;
};

class Restarts : public ::testing::TestWithParam<TrialCase> {};

TEST_P(Restarts, TriesTheOrderingsTheClockAllows) {
    const TrialCase& c = GetParam();
    PlannerTable t;
    t.meld({kNineSpades, kNineClubs, kNineDiamonds});
    t.hand(c.hand);
    t.port.setClock(c.clockMs);
    // The callback moves the clock on at each pump, so planning seems slow without any real
    // waiting. It holds t and c by reference, and both outlive the planning call below.
    t.port.setOnPump([&] { t.port.advance(c.extraMsPerPump); });
    EXPECT_EQ(plannedTrials(t), c.trials);
}

// Five different ranks with no wild card, and no nine for the meld on the table. Nothing here can
// be melded, so no perfect plan ends the trials early.
const std::vector<CardCode> kFiveLooseCards = {kFiveSpades, kSevenHearts, kJackSpades, kKingSpades,
                                               kFourSpades};

// One, two, three and five cards give 2, 3, 3 and 6 trials, and an empty hand not even a first
// one. The clock alone lowers 6 to 3 in two cases: at 10 + 40 ms a pump, three pumps take 150 ms,
// and a clock starting at 0 has the same effect without slow pumps.
INSTANTIATE_TEST_SUITE_P(
    MeldPlanner, Restarts,
    ::testing::Values(
        TrialCase{.name = "OneCardOneExtra", .hand = {kFiveSpades}, .trials = 2},
        TrialCase{.name = "TwoCardsTwoExtra", .hand = {kFiveSpades, kSixHearts}, .trials = 3},
        TrialCase{.name = "ThreeCardsTwoExtra",
                  .hand = {kFiveSpades, kSixHearts, kTenClubs},
                  .trials = 3},
        TrialCase{.name = "FourOrMoreUpToSix", .hand = kFiveLooseCards, .trials = 6},
        TrialCase{.name = "BudgetSpent",
                  .hand = kFiveLooseCards,
                  .trials = 3,
                  .extraMsPerPump = kSlowPumpExtraMs},
        TrialCase{.name = "JustAfterMidnight", .hand = kFiveLooseCards, .trials = 3, .clockMs = 0},
        TrialCase{.name = "EmptyHand", .hand = {}, .trials = 0}),
    [](const ::testing::TestParamInfo<TrialCase>& info) { return info.param.name; });

// The three nines form a new meld, the queen joins the four on the table and the five is the
// discard, so no card is left over. Without that early end, five cards could take up to six
// trials.
TEST(Restarts, APerfectPlanEndsTheTrials) {
    PlannerTable t;
    t.meld({kJackSpades, 1120, 1130, 1140, 1111, 1121, 1131});
    t.meld({kQueenSpades, kQueenClubs, kQueenDiamonds, kQueenHearts});
    t.hand({kNineSpades, kNineClubs, kNineDiamonds, kQueenSpades1, kFiveSpades});
    EXPECT_EQ(plannedTrials(t), 1);
}

TEST(Restarts, TheSameSeedPlansTheSameWay) {
    auto planOnce = [] {
        PlannerTable t;
        t.meld({kNineSpades, kNineClubs, kNineDiamonds});
        t.hand({kKingSpades, kFiveSpades, kKingClubs, kFiveClubs, kJoker, kKingDiamonds,
                kFiveDiamonds, kSevenHearts, kQueenSpades, kQueenClubs});
        // Seeded inside the lambda on a fresh table, so the second run cannot start from where the
        // first left the generator.
        t.g.random.seed(77);
        int cardsLeft = 0;
        int discardSlot = 0;
        int discardValue = 0;
        std::string plan;
        const int score = planMeldsWithRestarts(t.g, t.port, PlannerTable::kPlayer, cardsLeft,
                                                discardSlot, discardValue, plan);
        return plan + "|" + std::to_string(score) + "|" + std::to_string(discardSlot);
    };
    EXPECT_EQ(planOnce(), planOnce());
}

}  // namespace
}  // namespace ridavez
