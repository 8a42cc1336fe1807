#pragma once

// The simulator's command line: how many hands, the seed, who plays the human's seat,
// and rule settings that override the set-up file for this run only.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/settings.h"

namespace ridavez::sim {

// autopilot: melds what the planners suggest; monkey: random moves, then proper play;
// computer: every decision by the computer seats' own procedures.
enum class PilotKind { autopilot, monkey, computer, autoMeld };

// In --styles and --play-style: the Expert, which falls back on the boldest play style
// wherever it leaves a decision to the computer seats' own procedures.
inline constexpr int kExpertStyle = 3;
inline constexpr int kExpertFallbackStyle = 2;

struct SimOptions {
    int hands = 100;
    // The run ends after this many games are won (0: only the hand count ends it).
    int games = 0;
    // Every seat, the human's included, takes its turns as a computer seat does, and every
    // hand is dealt from the run's seed and the hand's number alone, so two runs with the
    // partnerships' styles swapped play the same deals.
    bool tournament = false;
    // Milliseconds the Expert may think over one decision (0: its own cap).
    int expertBudgetMs = 0;
    std::uint64_t seed = 1;
    PilotKind human = PilotKind::autopilot;
    bool randomOptions = false;
    // A play style per partnership (team 0, team 1), set at each turn over the settings;
    // kExpertStyle for the Expert.
    std::optional<std::array<int, 2>> styles;
    // A play style per seat (entry 0 for seat 1), set at each turn like styles, which it
    // overrides; kExpertStyle for the Expert. Its length is the number of players.
    std::vector<int> seatStyles;
    // Counts of the partnerships' mistakes and dashes to the exit in the summary.
    bool mistakes = false;
    // --play-style expert: the Expert plays every computer seat.
    bool expertEverywhere = false;
    // At a random turn of every hand the hand is saved and dealt again in a fresh program.
    bool saveLoadCheck = false;
    // Every message box and rule message goes to standard error as it is shown.
    bool trace = false;
    // Every violation is counted by its kind and the run goes on to the hands wanted.
    bool keepGoing = false;
    bool showHelp = false;
    bool showVersion = false;
    // Setting name -> value, applied over the set-up file's record.
    std::map<std::string, int> overrides;
    // The statistics file every finished hand and game is added to; empty: none.
    std::string historyFile;
    // Not from the command line: the run's own data folder root, made fresh for the run.
    std::string dataRoot;
};

struct ParseResult {
    SimOptions options;
    std::string error;  // empty when the command line was understood
};

ParseResult parseSimOptions(const std::vector<std::string>& args);
void applyOverrides(const std::map<std::string, int>& overrides, Settings& settings);
std::string simUsage();
std::string simVersionLine();

}  // namespace ridavez::sim
