#pragma once

// The program's command line. Every option taking a value takes it as "--option value" or
// "--option=value". usageText() is the one description of the options: --help prints it
// and the manual page is made from it.
// The window system's own options (-platform, -display, …) are left to it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/settings.h"

namespace ridavez {

struct AppOptions {
    std::string screenshotFile;
    std::optional<int> players;
    std::optional<std::uint64_t> seed;
    bool dealAtOnce = false;
    bool newGameMarker = false;
    bool replayMarker = false;
    // "RESOLUTION<w>X<h>" as the layout reads it; empty when no size was forced.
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

// What the command line changes in the settings of the first hand: --players sets the
// number of players and, as the card options do, the deal that belongs to it.
void applyFirstHandOptions(const AppOptions& options, Settings& settings);

std::string usageText();
std::string versionLine();

}  // namespace ridavez
