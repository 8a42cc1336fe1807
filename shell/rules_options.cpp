/*
 * Holds the table of rule variants and converts between stored settings and button numbers. The
 * dialog reads the table for its texts and calls ruleChoiceFor() to pick the opening button;
 * storeRuleChoices() goes the other way through ruleValueFor(). Table order links the two
 * directions, as the same index names a group on screen and in the array of choices.
 */
#include "shell/rules_options.h"

#include <cstdlib>

namespace ridavez {

const std::array<RuleGroup, kRuleGroupCount>& ruleGroups() {
    // Built once, on the first call, so references to it stay valid. The size is fixed by
    // kRuleGroupCount: with a row too few the code would still compile, but the last group would
    // have a null setting pointer.
    static const std::array<RuleGroup, kRuleGroupCount> groups{{
        {&Settings::mustAskPartner,
         "When going out, you can make it compulsory to ask permission from your partner first",
         "Your choice will apply to all players",
         {{{"No need to ask your partner when you want to go out",
            "You do not have to ask your partner whether you can go out, but if you do ask then "
            "you have to follow her directions"},
           {"You must ask your partner whether you can go out",
            "You must ask your partner whether you can go out, you cannot just go out"}}}},
        {&Settings::exactSevenRidavez,
         "Ridavezs can exceed 7 cards, or be restricted to exactly 7 cards",
         "",
         {{{"Ridavezs can be any size 7 or more cards",
            "Ridavezs can be any size of 7 or more cards"},
           {"Ridavezs can ONLY be exactly 7 cards",
            "Ridavezs can ONLY be exactly 7 cards, 8 is not allowed"}}}},
        {&Settings::twoNaturalsAlways,
         "There is an option that you always need 2 natural cards matching the Upcard to pick "
         "up the Discard pile, even if it is not frozen",
         "",
         {{{"2 natural cards are ONLY needed when the pile is frozen",
            "2 natural cards are ONLY needed to pick up the discard pile when the pile is frozen"},
           {"2 natural cards are ALWAYS  needed ",
            "2 natural cards are ALWAYS needed to pick up the discard pile "}}}},
        {&Settings::red3LastCardMeldOut,
         "If you get to the last Stockpile card and it is a Red 3, then you have the option for "
         "the player taking it to play his melds, or to stop play immediately as the Red 3 "
         "cannot be replaced from the Stockpile",
         "",
         {{{"In this situation the game stops immediately",
            "In this situation the game stops immediately, without the player melding more "
            "cards"},
           {"In this situation the player may meld out all the cards they can",
            "In this situation the player may held out her cards"}}}},
    }};
    return groups;
}

int ruleChoiceFor(int storedValue) {
    // Stored values of -1, 1 and 5 all select button 1, which keeps the result within the pair.
    return std::abs(storedValue) == 0 ? 0 : 1;
}

int ruleValueFor(int choice) {
    // A stored 5 is therefore not kept: it opens on button 1 and goes back as kFlagTrue.
    return choice == 0 ? 0 : kFlagTrue;
}

void storeRuleChoices(Settings& settings, const std::array<int, kRuleGroupCount>& choices) {
    // Each group's member pointer picks the field to write. Choices of 1, 0, 0, 1 set
    // mustAskPartner and red3LastCardMeldOut to kFlagTrue and the other two to 0.
    for (int i = 0; i < kRuleGroupCount; ++i)
        settings.*ruleGroups()[i].setting = ruleValueFor(choices[i]);
}

}  // namespace ridavez
