#pragma once

// The saved hands the load and save dialog lists. A name is shown as text: as it is when
// it is UTF-8, else in the set-up file's single-byte code page, as hands copied from an
// older installation are named. The file's own bytes stay with the entry, so such a hand
// loads and deletes like any other. Temporary copies of a write in progress, or left by a
// killed program, are not saved hands and never appear.

#include <filesystem>
#include <string>
#include <vector>

namespace ridavez {

struct SavedHandEntry {
    std::string shownName;  // UTF-8
    std::string fileName;   // the name's bytes on the disk
    bool operator==(const SavedHandEntry&) const = default;
};

// The regular files of the folder, in the order of their shown names.
std::vector<SavedHandEntry> listSavedHands(const std::filesystem::path& folder);

// The name of a file as text.
std::string shownFileName(const std::string& fileName);

}  // namespace ridavez
