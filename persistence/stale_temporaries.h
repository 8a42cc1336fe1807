#pragma once

// A program killed between writing a file's temporary copy and renaming it over the file
// leaves the copy behind (".scores.can.Ab12Cd", ".my game.Xy34Zw"). Start-up removes
// those of our own pattern in the data folder and its saved-games folder, but only when
// they were written before this instance started (and a while before, so that a copy
// another running instance is writing at this moment is left alone).

#include <chrono>
#include <filesystem>

namespace ridavez {

struct GameState;

// A copy this much older than the start can no longer be on its way to being renamed.
inline constexpr std::chrono::seconds kWriteInProgressGrace{60};

// Removes the stale temporary copies directly in the folder; gives how many went.
int removeStaleTemporaries(const std::filesystem::path& folder,
                           std::filesystem::file_time_type startedAt);

// The same for the data folder and its saved-games folder; the installed folder, when it
// serves as the data folder, is left alone.
void tidyDataFolder(const GameState& g, std::filesystem::file_time_type startedAt);

}  // namespace ridavez
