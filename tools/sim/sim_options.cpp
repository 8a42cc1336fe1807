/*
 * Turns the command line into a ParseResult, and prints the help from the same table of rule
 * options that parses them. parseSimOptions splits each argument at its equals sign and hands it
 * to the rule table or to the chain of the simulator's own options. The parsers share the argument
 * index and move it on when they take the next argument as a value. Each returns an empty string
 * on success and otherwise the error text, which ends the loop. Rule settings are only collected
 * by name as numbers; applyOverrides writes them into a Settings record when it is called.
 */
#include "sim_options.h"

#include <charconv>

#include "ridavez_version.h"

namespace ridavez::sim {

namespace {

// One row serves parsing, applying and help alike. Both bounds are inclusive and in the field's
// own flag style, so a 0/-1 switch has minimum -1 and maximum 0. The member pointer lets the same
// code read or write whichever setting the row names.
struct RuleOption {
    const char* name;
    int minimum;
    int maximum;
    int onValue;  // the value a bare switch sets; 0 for options that need a value
    int Settings::*field;
    const char* help;
};

// Flags keep the style of their settings field: 0/1 or 0/-1.
constexpr RuleOption kRuleOptions[] = {
    {"--players", 2, 6, 0, &Settings::playerCount, "number of players, 2 to 6"},
    {"--dealt", 1, 20, 0, &Settings::cardsDealt, "cards dealt to each player, 1 to 20"},
    {"--aces-wild", 0, 1, 1, &Settings::acesWild, "aces are wild instead of deuces"},
    {"--draw-two", 0, 1, 1, &Settings::drawTwo, "draw two cards from the stockpile"},
    {"--must-ask", -1, 0, -1, &Settings::mustAskPartner, "ask the partner before going out"},
    {"--two-naturals", -1, 0, -1, &Settings::twoNaturalsAlways,
     "two natural cards always needed to take the pile"},
    {"--exact-seven", -1, 0, -1, &Settings::exactSevenRidavez,
     "ridavezs must be exactly seven cards"},
    {"--red3-meld-out", -1, 0, -1, &Settings::red3LastCardMeldOut,
     "a red three as the last card lets its taker meld out"},
    {"--ridavezs-to-go-out", 1, 2, 0, &Settings::ridavezsToGoOut,
     "ridavezs needed to go out, 1 or 2"},
    {"--play-style", 0, 2, 0, &Settings::playStyle,
     "computer play style: 0 very conservative, 1 sensible, 2 cowboy"},
    {"--pile-counts", 0, 1, 1, &Settings::pileCountsForFirstMeld,
     "all discard pile cards taken count for the first meld"},
};

// The column the descriptions of the help text start in.
constexpr std::size_t kHelpColumn = 28;

// The match is exact, and nullptr means the name is no rule option. parseSeatStyles uses the
// result for "--players" without a test, so that row must stay in the table.
const RuleOption* findRuleOption(const std::string& name) {
    for (const RuleOption& option : kRuleOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// Succeeds only if the whole text is one number that fits the type: "", "12x", " 5" and "+5" all
// fail, and so does "-1" for the unsigned seed. After a failure the value may still have changed,
// as "12x" leaves 12 in it, so callers must go by the result.
template <typename Number>
bool parseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Splits "--name=value" into its parts; a bare "--name" gives no value.
void splitOption(const std::string& arg, std::string& name, std::optional<std::string>& value) {
    // Only the first equals sign splits, so a file name may hold others. "--hands=" gives an empty
    // value, which is not the same as no value: the next argument is then not fetched.
    const size_t equals = arg.find('=');
    name = arg.substr(0, equals);
    if (equals != std::string::npos) value = arg.substr(equals + 1);
}

std::string parseRuleOption(const RuleOption& option, std::optional<std::string> value,
                            const std::vector<std::string>& args, size_t& i, SimOptions& out) {
    // A bare switch never takes the next argument: in "--aces-wild 0" the 0 is read as an option
    // of its own and refused as unknown. Only =0 turns a switch off.
    if (!value && option.onValue == 0) {
        if (i + 1 >= args.size()) return std::string(option.name) + " needs a value";
        value = args[++i];
    }
    int number = option.onValue;
    if (value && !parseNumber(*value, number)) {
        return std::string(option.name) + ": not a number: " + *value;
    }
    // A switch given as =1 means "on" whatever the field's flag style.
    if (option.onValue == -1 && number == 1) number = -1;
    // Runs after the change of 1 to -1 above, so "--must-ask=1" is stored as -1 and passes, while
    // "--must-ask=2" is refused.
    if (number < option.minimum || number > option.maximum) {
        return std::string(option.name) + ": out of range: " + std::to_string(number);
    }
    // An option given twice keeps its last value.
    out.overrides[option.name] = number;
    return {};
}

bool parseStyle(const std::string& text, int& style) {
    if (text == "expert") {
        style = kExpertStyle;
        return true;
    }
    // The digit 3 is refused although it equals kExpertStyle: the Expert is chosen by its word
    // alone.
    return parseNumber(text, style) && style >= 0 && style <= 2;
}

// "--styles A,B": the play style of partnership 0 (odd seats), then of partnership 1.
std::string parseStyles(const std::string& value, SimOptions& out) {
    const size_t comma = value.find(',');
    std::array<int, 2> styles{};
    const char* usage = "--styles takes two play styles 0..2 or expert, as in expert,2";
    // Everything after the first comma must be one style, so "1,2,0" fails on "2,0". The styles
    // are stored only when both halves are good: "expert,2" gives 3 and 2.
    if (comma == std::string::npos || !parseStyle(value.substr(0, comma), styles[0]) ||
        !parseStyle(value.substr(comma + 1), styles[1]))
        return usage;
    out.styles = styles;
    return {};
}

// "--seat-styles S1,S2,...": the play style of every seat from seat 1 on.
std::string parseSeatStyles(const std::string& value, SimOptions& out) {
    // The limits on the number of seats come from the "--players" row, so the two options cannot
    // drift apart.
    const RuleOption& players = *findRuleOption("--players");
    const std::string usage = "--seat-styles takes a play style 0..2 or expert for each of " +
                              std::to_string(players.minimum) + " to " +
                              std::to_string(players.maximum) + " seats, as in 2,expert,2,2";
    std::vector<int> styles;
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        int style = 0;
        // Without a further comma the length passed is huge and substr stops at the end of the
        // text. A trailing comma leaves an empty last entry, which is no style, so "2,2," is
        // refused.
        if (!parseStyle(value.substr(start, comma - start), style)) return usage;
        styles.push_back(style);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    const int seats = static_cast<int>(styles.size());
    if (seats < players.minimum || seats > players.maximum) return usage;
    out.seatStyles = styles;
    return {};
}

std::string parseCount(const std::string& name, const std::string& value, int minimum, int& out) {
    if (!parseNumber(value, out) || out < minimum)
        return name + " takes a number of at least " + std::to_string(minimum);
    return {};
}

std::string parseOwnOption(const std::string& name, std::optional<std::string> value,
                           const std::vector<std::string>& args, size_t& i, SimOptions& out) {
    // The plain flags return before the value is fetched further down, so they never swallow the
    // argument after them.
    if (name == "--random-options") {
        out.randomOptions = true;
        return {};
    }
    if (name == "--save-load-check") {
        out.saveLoadCheck = true;
        return {};
    }
    if (name == "--trace") {
        out.trace = true;
        return {};
    }
    if (name == "--keep-going") {
        out.keepGoing = true;
        return {};
    }
    if (name == "--help" || name == "-h") {
        out.showHelp = true;
        return {};
    }
    if (name == "--version") {
        out.showVersion = true;
        return {};
    }
    if (name == "--tournament") {
        out.tournament = true;
        return {};
    }
    if (name == "--mistakes") {
        out.mistakes = true;
        return {};
    }
    // Unknown names are turned away before a value is sought, so the error names the option
    // instead of asking for its value. A new option with a value needs its name here and a branch
    // of its own below.
    if (name != "--hands" && name != "--seed" && name != "--human" && name != "--styles" &&
        name != "--seat-styles" && name != "--history" && name != "--games" &&
        name != "--expert-ms")
        return "unknown option " + name;
    // The next argument is taken whatever it looks like: "--hands --seed" fails because "--seed"
    // is not a number.
    if (!value) {
        if (i + 1 >= args.size()) return name + " needs a value";
        value = args[++i];
    }
    if (name == "--human") {
        if (*value == "auto")
            out.human = PilotKind::autopilot;
        else if (*value == "monkey")
            out.human = PilotKind::monkey;
        else if (*value == "computer")
            out.human = PilotKind::computer;
        else if (*value == "automeld")
            out.human = PilotKind::autoMeld;
        else
            return "--human takes auto, monkey, computer or automeld";
        return {};
    }
    if (name == "--styles") return parseStyles(*value, out);
    if (name == "--seat-styles") return parseSeatStyles(*value, out);
    if (name == "--history") {
        if (value->empty()) return "--history takes a file name";
        out.historyFile = *value;
        return {};
    }
    // Zero has a meaning of its own in the fields of both counts, but it can only be had by
    // leaving the option out, since the least number taken is 1.
    if (name == "--games") return parseCount(name, *value, 1, out.games);
    if (name == "--expert-ms") return parseCount(name, *value, 1, out.expertBudgetMs);
    if (name == "--hands") {
        if (!parseNumber(*value, out.hands) || out.hands < 1)
            return "--hands takes a number above 0";
        return {};
    }
    // Reached by elimination: every other name in the list above has returned by now, so a listed
    // name without its own branch would be read as the seed.
    if (!parseNumber(*value, out.seed)) return "--seed takes a whole number";
    return {};
}

// --seat-styles names every seat, so it fixes the number of players.
std::string checkSeatStyles(const SimOptions& options) {
    // Called once all arguments are read, so the order of the options does not matter. With
    // "2,expert,2,2" a "--players 4" is accepted and a "--players 6" refused.
    if (options.seatStyles.empty()) return {};
    if (options.randomOptions)
        return "--seat-styles names every seat, and --random-options changes the number of "
               "players";
    const int seats = static_cast<int>(options.seatStyles.size());
    const auto players = options.overrides.find("--players");
    if (players != options.overrides.end() && players->second != seats)
        return "--seat-styles names " + std::to_string(seats) + " seats, but --players is " +
               std::to_string(players->second);
    return {};
}

}  // namespace

ParseResult parseSimOptions(const std::vector<std::string>& args) {
    ParseResult result;
    for (size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        std::string name;
        std::optional<std::string> value;
        splitOption(args[i], name, value);
        // Has to come before the table lookup, because the "--play-style" row takes only numbers
        // and would refuse the word. Both spellings are caught, and the second skips the extra
        // argument.
        if (name == "--play-style" &&
            (value == "expert" || (!value && i + 1 < args.size() && args[i + 1] == "expert"))) {
            if (!value) ++i;
            result.options.expertEverywhere = true;
            // The override holds a style the Settings field can take, 2, while expertEverywhere
            // carries the choice of the Expert itself.
            result.options.overrides["--play-style"] = kExpertFallbackStyle;
        } else if (const RuleOption* rule = findRuleOption(name)) {
            result.error = parseRuleOption(*rule, value, args, i, result.options);
        } else {
            result.error = parseOwnOption(name, value, args, i, result.options);
        }
    }
    if (result.error.empty()) result.error = checkSeatStyles(result.options);
    // The count needs no range check here, since parseSeatStyles has already held it to the limits
    // of "--players".
    if (result.error.empty() && !result.options.seatStyles.empty())
        result.options.overrides["--players"] = static_cast<int>(result.options.seatStyles.size());
    return result;
}

// Settings that are not named keep their values, and a name outside the table is passed over.
// Values are written unchecked, so they must already have been through the parser.
void applyOverrides(const std::map<std::string, int>& overrides, Settings& settings) {
    for (const auto& [name, value] : overrides) {
        if (const RuleOption* rule = findRuleOption(name)) settings.*(rule->field) = value;
    }
}

namespace {

// "--hands N" with its indent is 11 characters and gets 17 spaces to reach column 28. An empty
// option gives a continuation line, and one too long for the column still gets a single space.
std::string helpLine(const std::string& option, const std::string& text) {
    const std::string start = "  " + option;
    const std::string gap(start.size() < kHelpColumn ? kHelpColumn - start.size() : 1, ' ');
    return start + gap + text + "\n";
}

// On is 1 for some fields and -1 for others, so the test is against 0.
std::string flagDefault(int value) {
    return value == 0 ? "off" : "on";
}

std::string ruleHelp(const RuleOption& option) {
    // The default comes from a fresh Settings, not from the set-up file.
    const int value = Settings{}.*(option.field);
    if (option.onValue == 0) {
        return helpLine(std::string(option.name) + " N",
                        std::string(option.help) + " (default " + std::to_string(value) + ")");
    }
    return helpLine(std::string(option.name) + "[=0|1]",
                    std::string(option.help) + " (default " + flagDefault(value) + ")");
}

}  // namespace

// The one description of the simulator's command line: --help prints it, and the manual
// page is made from it.
std::string simUsage() {
    // Supplies the defaults for hands and seed; the other defaults in this part are typed into the
    // text and have to be kept in step by hand.
    const SimOptions defaults;
    std::string text =
        "Usage: ridavez-sim [option...]\n"
        "Plays whole games of Ridavez headless, every seat automated, checks the table after\n"
        "every move and prints a summary that is the same for the same seed and options.\n"
        "Options that take a value take it as --option VALUE or --option=VALUE.\n"
        "\n";
    text += helpLine("--help", "show this text and end");
    text += helpLine("--version", "show the version and end");
    text += helpLine("--hands N", "hands to play (default " + std::to_string(defaults.hands) + ")");
    text += helpLine("--seed S",
                     "the seed of the games (default " + std::to_string(defaults.seed) + ")");
    text += helpLine("--human KIND",
                     "who plays the human's seat: auto (melds what the planners suggest),");
    text += helpLine("", "monkey (random moves, then proper play), computer (the");
    text += helpLine("", "computer seats' own decisions) or automeld (default auto)");
    text += helpLine("--random-options", "random rule options for every game (default off)");
    text +=
        helpLine("--styles A,B", "play style of partnership 0 and of partnership 1, each 0..2 or");
    text += helpLine("", "expert, set at every turn (default: --play-style for both)");
    text += helpLine("--seat-styles S1,S2,...", "play style of each seat from seat 1 on, each");
    text += helpLine("", "0..2 or expert, set at every turn over --styles; one");
    text += helpLine("", "entry a seat, so it sets --players (default: none)");
    text += helpLine("--mistakes", "count each partnership's mistakes and dashes to the");
    text += helpLine("", "exit, per 1000 hands, in the summary (default off)");
    text += helpLine("--tournament",
                     "every seat, the human's too, plays as the computer seats do, and");
    text += helpLine("", "every hand is dealt from the seed and its number alone (default off)");
    text += helpLine("--games N", "stop once N games are won (default: --hands ends the run)");
    text += helpLine("--expert-ms M",
                     "the Expert's thinking per decision in milliseconds (default 100)");
    text += helpLine("--save-load-check",
                     "save each hand at a random turn and deal it again in a fresh");
    text += helpLine("", "program (default off)");
    text += helpLine("--trace", "every message to standard error as it is shown (default off)");
    text +=
        helpLine("--keep-going", "play on after a violation and count the violations by kind on");
    text += helpLine("", "standard error (default: stop at the first)");
    text += helpLine("--history FILE",
                     "add every finished hand and game to this statistics file (default: none)");
    text +=
        "\nRule options, over the set-up file's settings for this run only (a switch\n"
        "alone is on; =0 sets it off, =1 on):\n";
    // A new row in the table shows up in the help by itself.
    for (const RuleOption& option : kRuleOptions)
        text += ruleHelp(option);
    text += helpLine("--play-style expert", "the Expert plays every computer seat");
    text +=
        "\nThe run keeps its set-up file and saved hands in a fresh folder of its own\n"
        "under the temporary folder, removed when it ends.\n";
    return text;
}

std::string simVersionLine() {
    return std::string("ridavez-sim ") + kProgramVersion + "\n";
}

}  // namespace ridavez::sim
