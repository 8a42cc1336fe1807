// The planner over many random mid-hand tables: it leaves the table as it found it, and
// the plan, the discard, the score and the hand always agree.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "computer/meld_planner.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "random_planner_tables.h"
#include "random_table.h"
#include "table_difference.h"

namespace ridavez {
namespace {

using namespace testing;

// Hand size and meld count repeat together every 24 seeds, so sixty seeds ask for each pairing at
// least twice, before tables too big for the deck are cut down.
constexpr std::uint64_t kSeeds = 60;

struct Planned {
    int score = 0;
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string plan;
};

// What a decision may leave changed: the going-out values a shown question settles, and
// the random generator the restarts draw from.
GameState withoutAllowedChanges(GameState g, const GameState& reference) {
    // Works on a copy, so a test can still look at the real values in its own table afterwards. A
    // field not put back here counts as a difference.
    g.random = reference.random;
    g.turn.goOutPermission = reference.turn.goOutPermission;
    g.turn.goOutBarredThisTurn = reference.turn.goOutBarredThisTurn;
    g.turn.goOutQuestionSettled = reference.turn.goOutQuestionSettled;
    g.teams.refusedPlayer = reference.teams.refusedPlayer;
    g.teams.permissionsGranted = reference.teams.permissionsGranted;
    return g;
}

// Slots and points are looked up in the table after planning, so the check relies on the planner
// having left the hand in place.
void expectPlanAgreesWithHand(const GameState& g, int player, const Planned& p) {
    const std::vector<int> slots = planSlots(p.plan);
    // Without a plan the sums below do not apply; the text must be empty and no discard named.
    if (p.score == kNoPlanScore) {
        EXPECT_EQ(p.plan, "");
        EXPECT_EQ(p.discardSlot, 0);
        return;
    }
    int planPoints = 0;
    std::set<int> seen;
    for (const int slot : slots) {
        EXPECT_TRUE(slotHoldsCard(g, player, slot)) << p.plan;
        // The insert reports false for a slot already seen. A card used twice would have its
        // points subtracted twice.
        EXPECT_TRUE(seen.insert(slot).second) << "slot twice: " << p.plan;
        planPoints += handCardPoints(g, player, slot);
    }
    // Slot 0 means no discard, since hand slots count from 1.
    if (p.discardSlot != 0) {
        EXPECT_TRUE(slotHoldsCard(g, player, p.discardSlot));
        EXPECT_FALSE(seen.count(p.discardSlot)) << p.plan << " discard " << p.discardSlot;
        EXPECT_EQ(p.discardValue, handCardPoints(g, player, p.discardSlot));
    }
    // The score is the points still in hand: with 100 points held, 60 planned and a discard of 5,
    // it is 35. Without a discard the value is still subtracted, so a leftover one would upset the
    // sum.
    EXPECT_EQ(p.score, handPoints(g, player) - planPoints - p.discardValue) << p.plan;
    // Eleven cards with six planned and one discarded leave four.
    EXPECT_EQ(p.cardsLeft,
              handCount(g, player) - static_cast<int>(slots.size()) - (p.discardSlot != 0 ? 1 : 0));
    for (const PlanPart& part : parsePlan(p.plan)) {
        // Additions and swaps build on a meld already on the table, so the size rules for a new
        // meld do not fit them.
        if (part.mark != kPlanGroupMark) continue;
        int naturalRank = 0;
        int naturals = 0;
        for (const int slot : part.slots) {
            const int rank = g.hands.handRank(slot, player);
            if (isWildRank(rank)) continue;
            ++naturals;
            // Zero means no natural card has been met yet; the first one sets the rank that the
            // others must share.
            if (naturalRank == 0) naturalRank = rank;
            EXPECT_EQ(rank, naturalRank) << "one rank per meld: " << p.plan;
        }
        EXPECT_GE(part.slots.size(), 3u) << p.plan;
        // Two naturals and one wild is the smallest mixed group. This also rules out a group made
        // of wild cards alone.
        EXPECT_GE(naturals, 2) << p.plan;
        EXPECT_LE(static_cast<int>(part.slots.size()) - naturals, 3) << p.plan;
        if (g.settings.exactSevenRidavez != 0) {
            EXPECT_LE(part.slots.size(), 7u) << p.plan;
        }
    }
}

TEST(MeldPlannerOnRandomTables, LeavesTheTableAsItFoundIt) {
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        GameState g = tableFor(seed);
        HeadlessPort port;
        const GameState before = g;
        Planned p;
        p.score = planMeldsWithRestarts(g, port, g.currentPlayer, p.cardsLeft, p.discardSlot,
                                        p.discardValue, p.plan);
        const GameState after = withoutAllowedChanges(g, before);
        EXPECT_EQ(tableDifference(before, after), "") << "seed " << seed;
        EXPECT_EQ(before.meldRecords, after.meldRecords) << "seed " << seed;
        // Looks at g itself, because in the adjusted copy these values were already overwritten.
        // If the settled flag did not move, the permission must not have moved either.
        if (g.turn.goOutQuestionSettled == before.turn.goOutQuestionSettled) {
            EXPECT_EQ(g.turn.goOutPermission, before.turn.goOutPermission) << "seed " << seed;
        }
    }
}

TEST(MeldPlannerOnRandomTables, PlanDiscardScoreAndHandAgree) {
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        GameState g = tableFor(seed);
        HeadlessPort port;
        Planned p;
        p.score = planMeldsWithRestarts(g, port, g.currentPlayer, p.cardsLeft, p.discardSlot,
                                        p.discardValue, p.plan);
        // The shared check does not know the seed, so the trace adds it to its failures.
        SCOPED_TRACE("seed " + std::to_string(seed));
        expectPlanAgreesWithHand(g, g.currentPlayer, p);
    }
}

TEST(MeldPlannerOnRandomTables, OneRunOverTheRotationsAgreesToo) {
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        GameState g = tableFor(seed);
        HeadlessPort port;
        const GameState before = g;
        Planned p;
        p.score =
            planMelds(g, port, g.currentPlayer, p.cardsLeft, p.discardSlot, p.discardValue, p.plan);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(tableDifference(before, withoutAllowedChanges(g, before)), "");
        // Unlike the restarts, a single run may not draw from the generator. The comparison above
        // cannot show this, as it resets the generator first.
        EXPECT_TRUE(g.random == before.random);
        expectPlanAgreesWithHand(g, g.currentPlayer, p);
    }
}

}  // namespace
}  // namespace ridavez
