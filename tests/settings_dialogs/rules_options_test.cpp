/*
 * Checks the mapping between stored rule flags and radio button indices, in both directions and
 * without a dialog.
 */
#include "shell/rules_options.h"

#include <gtest/gtest.h>

namespace ridavez {
namespace {

TEST(RulesOptions, StoredValueSelectsButtonOfItsAbsoluteValue) {
    EXPECT_EQ(ruleChoiceFor(0), 0);
    EXPECT_EQ(ruleChoiceFor(kFlagTrue), 1);
    EXPECT_EQ(ruleChoiceFor(1), 1);
}

// Position in the array decides which setting is written, so reordering the groups without the
// callers would store a choice under the wrong rule.
TEST(RulesOptions, ContinueStoresZeroOrMinusOneInGroupOrder) {
    Settings settings;
    storeRuleChoices(settings, {1, 0, 1, 0});
    EXPECT_EQ(settings.mustAskPartner, kFlagTrue);
    EXPECT_EQ(settings.exactSevenRidavez, 0);
    EXPECT_EQ(settings.twoNaturalsAlways, kFlagTrue);
    EXPECT_EQ(settings.red3LastCardMeldOut, 0);
}

TEST(RulesOptions, OpeningAndStoringKeepsEveryStoredValue) {
    for (int value : {0, kFlagTrue}) {
        Settings settings;
        // Each group holds a pointer to a member of Settings, which lets one loop reach all the
        // rule flags. The copy for comparison is taken after this loop, once the flags have their
        // test value.
        for (const RuleGroup& group : ruleGroups())
            settings.*group.setting = value;
        const Settings before = settings;
        std::array<int, kRuleGroupCount> choices{};
        for (int i = 0; i < kRuleGroupCount; ++i)
            choices[i] = ruleChoiceFor(settings.*ruleGroups()[i].setting);
        storeRuleChoices(settings, choices);
        EXPECT_EQ(settings, before);
    }
}

}  // namespace
}  // namespace ridavez
