#pragma once

// Writing whole files, with the failing step and the system's error when a step fails, so
// callers can show the player what went wrong.

#include <filesystem>
#include <string>

namespace ridavez {

enum FileWriteStep : int {
    kStepOpen = 1,
    kStepWrite = 2,
    kStepFlush = 3,
    kStepClose = 4,
    kStepReplace = 5,
};

struct FileWriteResult {
    bool ok = true;
    int errorCode = 0;
    std::string description;
    int step = 0;
};

// The temporary file replaceFile writes beside its target: "." + the target's name + "." +
// six letters or digits. So a name is at most this much shorter than the system allows.
inline constexpr std::size_t kReplacementNameExtra = 8;
// The longest file name the system takes, in bytes.
inline constexpr std::size_t kLongestFileNameBytes = 255;
// True for a name replaceFile gives its temporary files.
bool isReplacementTemporaryName(const std::string& fileName);

// Writes the bytes to a temporary file in the target's folder and renames it over the
// target, so a crash or a full disk never leaves a half-written file and the old contents
// stay until the new ones are complete. A read-only target is refused (clear it first).
// The new file keeps the old file's permissions.
FileWriteResult replaceFile(const std::filesystem::path& target, const std::string& bytes);
// Appends the bytes, creating the file when needed.
FileWriteResult appendToFile(const std::filesystem::path& target, const std::string& bytes);
// Adds one line (the line end is added) to an existing file of lines with a single write,
// synced before it returns. A last line left without its line end, by a write cut short
// by a crash or a full disk, is cut off first, so the file only ever holds whole lines and
// the lines before it are never touched.
FileWriteResult appendWholeLine(const std::filesystem::path& target, const std::string& line);
// Truncates and writes in place; whatever was written before a failure stays.
FileWriteResult overwriteFile(const std::filesystem::path& target, const std::string& bytes);

}  // namespace ridavez
