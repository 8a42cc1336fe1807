/*
 * Keeps an interrupted game on disk and hands it back only once its bytes have decoded. At
 * start-up the look reads the file, tries the record and returns either the bytes or a fault; on a
 * fault it also tries to rename the file out of the way. Failures of the file system come back in
 * the results or are ignored.
 */
#include "persistence/resume_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "model/table_state.h"

namespace ridavez {

namespace {

// More set-aside files than this and the player has bigger troubles than a lost game.
constexpr int kMostSetAside = 100;

std::optional<std::string> readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

std::filesystem::path resumeFilePath(const std::filesystem::path& dataFolder) {
    return dataFolder / kResumeFileName;
}

FileWriteResult writeResumeFile(const std::filesystem::path& file, const std::string& record) {
    return replaceFile(file, record);
}

ResumeFileLook lookForResumeFile(const std::filesystem::path& file) {
    ResumeFileLook look;
    std::error_code error;
    // No file leaves the fault at none and the record empty, so only the record tells whether
    // there is a game to continue.
    if (!std::filesystem::exists(file, error)) return look;
    std::optional<std::string> bytes = readWhole(file);
    if (bytes) {
        // Decoding fills a throwaway table, so a damaged record cannot leave the game in play half
        // changed.
        GameState scratch;
        look.fault = decodeGameRecord(*bytes, scratch).fault;
    } else {
        look.fault = GameRecordFault::damaged;
    }
    if (look.fault == GameRecordFault::none) {
        look.record = std::move(bytes);
        return look;
    }
    look.setAsideAs = setAsideResumeFile(file);
    return look;
}

std::filesystem::path setAsideResumeFile(const std::filesystem::path& file) {
    for (int n = 1; n <= kMostSetAside; ++n) {
        std::filesystem::path aside = file;
        aside += kSetAsideSuffix;
        if (n > 1) aside += std::to_string(n);
        std::error_code error;
        // A name that cannot be checked counts as taken, because a rename can replace an existing
        // file. When all the names up to kMostSetAside are taken, the file stays where it is.
        if (std::filesystem::exists(aside, error) || error) continue;
        std::filesystem::rename(file, aside, error);
        if (!error) return aside;
        return {};
    }
    return {};
}

void removeResumeFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace ridavez
