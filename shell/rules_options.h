#pragma once

// The rules options dialog FormCanB: four rule variants, each a pair of option buttons.
// The first button of a pair stands for 0, the second for -1; a stored value opens on the
// button of its absolute value. A change never restarts the game: every rule reads the
// setting the next time it decides.

#include <array>

#include "model/settings.h"

namespace ridavez {

inline constexpr char kRulesOptionsCaption[] = "Card Options";
inline constexpr int kRulesHelpTopic = 17;
inline constexpr int kRuleGroupCount = 4;

struct RuleChoiceText {
    const char* caption;
    const char* toolTip;
};

struct RuleGroup {
    int Settings::*setting;
    const char* explanation;
    const char* explanationToolTip;  // empty: none
    std::array<RuleChoiceText, 2> choices;
};

// The groups from the top of the dialog to the bottom.
const std::array<RuleGroup, kRuleGroupCount>& ruleGroups();

// The button (0 or 1) a stored value selects.
int ruleChoiceFor(int storedValue);
// The value the selected button stands for: 0 for the first, -1 for the second.
int ruleValueFor(int choice);

// Continue: the four settings from the buttons chosen (group order).
void storeRuleChoices(Settings& settings, const std::array<int, kRuleGroupCount>& choices);

}  // namespace ridavez
