/*
 * Lists the folder's saved hands, pairing the text to show with the name as stored on disk. A
 * folder that cannot be opened gives an empty list, and an error part way keeps the entries found
 * so far.
 */
#include "persistence/saved_hand_list.h"

#include <algorithm>
#include <system_error>

#include "persistence/file_write.h"
#include "persistence/latin1.h"

namespace ridavez {

namespace fs = std::filesystem;

std::string shownFileName(const std::string& fileName) {
    return isUtf8(fileName) ? fileName : latin1ToUtf8(fileName);
}

std::vector<SavedHandEntry> listSavedHands(const fs::path& folder) {
    std::vector<SavedHandEntry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kind;
        const std::string name = entry->path().filename().string();
        if (!entry->is_regular_file(kind) || isReplacementTemporaryName(name)) continue;
        entries.push_back({shownFileName(name), name});
    }
    // Names compare byte by byte, so capitals come before small letters: "Zoe" stands before
    // "anna".
    std::sort(entries.begin(), entries.end(), [](const SavedHandEntry& a, const SavedHandEntry& b) {
        return a.shownName < b.shownName;
    });
    return entries;
}

}  // namespace ridavez
