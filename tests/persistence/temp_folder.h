#pragma once

// A fresh folder under the system's temporary folder, removed with everything in it at the
// end of the test. Persistence tests never touch the user's real data folder.

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace ridavez::testing {

// Where a test's folder lives. Tests that write thousands of files ask for memory: every
// replaced set-up file is synced to the disk, which costs tens of milliseconds on a real one.
enum class TempStorage { disk, memoryWhenAvailable };

inline std::filesystem::path tempRoot(TempStorage storage) {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    if (storage == TempStorage::memoryWhenAvailable && std::filesystem::is_directory(memory, error))
        return memory;
    return std::filesystem::temp_directory_path();
}

class TempFolder {
  public:
    explicit TempFolder(TempStorage storage = TempStorage::disk) {
        const std::string pattern = (tempRoot(storage) / "ridavez-test-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const char* made = ::mkdtemp(name.data());
        if (made != nullptr) path_ = made;
    }
    ~TempFolder() {
        std::error_code ignored;
        // Read-only leftovers of a test must not stop the clean-up.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// A full disk for as long as it lives: no file of this process may grow past the limit,
// and a write past it fails (with EFBIG) instead of ending the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace ridavez::testing
