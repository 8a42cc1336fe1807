#include "sim_options.h"

#include <charconv>

namespace ridavez::sim {

namespace {

struct RuleOption {
    const char* name;
    int minimum;
    int maximum;
    int onValue;  // the value a bare switch sets; 0 for options that need a value
    int Settings::*field;
};

// Flags keep the style of their settings field: 0/1 or 0/-1.
constexpr RuleOption kRuleOptions[] = {
    {"--players", 2, 6, 0, &Settings::playerCount},
    {"--dealt", 1, 20, 0, &Settings::cardsDealt},
    {"--aces-wild", 0, 1, 1, &Settings::acesWild},
    {"--draw-two", 0, 1, 1, &Settings::drawTwo},
    {"--must-ask", -1, 0, -1, &Settings::mustAskPartner},
    {"--two-naturals", -1, 0, -1, &Settings::twoNaturalsAlways},
    {"--exact-seven", -1, 0, -1, &Settings::exactSevenRidavez},
    {"--red3-meld-out", -1, 0, -1, &Settings::red3LastCardMeldOut},
    {"--ridavezs-to-go-out", 1, 2, 0, &Settings::ridavezsToGoOut},
    {"--play-style", 0, 2, 0, &Settings::playStyle},
    {"--pile-counts", 0, 1, 1, &Settings::pileCountsForFirstMeld},
};

const RuleOption* findRuleOption(const std::string& name) {
    for (const RuleOption& option : kRuleOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

template <typename Number>
bool parseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Splits "--name=value" into its parts; a bare "--name" gives no value.
void splitOption(const std::string& arg, std::string& name, std::optional<std::string>& value) {
    const size_t equals = arg.find('=');
    name = arg.substr(0, equals);
    if (equals != std::string::npos) value = arg.substr(equals + 1);
}

std::string parseRuleOption(const RuleOption& option, std::optional<std::string> value,
                            const std::vector<std::string>& args, size_t& i, SimOptions& out) {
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
    if (number < option.minimum || number > option.maximum) {
        return std::string(option.name) + ": out of range: " + std::to_string(number);
    }
    out.overrides[option.name] = number;
    return {};
}

// "--styles A,B": the play style of partnership 0 (odd seats), then of partnership 1.
std::string parseStyles(const std::string& value, SimOptions& out) {
    const size_t comma = value.find(',');
    std::array<int, 2> styles{};
    const char* usage = "--styles takes two play styles 0..2, as in 0,2";
    if (comma == std::string::npos || !parseNumber(value.substr(0, comma), styles[0]) ||
        !parseNumber(value.substr(comma + 1), styles[1]))
        return usage;
    for (const int style : styles) {
        if (style < 0 || style > 2) return usage;
    }
    out.styles = styles;
    return {};
}

std::string parseOwnOption(const std::string& name, std::optional<std::string> value,
                           const std::vector<std::string>& args, size_t& i, SimOptions& out) {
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
    if (name == "--help" || name == "-h") {
        out.showHelp = true;
        return {};
    }
    if (name != "--hands" && name != "--seed" && name != "--human" && name != "--styles" &&
        name != "--history")
        return "unknown option " + name;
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
    if (name == "--history") {
        if (value->empty()) return "--history takes a file name";
        out.historyFile = *value;
        return {};
    }
    if (name == "--hands") {
        if (!parseNumber(*value, out.hands) || out.hands < 1)
            return "--hands takes a number above 0";
        return {};
    }
    if (!parseNumber(*value, out.seed)) return "--seed takes a whole number";
    return {};
}

}  // namespace

ParseResult parseSimOptions(const std::vector<std::string>& args) {
    ParseResult result;
    for (size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        std::string name;
        std::optional<std::string> value;
        splitOption(args[i], name, value);
        if (const RuleOption* rule = findRuleOption(name)) {
            result.error = parseRuleOption(*rule, value, args, i, result.options);
        } else {
            result.error = parseOwnOption(name, value, args, i, result.options);
        }
    }
    return result;
}

void applyOverrides(const std::map<std::string, int>& overrides, Settings& settings) {
    for (const auto& [name, value] : overrides) {
        if (const RuleOption* rule = findRuleOption(name)) settings.*(rule->field) = value;
    }
}

std::string simUsage() {
    return "usage: ridavez-sim [--hands N] [--seed S] [--human auto|monkey|computer|automeld]\n"
           "                   [--random-options] [--trace] [--history FILE]\n"
           "                   [--styles A,B]  (play style of partnership 0 and of 1)\n"
           "                   [--save-load-check]\n"
           "                   [--players 2..6] [--dealt 1..20] [--aces-wild] [--draw-two]\n"
           "                   [--must-ask] [--two-naturals] [--exact-seven] [--red3-meld-out]\n"
           "                   [--ridavezs-to-go-out 1|2] [--play-style 0..2] "
           "[--pile-counts[=0|1]]\n"
           "Switches take =0 or =1 to set them off or on.\n";
}

}  // namespace ridavez::sim
