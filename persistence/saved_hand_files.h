#pragma once

// The files of saved hands in the data folder's "saved games" folder: the named files the
// player saves and loads (the hand record, then a trailer with the moves for people to
// read) and the temporary file the program restarts from. Names come from the player, so
// a name is only ever a file inside that folder.

#include <filesystem>
#include <optional>
#include <string>

#include "persistence/file_write.h"

namespace ridavez {

struct GameState;

inline constexpr char kTemporaryHandName[] = "zzzvtqtempgame";

std::filesystem::path savedGamesFolder(const GameState& g);
// Creates the folder when it is missing; false when it cannot be made.
bool prepareSavedGamesFolder(const GameState& g);

// The name without leading and trailing spaces.
std::string trimmedName(const std::string& name);
// A name with * ? \ / " : < > or a full stop in it (or a control character) is refused.
bool savedGameNameRefused(const std::string& name);
// The longest name a saved hand can have, in bytes: its temporary copy, written first,
// needs a few more than the name. A longer name can still be loaded.
inline constexpr std::size_t kLongestSavedGameNameBytes =
    kLongestFileNameBytes - kReplacementNameExtra;
bool savedGameNameTooLong(const std::string& name);
// The file of that name (trimmed) in the folder; none for a blank or refused name.
std::optional<std::filesystem::path> savedGameFile(const std::filesystem::path& folder,
                                                   const std::string& name);
std::optional<std::filesystem::path> savedGamePath(const GameState& g, const std::string& name);
std::filesystem::path temporaryHandPath(const GameState& g);

// The record, CR LF, the separator line, then the play record's lines.
std::string namedSavedHandText(const GameState& g);
FileWriteResult writeNamedSavedHand(const GameState& g, const std::filesystem::path& file);
FileWriteResult writeTemporaryHand(const GameState& g);
// The first 3000 bytes (fewer when the file is shorter); none when it cannot be read.
std::optional<std::string> readHandRecordFile(const std::filesystem::path& file);

}  // namespace ridavez
