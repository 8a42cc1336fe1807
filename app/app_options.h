#pragma once

// The program's command line:
//   --help, --version     print and end, without needing a display;
//   RESOLUTION<w>X<h>     lay the table out for a screen of w × h pixels (any case, a
//                         leading "/" or "-" allowed);
//   the restart markers   passed by the program to a new instance of itself;
//   --screenshot FILE     draw the dealt table, write it to FILE as PNG and end;
//   --players N           play with N players (2..6) from the first hand, as if set in the
//                         card options (used with --screenshot);
//   --seed N              a fixed seed, so the same table comes out every time;
//   --deal-at-once        no splash and no main menu: the table and the first hand at once
//                         (for tests and demonstrations).
// The window system's own options (-platform, -display, …) are left to it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ridavez {

struct AppOptions {
    std::string screenshotFile;
    std::optional<int> players;
    std::optional<std::uint64_t> seed;
    bool dealAtOnce = false;
    bool newGameMarker = false;
    bool replayMarker = false;
    std::string resolutionSwitch;
};

enum class AppAction { play, printHelp, printVersion };

struct AppOptionsResult {
    AppOptions options;
    AppAction action = AppAction::play;
    std::string error;  // empty when the command line was understood
};

inline constexpr int kFewestPlayers = 2;
inline constexpr int kMostPlayers = 6;
// The exit status for a command line that was not understood.
inline constexpr int kUsageExit = 2;

AppOptionsResult parseAppOptions(const std::vector<std::string>& args);

std::string usageText();
std::string versionLine();

}  // namespace ridavez
