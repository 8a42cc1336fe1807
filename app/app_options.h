#pragma once

// The game's own command-line options besides the switches the shell reads
// ("RESOLUTION…" and the restart markers, which are left alone here):
//   --screenshot FILE  draw the dealt table, write it to FILE as PNG and end;
//   --players N        play with N players (2..6) from the first hand, as if set in the
//                      card options (used with --screenshot);
//   --seed N           a fixed seed, so the same table comes out every time.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ridavez {

struct AppOptions {
    std::string screenshotFile;
    std::optional<int> players;
    std::optional<std::uint64_t> seed;
};

struct AppOptionsResult {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

inline constexpr int kFewestPlayers = 2;
inline constexpr int kMostPlayers = 6;

AppOptionsResult parseAppOptions(const std::vector<std::string>& args);

}  // namespace ridavez
