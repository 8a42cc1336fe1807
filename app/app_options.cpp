/*
 * Turns the argument list into options, an action and perhaps an error, and holds the help and
 * version texts. parseAppOptions walks the arguments once from left to right; takeValue stores the
 * values of the program's own options, while the window system's options are recognised only so
 * that they do not count as mistakes. The first mistake stops the walk, so a caller must look at
 * the error before the action or the options.
 */
#include "app/app_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include "shell/command_line.h"

namespace ridavez {

namespace {

constexpr char kVersion[] = "3.25";
constexpr std::string_view kResolutionWord = "RESOLUTION";

// The window system's options, handed to it untouched: those taking a value, then flags.
constexpr std::array<std::string_view, 8> kWindowSystemValueOptions{
    "-platform",   "-display",         "-geometry",     "-style",
    "-stylesheet", "-qwindowgeometry", "-qwindowtitle", "-qwindowicon"};
constexpr std::array<std::string_view, 5> kWindowSystemFlags{"-reverse", "-nograb", "-dograb",
                                                             "-sync", "-widgetcount"};

// The whole text must be the number: "4x" stops at the x, and an empty text, a leading plus or
// space, or a value too large for the type is refused as well.
template <typename Number>
bool readNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// The window system takes its options with one dash or two.
template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, const std::string& arg) {
    const std::string oneDash = arg.rfind("--", 0) == 0 ? arg.substr(1) : arg;
    return std::find(names.begin(), names.end(), oneDash) != names.end();
}

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The word may stand anywhere in the argument and in any case, so "/resolution800x600" matches;
// the size behind it is not checked here.
bool isResolutionSwitch(const std::string& arg) {
    return upper(arg).find(kResolutionWord) != std::string::npos;
}

// An option with its value; false with the error filled in when the value is bad.
bool takeValue(const std::string& option, const std::string& value, AppOptionsResult& result) {
    if (option == "--screenshot") {
        result.options.screenshotFile = value;
        result.options.dealAtOnce = true;
    } else if (option == "--players") {
        int players = 0;
        if (!readNumber(value, players) || players < kFewestPlayers || players > kMostPlayers) {
            result.error = "--players takes a number from 2 to 6, not " + value;
            return false;
        }
        result.options.players = players;
    } else {
        // Reached for every option but the two above, so a new option with a value needs its own
        // branch here as well as a place in parseAppOptions.
        std::uint64_t seed = 0;
        if (!readNumber(value, seed)) {
            result.error = "--seed takes a whole number, not " + value;
            return false;
        }
        result.options.seed = seed;
    }
    return true;
}

}  // namespace

AppOptionsResult parseAppOptions(const std::vector<std::string>& args) {
    AppOptionsResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            result.action = AppAction::printHelp;
        } else if (arg == "--version") {
            // --help wins over --version in either order: it overwrites the action, while
            // --version sets it only if nothing else has.
            if (result.action == AppAction::play) result.action = AppAction::printVersion;
        } else if (arg == "--deal-at-once") {
            result.options.dealAtOnce = true;
        } else if (arg == kNewGameMarker) {
            result.options.newGameMarker = true;
        } else if (arg == kReplayMarker) {
            result.options.replayMarker = true;
        } else if (isResolutionSwitch(arg)) {
            result.options.resolutionSwitch = arg;
        } else if (arg == "--screenshot" || arg == "--players" || arg == "--seed") {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return result;
            }
            // Stepping past the value keeps it from being read as an option, so a file named
            // resolution.png is not taken for a resolution switch.
            if (!takeValue(arg, args[++i], result)) return result;
        } else if (among(kWindowSystemValueOptions, arg)) {
            // The value is skipped unread; when the option comes last, the index passes the end
            // and the loop simply ends.
            ++i;
        } else if (!among(kWindowSystemFlags, arg)) {
            result.error = "unknown option " + arg + " (ridavez --help lists the options)";
            return result;
        }
    }
    return result;
}

// The player range is written out here and in takeValue's message, so both must change with
// kFewestPlayers and kMostPlayers.
std::string usageText() {
    return "Usage: ridavez [option...]\n"
           "Plays Ridavez, a partnership rummy card game, in a full-screen window.\n"
           "\n"
           "  --help                 show this text and end\n"
           "  --version              show the version and end\n"
           "  RESOLUTION<w>x<h>      lay the table out for a screen of w x h pixels,\n"
           "                         for example RESOLUTION1024x768\n"
           "  --seed N               deal from a fixed seed (the same cards every time)\n"
           "  --players N            play with N players (2 to 6) from the first hand\n"
           "  --deal-at-once         skip the splash and the main menu\n"
           "  --screenshot FILE      write the first dealt table to FILE (PNG) and end\n"
           "\n"
           "Settings, the games-won tally and saved hands are kept in\n"
           "$APPDATA (or $XDG_DATA_HOME, or ~/.local/share)/Tamberlyn Software/Ridavez.\n";
}

std::string versionLine() {
    return std::string("ridavez ") + kVersion + "\n";
}

}  // namespace ridavez
