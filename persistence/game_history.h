#pragma once

// The statistics file ("history.jsonl" in the data folder): a header line naming the
// format and its version, then one record a line for every finished hand and every
// finished or abandoned game, in the order they happened. Records are only ever added;
// a newer program adds its own kinds of line and leaves the old ones as they are.

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "model/history_records.h"

namespace ridavez {

inline constexpr char kHistoryFileName[] = "history.jsonl";
inline constexpr int kHistoryFormatVersion = 1;

std::string historyHeaderLine();
std::string handHistoryLine(const HandHistory& hand);
std::string gameHistoryLine(const GameHistory& game);

using HistoryRecord = std::variant<HandHistory, GameHistory>;

enum class HistoryState {
    fine,
    missing,
    damaged,       // not our header, or a line that is not a record
    newerVersion,  // written by a newer program
    unreadable,
};

struct HistoryContents {
    HistoryState state = HistoryState::missing;
    int version = 0;
    int damagedLine = 0;  // 1-based, when damaged
    // The last line had no line end: a write cut short, which is left out.
    bool cutShort = false;
    std::vector<HistoryRecord> records;
};

HistoryContents readHistory(const std::filesystem::path& file);

struct HistoryWrite {
    bool written = false;
    // Where a damaged or newer file was moved so that a new one could be started (empty
    // when none was), and what the player is told about it or about a failed write.
    std::filesystem::path setAside;
    std::string message;
};

// Adds the record to the file. A damaged file, or one of a newer version, is moved aside
// under a name of its own first and a new file started (written whole and renamed into
// place). A record is added with a single synced write of its line; a crash during it
// leaves a last line without its line end, which readers leave out and the next record
// replaces, so every record is either there whole or not at all.
HistoryWrite appendHistory(const std::filesystem::path& file, const HistoryRecord& record);

// Moves a damaged or newer file (as readHistory found it) aside under a name of its own,
// so that a new one can be started; says so in the message.
HistoryWrite putHistoryAside(const std::filesystem::path& file, const HistoryContents& contents);

// Starts the statistics afresh: the file is kept as "history.before-reset.jsonl" (one such
// copy, the last reset's) and a new, empty one begins. False with the reason on failure.
bool resetHistory(const std::filesystem::path& file, std::string& error);

// The current local time as the records keep it, "YYYY-MM-DDTHH:MM:SS".
std::string historyTimeNow();

}  // namespace ridavez
