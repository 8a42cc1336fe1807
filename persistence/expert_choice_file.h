#pragma once

// Whether the player chose the Expert level: kept in a small file of our own beside the
// set-up file, because scores.can keeps its format byte for byte. The file is one line,
// "ridavez-expert <version> <0|1>"; a missing, unreadable or damaged file means the Expert
// was not chosen, and nothing else is touched.

#include <filesystem>

namespace ridavez {

struct GameState;

inline constexpr char kExpertChoiceFileName[] = "expert.cfg";
inline constexpr int kExpertChoiceVersion = 1;

bool readExpertChoice(const std::filesystem::path& file);
// Written whole through a temporary file renamed over the old one; false when it failed.
bool writeExpertChoice(const std::filesystem::path& file, bool chosen);

// The same over the game: the file beside the set-up file, and the choice applied to every
// computer seat (the human's seat is always the human's).
std::filesystem::path expertChoicePath(const GameState& g);
void loadExpertChoice(GameState& g);
bool expertChosen(const GameState& g);
bool saveExpertChoice(GameState& g, bool chosen);

}  // namespace ridavez
