#include "persistence/data_folder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "model/port.h"
#include "model/table_state.h"
#include "persistence/file_names.h"
#include "persistence/file_write.h"

namespace ridavez {

namespace fs = std::filesystem;

namespace {

// A root shorter than this cannot be a real folder.
constexpr size_t kMinRootLength = 2;
// Must stay relative: joining a path that starts with a slash would discard the home folder.
constexpr char kHomeDataSuffix[] = ".local/share";

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    // Unset stays distinct from set but empty; usableRoot turns both down.
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

bool usableRoot(const std::optional<std::string>& value) {
    return value && value->size() >= kMinRootLength && fs::path(*value).is_absolute();
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool holdsSetupAndSavedGames(const fs::path& folder) {
    return isFile(folder / kSetupFileName) && isFolder(folder / kSavedGamesFolderName);
}

// Far larger than any seed file; a stray huge file is not copied.
constexpr std::streamsize kLargestSeedBytes = 1 << 20;

std::optional<std::string> readSeed(const fs::path& from) {
    if (!isFile(from)) return std::nullopt;
    std::ifstream in(from, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<size_t>(kLargestSeedBytes), '\0');
    in.read(bytes.data(), kLargestSeedBytes);
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// Copies one seed file unless the data folder already has its own: a player's set-up file
// (with the games-won tally) and saved hands are never overwritten by the installed ones.
// The copy is written whole or not at all (a full disk leaves no empty file behind) and,
// like every file the program makes, gets the permissions the user's umask gives.
bool seedFile(const fs::path& from, const fs::path& to) {
    if (isFile(to)) return true;
    const std::optional<std::string> bytes = readSeed(from);
    return bytes && replaceFile(to, *bytes).ok;
}

}  // namespace

fs::path asFolder(const fs::path& folder) {
    if (folder.empty() || folder.filename().empty()) return folder;
    return folder / "";
}

UserFolderVariables userFolderVariablesFromEnvironment() {
    return {variable("APPDATA"), variable("XDG_DATA_HOME"), variable("HOME")};
}

fs::path userDataRoot(const UserFolderVariables& variables) {
    if (usableRoot(variables.appData)) return *variables.appData;
    if (usableRoot(variables.xdgDataHome)) return *variables.xdgDataHome;
    if (usableRoot(variables.home)) return fs::path(*variables.home) / kHomeDataSuffix;
    return {};
}

fs::path findDataFolder(const fs::path& appFolder, const fs::path& userRoot, Port& port) {
    if (userRoot.empty()) return asFolder(appFolder);
    const fs::path base = userRoot / kPublisherFolderName;
    const fs::path data = base / kProgramFolderName;
    if (holdsSetupAndSavedGames(data)) return asFolder(data);

    // Each may exist already, and each may fail (a full disk): the folder stays the data
    // folder all the same. The installed files are never written, so a set-up file that
    // cannot be made yet is read from the installed one and written here once there is room.
    std::error_code ignored;
    fs::create_directories(base, ignored);
    fs::create_directory(data, ignored);
    fs::create_directory(data / kSavedGamesFolderName, ignored);

    if (seedFile(appFolder / kSetupFileName, data / kSetupFileName)) {
        const fs::path sample = fs::path(kSavedGamesFolderName) / kSampleSavedGameName;
        if (fileExists(appFolder / sample)) seedFile(appFolder / sample, data / sample);
    }
    port.pump();
    return asFolder(data);
}

void findDataFolder(GameState& g, Port& port) {
    g.dataFolder =
        findDataFolder(g.appFolder, userDataRoot(userFolderVariablesFromEnvironment()), port);
}

bool fileExists(const fs::path& path) {
    std::error_code error;
    [[maybe_unused]] const fs::file_time_type written = fs::last_write_time(path, error);
    return !error;
}

void clearReadOnly(const fs::path& path) {
    std::error_code error;
    const fs::perms current = fs::status(path, error).permissions();
    if (error || (current & fs::perms::owner_write) != fs::perms::none) return;
    // With add, 0444 becomes 0644; without it owner write would be the only permission left.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
}

}  // namespace ridavez
