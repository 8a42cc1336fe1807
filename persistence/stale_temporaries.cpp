/*
 * Deletes temporary copies that interrupted writes left in the data folder and its saved games
 * folder. A file goes only if its name has the temporary form and it was last written more than
 * kWriteInProgressGrace before the given start time.
 */
#include "persistence/stale_temporaries.h"

#include <system_error>

#include "model/table_state.h"
#include "persistence/data_folder.h"
#include "persistence/file_write.h"
#include "persistence/saved_hand_files.h"

namespace ridavez {

namespace fs = std::filesystem;

namespace {

bool staleTemporary(const fs::directory_entry& entry, fs::file_time_type before) {
    std::error_code error;
    // is_regular_file follows links, so a link to a file needs its own test to be left alone.
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) return false;
    if (!isReplacementTemporaryName(entry.path().filename().string())) return false;
    const fs::file_time_type written = entry.last_write_time(error);
    // If the time cannot be read, the file counts as not stale and stays.
    return !error && written < before;
}

}  // namespace

int removeStaleTemporaries(const fs::path& folder, fs::file_time_type startedAt) {
    const fs::file_time_type before = startedAt - kWriteInProgressGrace;
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (staleTemporary(*entry, before) && fs::remove(entry->path(), ignored)) ++removed;
    }
    return removed;
}

void tidyDataFolder(const GameState& g, fs::file_time_type startedAt) {
    if (g.dataFolder.empty() || asFolder(g.dataFolder) == asFolder(g.appFolder)) return;
    removeStaleTemporaries(g.dataFolder, startedAt);
    removeStaleTemporaries(savedGamesFolder(g), startedAt);
}

}  // namespace ridavez
