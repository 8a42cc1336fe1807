#pragma once

// The file that keeps a game left in the middle of a hand, beside the set-up file in the
// data folder. It is written whole or not at all; one that cannot be read is set aside
// under another name, never deleted, so nothing the player had is lost.

#include <filesystem>
#include <optional>
#include <string>

#include "persistence/file_write.h"
#include "persistence/game_record.h"

namespace ridavez {

inline constexpr char kResumeFileName[] = "current game";
// Appended to the name of a file set aside; a number follows when one was set aside before.
inline constexpr char kSetAsideSuffix[] = ".unreadable";

std::filesystem::path resumeFilePath(const std::filesystem::path& dataFolder);

FileWriteResult writeResumeFile(const std::filesystem::path& file, const std::string& record);

// What the start of the program found in the data folder.
struct ResumeFileLook {
    // The file's bytes, read and checked: the game can be continued from them.
    std::optional<std::string> record;
    GameRecordFault fault = GameRecordFault::none;
    // Where a file that could not be read now lies; empty when none was set aside (or the
    // rename failed, which the player is told as well).
    std::filesystem::path setAsideAs;
};

// Reads and checks the file; a damaged or outdated one is set aside.
ResumeFileLook lookForResumeFile(const std::filesystem::path& file);
// Renames the file to the first free "<name>.unreadable", "<name>.unreadable2", ...;
// gives the new path, or an empty one when it could not be renamed.
std::filesystem::path setAsideResumeFile(const std::filesystem::path& file);
void removeResumeFile(const std::filesystem::path& file);

}  // namespace ridavez
