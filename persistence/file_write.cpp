/*
 * Writes bytes to files with POSIX calls and reports the first failing step with its errno text.
 * Writing in place, adding a line and replacing a file all end in writeAndClose, which owns the
 * descriptor from then on. Replacing keeps a fixed order: temporary file, permissions, bytes,
 * sync, close, rename, folder sync. The target's contents are not touched before the rename.
 */
#include "persistence/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <system_error>
#include <vector>

namespace ridavez {

namespace {

constexpr mode_t kNewFileMode = 0666;
// sizeof counts 8 bytes here, the terminating zero included; without that zero and the dot, 6
// letters are left.
constexpr char kTempSuffix[] = ".XXXXXX";
// The letters mkostemp puts in place of the X's.
constexpr std::size_t kTempLetters = sizeof(kTempSuffix) - 2;

FileWriteResult failure(int step, int error) {
    return FileWriteResult{false, error, std::generic_category().message(error), step};
}

// Reads errno, so it has to run before any other system call. That is why callers build their
// result first and close the descriptor after it.
FileWriteResult failureAt(int step) {
    return failure(step, errno);
}

// A single write may take only part of the bytes, so the loop goes on from where the last one
// stopped. A call interrupted by a signal is repeated, and empty input succeeds without a write.
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// Writes and closes an open descriptor; the descriptor is closed on every path.
FileWriteResult writeAndClose(int fd, const std::string& bytes, bool sync) {
    if (!writeAll(fd, bytes)) {
        const FileWriteResult result = failureAt(kStepWrite);
        ::close(fd);
        return result;
    }
    if (sync && ::fsync(fd) != 0) {
        const FileWriteResult result = failureAt(kStepFlush);
        ::close(fd);
        return result;
    }
    // Some file systems report a delayed write error only at close, so a failed close counts as a
    // failed write.
    if (::close(fd) != 0) return failureAt(kStepClose);
    return {};
}

FileWriteResult writeWithFlags(const std::filesystem::path& target, const std::string& bytes,
                               int flags) {
    const int fd = ::open(target.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return failureAt(kStepOpen);
    return writeAndClose(fd, bytes, false);
}

// Permissions for the replacement: the old file's, or what a newly created file would get.
mode_t replacementMode(const struct stat& old, bool oldExists) {
    if (oldExists) return old.st_mode & 07777;
    // The mask can be read only by setting it, so the old one is put back at once. With a mask of
    // 022, mode 0666 becomes 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return kNewFileMode & ~mask;
}

// Makes the rename itself survive a crash; the new contents are already safe, so a folder
// that cannot be synced changes nothing for the caller.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool isReplacementTemporaryName(const std::string& fileName) {
    // "." + at least one character + "." + the letters.
    if (fileName.size() < kTempLetters + 3 || fileName.front() != '.') return false;
    // For ".scores.can.a1B2c3", 18 characters long, this is 18 - 6 - 1 = 11, the dot before the
    // six letters.
    const std::size_t dot = fileName.size() - kTempLetters - 1;
    if (fileName[dot] != '.') return false;
    for (std::size_t at = dot + 1; at < fileName.size(); ++at) {
        if (std::isalnum(static_cast<unsigned char>(fileName[at])) == 0) return false;
    }
    return true;
}

FileWriteResult replaceFile(const std::filesystem::path& target, const std::string& bytes) {
    struct stat old {};
    const bool oldExists = ::stat(target.c_str(), &old) == 0;
    // A rename needs write permission on the folder, not on the file it replaces, so without this
    // test a read-only target would be replaced.
    if (oldExists && S_ISREG(old.st_mode) && (old.st_mode & S_IWUSR) == 0)
        return failure(kStepOpen, EACCES);

    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // The temporary file sits in the target's own folder because a rename cannot cross file
    // systems.
    const std::string pattern =
        (folder / ("." + target.filename().string() + kTempSuffix)).string();
    // mkostemp writes the chosen letters over the X's, so it needs a writable buffer with its own
    // terminating zero.
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) return failureAt(kStepOpen);

    // mkostemp creates the file for its owner alone; without this step the replacement would lose
    // the old file's permissions.
    if (::fchmod(fd, replacementMode(old, oldExists && S_ISREG(old.st_mode))) != 0) {
        const FileWriteResult result = failureAt(kStepOpen);
        ::close(fd);
        ::unlink(tempName.data());
        return result;
    }
    FileWriteResult result = writeAndClose(fd, bytes, true);
    // Reached only with the bytes synced and the descriptor closed, so the target's name never
    // points at contents still being written.
    if (result.ok && ::rename(tempName.data(), target.c_str()) != 0)
        result = failureAt(kStepReplace);
    if (!result.ok) {
        ::unlink(tempName.data());
        return result;
    }
    syncFolder(folder);
    return result;
}

FileWriteResult appendToFile(const std::filesystem::path& target, const std::string& bytes) {
    return writeWithFlags(target, bytes, O_APPEND);
}

namespace {

// Where the file's last whole line ends: just after its last line feed, 0 when it has none.
off_t endOfWholeLines(int fd, off_t size) {
    // Searches backwards a block at a time, so a long file usually costs one read. With a size of
    // 5000 the first block covers 904 to 5000 and the next 0 to 904. A failed or empty read gives
    // -1.
    constexpr off_t kBlock = 4096;
    char block[kBlock];
    for (off_t end = size; end > 0;) {
        const off_t start = end > kBlock ? end - kBlock : 0;
        const ssize_t got = ::pread(fd, block, static_cast<size_t>(end - start), start);
        if (got <= 0) return -1;
        for (ssize_t at = got - 1; at >= 0; --at) {
            if (block[at] == '\n') return start + at + 1;
        }
        end = start;
    }
    return 0;
}

}  // namespace

FileWriteResult appendWholeLine(const std::filesystem::path& target, const std::string& line) {
    // There is no O_CREAT, so a missing file fails at the open step instead of being started
    // without its first lines.
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return failureAt(kStepOpen);
    struct stat state {};
    const off_t keep = ::fstat(fd, &state) == 0 ? endOfWholeLines(fd, state.st_size) : -1;
    // For "a\nbc" the size is 4 and keep is 2, so "bc" is cut off and the new line starts at
    // offset 2. A file that ends in a line feed is not truncated.
    if (keep < 0 || (keep != state.st_size && ::ftruncate(fd, keep) != 0) ||
        ::lseek(fd, keep, SEEK_SET) < 0) {
        const FileWriteResult result = failureAt(kStepWrite);
        ::close(fd);
        return result;
    }
    return writeAndClose(fd, line + "\n", true);
}

FileWriteResult overwriteFile(const std::filesystem::path& target, const std::string& bytes) {
    return writeWithFlags(target, bytes, O_TRUNC);
}

}  // namespace ridavez
