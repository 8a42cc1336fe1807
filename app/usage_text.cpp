// The one description of the game's command line: --help prints it, and the manual page
// is made from it.

#include "app/app_options.h"
#include "ridavez_version.h"
#include "shell/card_options.h"
#include "table/view_mapping.h"

namespace ridavez {

// Adjacent literals merge into one, and + joins them to the computed numbers; a + between two bare
// literals would not compile, so a new break in the text needs a std::string beside it. An option
// added to parseAppOptions has to be described here by hand, since the text does not read the
// option tables.
std::string usageText() {
    const std::string largest = std::to_string(kLargestScreenLongSidePx) + " x " +
                                std::to_string(kLargestScreenShortSidePx);
    // Only the deals for 2 and 6 players are looked up. The text gives the first to 2 or 3 players
    // and the second to more; that grouping and the range 2 to 6 are fixed wording, to be kept in
    // step with defaultCardsDealtFor and the player limits.
    const std::string smallDeal = std::to_string(defaultCardsDealtFor(kFewestPlayers));
    const std::string largeDeal = std::to_string(defaultCardsDealtFor(kMostPlayers));
    return "Usage: ridavez [option...]\n"
           "Plays Ridavez, a partnership rummy card game, in a full-screen window.\n"
           "Options that take a value take it as --option VALUE or --option=VALUE.\n"
           "\n"
           "  --help                 show this text and end\n"
           "  --version              show the version and end\n"
           "  --resolution WxH       lay the table out for a screen of W x H pixels\n"
           "                         (at most " +
           largest +
           ", either way round), for example\n"
           "                         --resolution 1024x768; also written RESOLUTION1024x768\n"
           "                         (default: the size of the screen)\n"
           "  --seed N               deal from a fixed seed, the same cards every time\n"
           "                         (default: a new seed from the clock)\n"
           "  --players N            play with N players (2 to 6) from the first hand, with\n"
           "                         the deal that belongs to them: " +
           smallDeal +
           " cards for 2 or 3\n"
           "                         players, " +
           largeDeal +
           " for more (default: the card options)\n"
           "  --deal-at-once         skip the splash and the main menu\n"
           "  --screenshot FILE      write the first dealt table to FILE (PNG) and end\n"
           "\n"
           "Settings, the games-won tally and saved hands are kept in\n"
           "$APPDATA (or $XDG_DATA_HOME, or ~/.local/share)/Tamberlyn Software/Ridavez.\n";
}

// Ends with its own line break because main prints it with fputs, which adds none.
std::string versionLine() {
    return std::string("ridavez ") + kProgramVersion + "\n";
}

}  // namespace ridavez
