// Files a killed program or an older installation left in the data folder: temporary
// copies that never got their rename, saved hands named in the old single-byte code page,
// names longer than the file system or the table can take.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "model/headless_port.h"
#include "model/table_state.h"
#include "persistence/data_folder.h"
#include "persistence/file_names.h"
#include "persistence/save_hand.h"
#include "persistence/saved_hand_files.h"
#include "persistence/saved_hand_list.h"
#include "persistence/settings_file.h"
#include "persistence/settings_line.h"
#include "persistence/stale_temporaries.h"
#include "setup_fields.h"
#include "temp_folder.h"
#include "test_game.h"

namespace ridavez {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Long before the program started, and just now (another instance writing).
constexpr std::chrono::hours kLongAgo{2};

struct Leftovers : ::testing::Test {
    Leftovers() {
        g.appFolder = temp / "app";
        g.dataFolder = temp / "data";
        fs::create_directories(g.appFolder);
        fs::create_directories(savedGamesFolder(g));
    }
    fs::path saved(const std::string& name) const { return savedGamesFolder(g) / name; }
    void make(const fs::path& file, bool old) {
        writeBytes(file, "bytes");
        if (old) fs::last_write_time(file, fs::file_time_type::clock::now() - kLongAgo);
    }

    TempFolder temp;
    GameState g;
};

TEST_F(Leftovers, StaleTemporaryCopiesOfOurOwnGoAtStartUpAndOnlyThey) {
    const fs::file_time_type startedAt = fs::file_time_type::clock::now();
    struct Case {
        fs::path file;
        bool old;
        bool stays;
    };
    const Case cases[] = {
        {g.dataFolder / ".scores.can.Ab12Cd", true, false},
        {saved(".keep1.X9y8Z7"), true, false},
        {saved(".newhand.qwerty"), true, false},
        {saved(".being written.a1b2c3"), false, true},  // another instance, at this moment
        {saved("my game"), true, true},
        {saved(".hidden"), true, true},
        {saved(".short.abc"), true, true},
        {saved("nodot.Ab12Cd"), true, true},
        {g.dataFolder / kSetupFileName, true, true},
        {g.appFolder / ".scores.can.Ab12Cd", true, true},  // the installed folder: not ours to tidy
    };
    for (const Case& c : cases)
        make(c.file, c.old);
    tidyDataFolder(g, startedAt);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(c.file), c.stays) << c.file;
}

TEST_F(Leftovers, TemporaryCopiesAreNeverListedNorPreselected) {
    for (const char* name : {".keep1.X9y8Z7", ".newhand.qwerty", "zebra", "apple"})
        make(saved(name), false);
    const std::vector<SavedHandEntry> listed = listSavedHands(savedGamesFolder(g));
    const std::vector<SavedHandEntry> expected{{"apple", "apple"}, {"zebra", "zebra"}};
    EXPECT_EQ(listed, expected);
}

// Hands copied from an older installation carry their names in its single-byte code page.
TEST_F(Leftovers, SavedHandsNamedInTheOldCodePageShowAsTextAndKeepTheirBytes) {
    for (const char* name : {"caf\xe9", "na\xc3\xafve", "plain"})
        make(saved(name), false);
    const std::vector<SavedHandEntry> expected{
        {"caf\xc3\xa9", "caf\xe9"}, {"na\xc3\xafve", "na\xc3\xafve"}, {"plain", "plain"}};
    EXPECT_EQ(listSavedHands(savedGamesFolder(g)), expected);
    // The bytes are a name the saved hands take like any other.
    EXPECT_EQ(savedGamePath(g, "caf\xe9"), saved("caf\xe9"));
}

TEST_F(Leftovers, ASavedHandNameLeavesRoomForItsTemporaryCopy) {
    GameState game = testing::makeGame();
    game.dataFolder = g.dataFolder;
    struct Case {
        size_t length;
        bool saved;
    };
    for (const Case c : {Case{kLongestSavedGameNameBytes, true},
                         Case{kLongestSavedGameNameBytes + 1, false}, Case{255, false}}) {
        SCOPED_TRACE(c.length);
        HeadlessPort port;
        const std::string name(c.length, 'n');
        port.queueSavedHandName(name);
        EXPECT_EQ(saveHand(game, port, SaveHandMode::named), c.saved);
        EXPECT_EQ(fs::exists(saved(name)), c.saved);
    }
    EXPECT_EQ(kLongestSavedGameNameBytes, 247u);
}

// A name longer than the Preferences let a player type (a file edited by hand, or from
// another program) is cut to that length, with a word, and the file is mended.
TEST_F(Leftovers, OverlongNamesInTheSetupFileAreCutWithAWord) {
    const fs::path file = g.dataFolder / kSetupFileName;
    const std::string longName(3000, 'w');
    const std::string accented = "\xc9l\xe9onore de Bretagne";  // Latin-1 in the file
    std::vector<std::string> fields = testing::defaultSetupFields();
    fields[39] = longName;
    fields[41] = accented;
    writeBytes(file, testing::joinSetupFields(fields));
    HeadlessPort port;
    Settings s;
    EXPECT_EQ(readSettings(s, file, port), SettingsReadResult::inUse);
    EXPECT_EQ(s.configuredNames[1], std::string(kLongestPlayerName, 'w'));
    EXPECT_EQ(s.configuredNames[2], "Gandalf");
    EXPECT_EQ(s.configuredNames[3], "\xc3\x89l\xc3\xa9onore d");
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, kLongNamesText);

    HeadlessPort again;
    Settings reread;
    EXPECT_EQ(readSettings(reread, file, again), SettingsReadResult::inUse);
    EXPECT_EQ(reread, s);
    EXPECT_TRUE(again.messages().empty());
}

}  // namespace
}  // namespace ridavez
