#pragma once

// The set-up file "scores.can": read once at start-up (and again before the first deal),
// written whole after every change. Reading always leaves a usable record in memory.

#include <filesystem>
#include <string>

#include "model/settings.h"
#include "persistence/file_write.h"

namespace ridavez {

class Port;
struct GameState;

inline constexpr char kCorruptSetupText[] =
    "There is a fatal corruption in your set-up file.   I have created a new one for you.    I "
    "am sorry, but I have had to reset all the adjustable options back to the defaults - set "
    "them again in the menus.";
inline constexpr char kCorruptSetupTitle[] = "Ridavez from Tamberlyn";
inline constexpr char kSaveFailureTitle[] = "but you can keep playing...";
inline const std::string kLongNamesText =
    "A player's name in your set-up file is longer than " + std::to_string(kLongestPlayerName) +
    " letters.   I have cut it to its first " + std::to_string(kLongestPlayerName) +
    " letters - change it in the Preferences if you like.";

enum class SettingsReadResult {
    inUse,     // the file was sound and is used as it is
    upgraded,  // a file without the rules fields, completed and rewritten
    reset,     // missing, unreadable or corrupt: defaults were applied and written
};

// Fills `settings` from the set-up file; may show the corruption box and rewrite the file.
// A computer player's name longer than the Preferences allow is cut to that length, with a
// word to the player, and the file is rewritten.
SettingsReadResult readSettings(Settings& settings, const std::filesystem::path& setupFile,
                                Port& port);
// The same, reading `source` and writing any repair to `setupFile`.
SettingsReadResult readSettingsFrom(Settings& settings, const std::filesystem::path& source,
                                    const std::filesystem::path& setupFile, Port& port);
// Writes the record as one line: replacing the file, or appended to it when appendMode is
// true. A failure clears the file's read-only permission and tries once more; a second
// failure shows the failure box. Gives whether the line was written.
bool saveFile(const Settings& settings, const std::filesystem::path& target, bool appendMode,
              Port& port);

std::string saveFailureText(const FileWriteResult& failure);

// The same over the game: the set-up file in g.dataFolder.
std::filesystem::path setupFilePath(const GameState& g);
SettingsReadResult readSettings(GameState& g, Port& port);
bool saveFile(const GameState& g, Port& port);

}  // namespace ridavez
