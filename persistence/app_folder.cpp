#include "persistence/app_folder.h"

#include <system_error>

namespace ridavez {

namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace

std::filesystem::path applicationFolderFor(const std::filesystem::path& executable) {
    std::error_code error;
    fs::path exe = fs::weakly_canonical(executable, error);
    if (error) exe = executable;
    const fs::path bin = exe.parent_path();
    // A build tree keeps every executable one or two folders below the data folder.
    for (const fs::path& candidate :
         {bin / "data", bin.parent_path() / "data", bin.parent_path().parent_path() / "data"}) {
        if (isFolder(candidate)) return candidate;
    }
    return bin.parent_path() / "share" / "ridavez";
}

}  // namespace ridavez
