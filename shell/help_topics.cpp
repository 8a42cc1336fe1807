/*
 * Lists the help pages in contents order and picks the page for a topic number: the two options
 * topics have pages of their own, and any other number gets the contents page.
 */
#include "shell/help_topics.h"

#include "model/port.h"
#include "shell/card_options.h"
#include "shell/rules_options.h"

namespace ridavez {

const std::vector<HelpPage>& helpPages() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<HelpPage> pages{
        {"index.html", "Welcome to Ridavez"},
        {"cards.html", "The cards and their points"},
        {"play.html", "How a hand is played"},
        {"first-turn.html", "Your first turn"},
        {"melds.html", "Melds and ridavezs"},
        {"pile.html", "The discard pile"},
        {"going-out.html", "Going out"},
        {"scoring.html", "Scoring and winning"},
        {"card-options.html", "Card options"},
        {"rules-options.html", "Rules options"},
        {"table.html", "Playing at the table: mouse and keys"},
        {"menus.html", "The main menu and the table's menu"},
        {"saved-hands.html", "Saved hands"},
        {"review.html", "Review, replay and the score card"},
        {"hints.html", "Hints"},
        {"preferences.html", "Preferences"},
        {"statistics.html", "Statistics"},
    };
    return pages;
}

std::string helpPageForTopic(int topic) {
    switch (topic) {
        case kRulesHelpTopic:
            return "rules-options.html";
        case kCardOptionsHelpTopic:
            return "card-options.html";
        default:
            // Relies on index.html staying first in the list; a topic of 0 or a negative one ends
            // up here too.
            return helpPages().front().file;
    }
}

}  // namespace ridavez
