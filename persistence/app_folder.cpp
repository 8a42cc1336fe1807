#include "persistence/app_folder.h"

#include <system_error>

namespace ridavez {

namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

constexpr char kRunningExecutableLink[] = "/proc/self/exe";

}  // namespace

std::filesystem::path runningExecutable() {
    std::error_code error;
    const fs::path exe = fs::read_symlink(kRunningExecutableLink, error);
    return error || !exe.is_absolute() ? fs::path() : exe;
}

std::filesystem::path applicationFolder() {
    const fs::path exe = runningExecutable();
    return exe.empty() ? fs::path() : applicationFolderFor(exe);
}

std::filesystem::path applicationFolderFor(const std::filesystem::path& executable) {
    // A relative path would be read from wherever the program was started.
    if (!executable.is_absolute()) return {};
    std::error_code error;
    fs::path exe = fs::weakly_canonical(executable, error);
    if (error) exe = executable;
    const fs::path bin = exe.parent_path();
    const fs::path installed = bin.parent_path() / "share" / "ridavez";
    // Installed, the share folder stands beside bin; a build tree keeps every executable
    // one or two folders below its data folder.
    for (const fs::path& candidate : {installed, bin / "data", bin.parent_path() / "data",
                                      bin.parent_path().parent_path() / "data"}) {
        if (isFolder(candidate)) return candidate;
    }
    return installed;
}

}  // namespace ridavez
