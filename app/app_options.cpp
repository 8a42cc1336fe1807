/*
 * Turns the argument list into an AppOptionsResult in one walk from left to right. An argument is
 * split at its equals sign, matched against the name tables, the game markers and the RESOLUTION
 * switch, and then stored, skipped or refused. The first mistake fills in error and ends the walk
 * with options half filled, so a caller must look at error first. Both spellings of a screen size
 * meet in takeResolution, which leaves one switch string for the layout.
 */
#include "app/app_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include "model/port.h"
#include "shell/card_options.h"
#include "shell/command_line.h"
#include "table/view_mapping.h"

namespace ridavez {

namespace {

constexpr std::string_view kResolutionWord = "RESOLUTION";
constexpr char kResolutionOption[] = "--resolution";
// More digits than any screen has pixels: the number is refused before it can overflow.
constexpr size_t kMostSizeDigits = 6;

// The window system's options, handed to it untouched: those taking a value, then flags.
constexpr std::array<std::string_view, 8> kWindowSystemValueOptions{
    "-platform",   "-display",         "-geometry",     "-style",
    "-stylesheet", "-qwindowgeometry", "-qwindowtitle", "-qwindowicon"};
constexpr std::array<std::string_view, 5> kWindowSystemFlags{"-reverse", "-nograb", "-dograb",
                                                             "-sync", "-widgetcount"};
// The program's own options that take a value.
constexpr std::array<std::string_view, 4> kValueOptions{"--screenshot", "--players", "--seed",
                                                        kResolutionOption};
constexpr std::array<std::string_view, 4> kFlags{"--help", "-h", "--version", "--deal-at-once"};

// from_chars skips no spaces and takes no plus sign, and the stop == end test refuses trailing
// text: "12" is read, "12x" is not. Overflow comes back as an error.
template <typename Number>
bool readNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// The window system takes its options with one dash or two.
template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, const std::string& arg) {
    // --platform is cut to -platform before the search, while -platform is searched as it stands,
    // so the tables hold only the one-dash spelling.
    const std::string oneDash = arg.rfind("--", 0) == 0 ? arg.substr(1) : arg;
    return std::find(names.begin(), names.end(), oneDash) != names.end();
}

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Finds the word anywhere in the argument, so a malformed switch such as xRESOLUTION800x600 gets
// the message about sizes instead of the one about unknown options.
bool isResolutionSwitch(const std::string& arg) {
    return upper(arg).find(kResolutionWord) != std::string::npos;
}

// "<w>X<h>" in any case, both whole numbers of pixels above 0.
std::optional<ScreenSize> readSize(const std::string& text) {
    const std::string size = upper(text);
    const size_t x = size.find('X');
    if (x == std::string::npos) return std::nullopt;
    // Both views point into size, which must outlive them. For "1024x768" the X is at 4, giving
    // "1024" and "768"; a second X lands in the height and makes it unreadable.
    const std::string_view width = std::string_view(size).substr(0, x);
    const std::string_view height = std::string_view(size).substr(x + 1);
    ScreenSize read;
    if (width.size() > kMostSizeDigits || height.size() > kMostSizeDigits ||
        !readNumber(width, read.width) || !readNumber(height, read.height) || read.width <= 0 ||
        read.height <= 0)
        return std::nullopt;
    return read;
}

// The old switch: "RESOLUTION<w>X<h>", any case, with an optional leading "/" or "-".
std::optional<ScreenSize> readResolutionSwitch(const std::string& arg) {
    const size_t word = upper(arg).find(kResolutionWord);
    // upper keeps the length, so word is also a position in arg. In "-RESOLUTION800x600" both
    // positions are 1, which passes; any character in front other than a slash or dash is found
    // earlier and refuses the switch.
    if (word == std::string::npos || arg.find_first_not_of("/-") < word) return std::nullopt;
    return readSize(arg.substr(word + kResolutionWord.size()));
}

std::string switchFor(ScreenSize size) {
    return std::string(kResolutionWord) + std::to_string(size.width) + "X" +
           std::to_string(size.height);
}

// Keeps `asGiven` as the switch the layout reads, or the canonical switch when empty.
bool takeResolution(const std::optional<ScreenSize>& size, const std::string& given,
                    const std::string& asGiven, AppOptionsResult& result) {
    if (!size) {
        result.error =
            "the screen size is given as WIDTHxHEIGHT in pixels, as in "
            "--resolution 1024x768 or RESOLUTION1024x768, not " +
            given;
        return false;
    }
    if (!screenSizeShowable(size->width, size->height)) {
        result.error = "a screen of " + std::to_string(size->width) + " x " +
                       std::to_string(size->height) +
                       " pixels is larger than any screen (at most " +
                       std::to_string(kLargestScreenLongSidePx) + " x " +
                       std::to_string(kLargestScreenShortSidePx) + ", either way round)";
        return false;
    }
    // asGiven is empty for --resolution, so 1024x768 becomes "RESOLUTION1024X768"; the old switch
    // goes through exactly as typed.
    result.options.resolutionSwitch = asGiven.empty() ? switchFor(*size) : asGiven;
    return true;
}

// An option with its value; false with the error filled in when the value is bad.
bool takeValue(const std::string& option, const std::string& value, AppOptionsResult& result) {
    if (option == "--screenshot") {
        if (value.empty()) {
            result.error = "--screenshot needs a file name";
            return false;
        }
        result.options.screenshotFile = value;
        result.options.dealAtOnce = true;
    } else if (option == "--players") {
        int players = 0;
        // The bounds come from constants but the message spells out 2 to 6, so the two have to be
        // changed together.
        if (!readNumber(value, players) || players < kFewestPlayers || players > kMostPlayers) {
            result.error = "--players takes a number from 2 to 6, not " + value;
            return false;
        }
        result.options.players = players;
    } else if (option == kResolutionOption) {
        return takeResolution(readSize(value), value, {}, result);
    } else {
        // Whatever is not named above is read as the seed, so a name added to kValueOptions needs
        // its own branch here.
        std::uint64_t seed = 0;
        if (!readNumber(value, seed)) {
            result.error = "--seed takes a whole number, not " + value;
            return false;
        }
        result.options.seed = seed;
    }
    return true;
}

// "--name=value" as the name and the value; a bare option gives no value.
struct SplitOption {
    std::string name;
    std::optional<std::string> value;
};

SplitOption split(const std::string& arg) {
    const size_t equals = arg.find('=');
    // Only the first equals sign splits, so --screenshot=a=b.png names the file a=b.png. "--seed="
    // gives an empty value, not a missing one, and so does not take the next argument.
    if (arg.rfind("--", 0) != 0 || equals == std::string::npos) return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

bool isFlag(const std::string& name) {
    return std::find(kFlags.begin(), kFlags.end(), name) != kFlags.end();
}

bool takesValue(const std::string& name) {
    return std::find(kValueOptions.begin(), kValueOptions.end(), name) != kValueOptions.end();
}

}  // namespace

AppOptionsResult parseAppOptions(const std::vector<std::string>& args) {
    AppOptionsResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const SplitOption option = split(arg);
        // This test has to come before isResolutionSwitch, which would match --resolution too and
        // find no size after the word.
        if (takesValue(option.name)) {
            if (!option.value && i + 1 >= args.size()) {
                result.error = option.name + " needs a value";
                return result;
            }
            // args[++i] is evaluated only when no value came with an equals sign, so the next
            // argument is consumed just in that case.
            if (!takeValue(option.name, option.value ? *option.value : args[++i], result))
                return result;
        } else if (option.value && isFlag(option.name)) {
            result.error = option.name + " takes no value";
            return result;
        } else if (arg == "--help" || arg == "-h") {
            result.action = AppAction::printHelp;
        } else if (arg == "--version") {
            // Help wins over version in either order, since only play is replaced here.
            if (result.action == AppAction::play) result.action = AppAction::printVersion;
        } else if (arg == "--deal-at-once") {
            result.options.dealAtOnce = true;
        } else if (arg == kNewGameMarker) {
            result.options.newGameMarker = true;
        } else if (arg == kReplayMarker) {
            result.options.replayMarker = true;
        } else if (isResolutionSwitch(arg)) {
            if (!takeResolution(readResolutionSwitch(arg), arg, arg, result)) return result;
        } else if (among(kWindowSystemValueOptions, arg)) {
            // Steps over the option's value, which would otherwise be judged as an option itself.
            ++i;
        } else if (!among(kWindowSystemFlags, arg)) {
            result.error = "unknown option " + arg + " (ridavez --help lists the options)";
            return result;
        }
    }
    return result;
}

void applyFirstHandOptions(const AppOptions& options, Settings& settings) {
    if (!options.players) return;
    settings.playerCount = *options.players;
    settings.cardsDealt = defaultCardsDealtFor(*options.players);
}

}  // namespace ridavez
