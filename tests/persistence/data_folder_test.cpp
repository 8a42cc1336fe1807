#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "model/headless_port.h"
#include "model/table_state.h"
#include "persistence/app_folder.h"
#include "persistence/data_folder.h"
#include "persistence/file_names.h"
#include "persistence/settings_file.h"
#include "persistence/settings_line.h"
#include "temp_folder.h"

#include <sys/stat.h>

namespace ridavez {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
// Room for a few bytes, not for a set-up file.
constexpr rlim_t kBytesThatFit = 16;
using testing::writeBytes;

// One set of environment values and the root expected from it; an empty root means that no value
// was usable.
struct RootCase {
    const char* name;
    UserFolderVariables variables;
    const char* root;
};

// The order is APPDATA, then the XDG value, then the home folder with .local/share added. A value
// that is unset, empty, relative or just "/" is passed over in favour of the next one.
TEST(UserDataRoot, FirstUsableVariableWins) {
    const RootCase cases[] = {
        {"appdata first", {"/a/roam", "/x/data", "/home/p"}, "/a/roam"},
        {"then xdg", {std::nullopt, "/x/data", "/home/p"}, "/x/data"},
        {"then home", {std::nullopt, std::nullopt, "/home/p"}, "/home/p/.local/share"},
        {"empty values count as unset", {"", "", "/home/p"}, "/home/p/.local/share"},
        {"too short", {"/", std::nullopt, std::nullopt}, ""},
        {"relative values are passed over", {"roam", "data", "/home/p"}, "/home/p/.local/share"},
        {"nothing at all", {std::nullopt, std::nullopt, std::nullopt}, ""},
    };
    for (const RootCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(userDataRoot(c.variables), fs::path(c.root));
    }
}

// Builds an application folder holding both seed files. The user root is only named, not created,
// so each test decides what already exists there. The space in its name also exercises paths with
// blanks.
class DataFolder : public ::testing::Test {
  protected:
    DataFolder() {
        fs::create_directories(app() / kSavedGamesFolderName);
        writeBytes(app() / kSetupFileName, settingsLine(Settings{}));
        writeBytes(app() / kSavedGamesFolderName / kSampleSavedGameName, "sample hand");
    }
    fs::path app() const { return temp_ / "app"; }
    fs::path root() const { return temp_ / "home data"; }
    fs::path data() const { return root() / kPublisherFolderName / kProgramFolderName; }
    fs::path find() { return findDataFolder(app(), root(), port_); }

    testing::TempFolder temp_;
    HeadlessPort port_;
};

TEST_F(DataFolder, NoUserRootMeansTheApplicationFolder) {
    // Appending "" leaves a trailing separator on the path. The comparison depends on it, because
    // std::filesystem treats "app" and "app/" as different paths.
    EXPECT_EQ(findDataFolder(app(), {}, port_), app() / "");
    // Only the application folder may exist in the temporary folder: no user tree is made when
    // there is no root.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp_.path()), fs::directory_iterator()), 1);
}

TEST_F(DataFolder, FirstRunCreatesTheTreeAndCopiesBothSeeds) {
    EXPECT_EQ(find(), data() / "");
    EXPECT_EQ(readBytes(data() / kSetupFileName), settingsLine(Settings{}));
    EXPECT_EQ(readBytes(data() / kSavedGamesFolderName / kSampleSavedGameName), "sample hand");
    EXPECT_EQ(port_.pumpCount(), 1);

    // Later runs find the folder complete and stop there.
    writeBytes(data() / kSetupFileName, "the player's own");
    EXPECT_EQ(find(), data() / "");
    EXPECT_EQ(readBytes(data() / kSetupFileName), "the player's own");
    // The count is still 1, so the second call did not go through the first-run step that pumps.
    EXPECT_EQ(port_.pumpCount(), 1);
}

// A data folder counts as complete only with its saved-games folder, so this one is filled in; the
// existing setup file must survive that.
TEST_F(DataFolder, FolderWithoutSavedGamesIsCompletedAndKeepsItsSetupFile) {
    fs::create_directories(data());
    writeBytes(data() / kSetupFileName, "the player's own");
    EXPECT_EQ(find(), data() / "");
    EXPECT_TRUE(fs::is_directory(data() / kSavedGamesFolderName));
    EXPECT_EQ(readBytes(data() / kSetupFileName), "the player's own");
}

// The reverse case: the missing setup file is copied in, while a saved hand bearing the sample's
// name is left alone.
TEST_F(DataFolder, SavedHandOfThePlayerIsNotOverwritten) {
    fs::create_directories(data() / kSavedGamesFolderName);
    writeBytes(data() / kSavedGamesFolderName / kSampleSavedGameName, "my own hand");
    EXPECT_EQ(find(), data() / "");
    EXPECT_EQ(readBytes(data() / kSavedGamesFolderName / kSampleSavedGameName), "my own hand");
    EXPECT_EQ(readBytes(data() / kSetupFileName), settingsLine(Settings{}));
}

// The installed files are only ever read: without an installed set-up file the player's
// folder is used all the same, and the defaults are written there, not beside the program.
TEST_F(DataFolder, InstallationWithoutSetupFileWarnsOnFirstReadAndWritesTheUsersFolder) {
    fs::remove(app() / kSetupFileName);
    GameState g;
    g.appFolder = app();
    g.dataFolder = find();
    EXPECT_EQ(g.dataFolder, data() / "");

    EXPECT_EQ(readSettings(g, port_), SettingsReadResult::reset);
    ASSERT_EQ(port_.messages().size(), 1u);
    EXPECT_EQ(port_.messages()[0].text, kCorruptSetupText);
    EXPECT_EQ(readBytes(data() / kSetupFileName), settingsLine(Settings{}));
    EXPECT_FALSE(fs::exists(app() / kSetupFileName));
}

// Unlike the setup file, a missing sample hand does not cause a fallback; the saved-games folder
// is simply left empty.
TEST_F(DataFolder, SampleSavedHandIsOptional) {
    fs::remove(app() / kSavedGamesFolderName / kSampleSavedGameName);
    EXPECT_EQ(find(), data() / "");
    EXPECT_TRUE(fs::is_empty(data() / kSavedGamesFolderName));
}

// No folder can be made, yet the installed folder is not written in its place: the
// installed set-up file is read and the session's settings stay in memory.
TEST_F(DataFolder, RootThatCannotHoldFoldersNeverWritesTheInstalledFiles) {
    writeBytes(root(), "a file, not a folder");
    GameState g;
    g.appFolder = app();
    g.dataFolder = find();
    EXPECT_EQ(g.dataFolder, data() / "");
    EXPECT_EQ(readSettings(g, port_), SettingsReadResult::inUse);
    EXPECT_TRUE(port_.messages().empty());
    g.settings.cardSpeed = 3;
    EXPECT_FALSE(saveFile(g, port_));
    EXPECT_EQ(g.settings.cardSpeed, 3);
    EXPECT_EQ(readBytes(app() / kSetupFileName), settingsLine(Settings{}));
}

// A full disk at the first start: the copy of the installed set-up file fails part way.
// Nothing half-copied stays behind, the installed file is never written, and the
// session's settings are written once there is room.
TEST_F(DataFolder, AFailedFirstCopyLeavesNoFileAndKeepsTheSessionsSettings) {
    const std::string installed = readBytes(app() / kSetupFileName);
    GameState g;
    g.appFolder = app();
    {
        const testing::FileSizeLimit fullDisk(kBytesThatFit);
        g.dataFolder = find();
        EXPECT_EQ(g.dataFolder, data() / "");
        EXPECT_FALSE(fs::exists(data() / kSetupFileName));
        EXPECT_EQ(readSettings(g, port_), SettingsReadResult::inUse);
        EXPECT_TRUE(port_.messages().empty()) << port_.messages()[0].text;
        g.settings.cardSpeed = 3;
        EXPECT_FALSE(saveFile(g, port_));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(data()), fs::directory_iterator()), 1)
        << "only the saved-games folder";
    EXPECT_EQ(readBytes(app() / kSetupFileName), installed);

    EXPECT_TRUE(saveFile(g, port_));
    Settings reread;
    EXPECT_EQ(readSettings(reread, data() / kSetupFileName, port_), SettingsReadResult::inUse);
    EXPECT_EQ(reread.cardSpeed, 3);
}

// The player's copy of the set-up file follows the umask like every other file, whatever
// the installed file's permissions.
TEST_F(DataFolder, TheFirstCopyFollowsTheUmask) {
    fs::permissions(app() / kSetupFileName, fs::perms(0644));
    const mode_t before = ::umask(077);
    find();
    ::umask(before);
    EXPECT_EQ(fs::status(data() / kSetupFileName).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(data() / kSavedGamesFolderName / kSampleSavedGameName).permissions(),
              fs::perms(0600));
}

TEST_F(DataFolder, GameStateVersionReadsTheEnvironment) {
    const char* saved = std::getenv("APPDATA");
    // The value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    const std::optional<std::string> previous =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("APPDATA", root().c_str(), 1);
    GameState g;
    g.appFolder = app();
    findDataFolder(g, port_);
    // EXPECT and not ASSERT: a failed ASSERT would return at once and leave the changed APPDATA in
    // place for later tests in this process.
    EXPECT_EQ(g.dataFolder, data() / "");
    if (previous)
        ::setenv("APPDATA", previous->c_str(), 1);
    else
        ::unsetenv("APPDATA");
}

TEST(FileAttributes, ExistsAndReadOnly) {
    testing::TempFolder temp;
    const fs::path file = temp / "f";
    EXPECT_FALSE(fileExists(file));
    writeBytes(file, "x");
    EXPECT_TRUE(fileExists(file));
    // The check is for existence alone, so a folder passes as well as a file.
    EXPECT_TRUE(fileExists(temp.path()));

    using fs::perms;
    fs::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
    // Only the owner's write permission is added; group and others stay read-only.
    clearReadOnly(file);
    EXPECT_EQ(fs::status(file).permissions(),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    clearReadOnly(file);  // already writable: nothing changes
    EXPECT_EQ(fs::status(file).permissions(),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    clearReadOnly(temp / "missing");  // no file, no failure
}

}  // namespace
}  // namespace ridavez

namespace ridavez {
namespace {

// The program's folder comes from its real path, never from where it was started: a bare
// name (as found on PATH) or a relative path gives no folder at all.
TEST(ApplicationFolder, ComesFromTheExecutablesRealPathOnly) {
    const std::filesystem::path exe = runningExecutable();
    EXPECT_TRUE(exe.is_absolute());
    EXPECT_EQ(exe.filename(), "persistence_tests");
    EXPECT_EQ(applicationFolder(), applicationFolderFor(exe));
    for (const char* started : {"ridavez-sim", "./ridavez-sim", "bin/ridavez"})
        EXPECT_TRUE(applicationFolderFor(started).empty()) << started;
}

}  // namespace
}  // namespace ridavez
