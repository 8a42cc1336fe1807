/*
 * Pins down the text form of a plan, in which a mark opens each part: a comma for a group, a
 * semicolon for an addition, an exclamation mark for a swap. Slots follow as two digits each, and
 * a swap ends with the number of its meld. The tests read and rebuild such texts, then check the
 * helpers that list, reorder, remove and renumber slots.
 */
#include "computer/plan_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ridavez {
namespace {

TEST(PlanText, ReadsGroupsAdditionsAndSwaps) {
    const std::vector<PlanPart> parts = parsePlan("!0512,030711,091416;02;08");
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0], (PlanPart{kPlanSwapMark, {5}, "12"}));
    EXPECT_EQ(parts[1], (PlanPart{kPlanGroupMark, {3, 7, 11}, ""}));
    EXPECT_EQ(parts[2], (PlanPart{kPlanGroupMark, {9, 14, 16}, ""}));
    EXPECT_EQ(parts[3], (PlanPart{kPlanAddMark, {2}, ""}));
    EXPECT_EQ(parts[4], (PlanPart{kPlanAddMark, {8}, ""}));
}

// The text without a leading mark must come back without one, so reading may not quietly supply
// it.
TEST(PlanText, WritesBackWhatItRead) {
    for (const std::string plan : {"", ",030711,091416;02;08", "!0512;03", "030711", ";65;70"})
        EXPECT_EQ(composePlan(parsePlan(plan)), plan);
}

TEST(PlanText, DamagedTextNeverStopsAReader) {
    // The damaged pair x1 still yields 1, and the single digit at the end is read as slot 4.
    EXPECT_EQ(planSlots(",0307x1;4"), (std::vector<int>{3, 7, 1, 4}));
    EXPECT_EQ(planSlots(",,;"), std::vector<int>{});
    EXPECT_EQ(planSlotCount("!"), 0);
}

TEST(PlanText, CountsAndFindsSlots) {
    const std::string plan = "!0512,030711;02";
    EXPECT_EQ(planSlots(plan), (std::vector<int>{5, 3, 7, 11, 2}));
    EXPECT_EQ(planSlotCount(plan), 5);
    EXPECT_TRUE(planHoldsSlot(plan, 11));
    EXPECT_FALSE(planHoldsSlot(plan, 12));  // the meld number of a swap is no slot
}

// Order within the groups and within the additions is kept, and a swap stays ahead of both.
TEST(PlanText, PutsGroupsBeforeAdditions) {
    EXPECT_EQ(groupsBeforeAdditions(";02,030711;08,091416"), ",030711,091416;02;08");
    EXPECT_EQ(groupsBeforeAdditions("!0512;02,030711"), "!0512,030711;02");
}

// An addition that loses its only slot loses its mark as well, and a slot the plan does not hold
// leaves the text unchanged.
TEST(PlanText, TakesOneSlotOut) {
    EXPECT_EQ(planWithoutSlot(",03071113;02", 7), ",031113;02");
    EXPECT_EQ(planWithoutSlot(",030711;02;08", 2), ",030711;08");
    EXPECT_EQ(planWithoutSlot(",030711", 4), ",030711");
}

TEST(PlanText, MapsSlotsAndKeepsTheSwapMeld) {
    std::vector<int> homeOf(20);
    for (int slot = 0; slot < 20; ++slot)
        homeOf[slot] = 19 - slot;
    // Slot 5 becomes 19 - 5 = 14, while the 12 after it names a meld and must not be mapped.
    EXPECT_EQ(mapPlanSlots("!0512,030711;02", homeOf), "!1412,161208;17");
    // Slots past the table keep their numbers.
    EXPECT_EQ(mapPlanSlots(",0325", homeOf), ",1625");
}

}  // namespace
}  // namespace ridavez
