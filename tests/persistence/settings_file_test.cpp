/*
 * Checks how the set-up record is read from disk and written back, using real files in a temporary
 * folder and a headless port that collects the message boxes. Tests put exact bytes in place, call
 * read(), then compare four things: the result code, the boxes shown, the record in memory and the
 * bytes left on disk. The read itself may write: a reset or an upgrade leaves a fresh line in the
 * file, while a sound file stays byte for byte as it was. The later tests call saveFile()
 * directly, for replacing, appending and failing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/headless_port.h"
#include "persistence/file_names.h"
#include "persistence/settings_file.h"
#include "persistence/settings_line.h"
#include "setup_fields.h"
#include "temp_folder.h"

namespace ridavez {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::setupLineWith;
using testing::writeBytes;

// Compared as a whole message, so a change to the wording, title, buttons or icon fails the tests
// that expect it.
const ShownMessage kCorruptionBox{kCorruptSetupText, kCorruptSetupTitle, MessageButtons::ok,
                                  MessageIcon::warning, false};

// A record with every field away from its default, still within the checks.
Settings unusualSettings() {
    // Several values sit on the last accepted step: cardsDealt 20, cardSpeed 20, textureIndex 62
    // and winningScore 9999 pass, while one more of any of them is refused in the corrupt cases
    // below.
    Settings s;
    s.gamesWon = {31000, 7};
    s.handOrder = 4;
    s.cardSpeed = 20;
    s.soundSet = 0;
    s.tableColor = -16777216;
    // The file holds hundredths, so this is 475 there. 4.75 is also exact in binary, which lets
    // the round trip be compared with plain equality.
    s.displayDelay = 4.75;
    s.playerCount = 6;
    s.cardsDealt = 20;
    s.showMenuButtons = 1;
    s.acesWild = 1;
    s.showScoreCardAfterHand = -1;
    s.ridavezsToGoOut = 2;
    s.toolTipsOn = 0;
    s.textureIndex = 62;
    s.playStyle = 0;
    s.winningScore = 9999;
    s.ridavezSign = 2;
    s.showPileCounts = 1;
    s.showFirstMeldTarget = 1;
    s.pileCountsForFirstMeld = 0;
    s.drawTwo = 1;
    s.showAllCardsAfterHand = 1;
    s.cardSize = 2;
    // Slot 0 stays empty because the line has five name fields, numbers 40 to 44, which fill slots
    // 1 to 5. The two-byte UTF-8 letter shows that non-ASCII names survive.
    s.configuredNames = {"", "Zo\xC3\xAB", "Old Tom", "Pippin", "Merry", "Bill Ferny"};
    s.red3LastCardMeldOut = -1;
    s.mustAskPartner = -1;
    s.twoNaturalsAlways = -1;
    s.exactSevenRidavez = -1;
    s.reservedRule1 = 3;
    s.reservedRule2 = -2;
    s.spareFields = {1, -1, 2, -2, 3, -3};
    return s;
}

// GoogleTest builds a new fixture for each test, so each starts with an empty folder and no
// messages. Loops inside one test share it and must reset settings_ and port_ themselves.
class SetupFile : public ::testing::Test {
  protected:
    fs::path file() const { return folder_ / kSetupFileName; }
    SettingsReadResult read() { return readSettings(settings_, file(), port_); }

    testing::TempFolder folder_;
    HeadlessPort port_;
    // What was in memory before the read; a file that is used replaces all of it.
    Settings settings_ = unusualSettings();
};

TEST_F(SetupFile, MissingFileWarnsOnceAndWritesDefaults) {
    EXPECT_EQ(read(), SettingsReadResult::reset);
    // ASSERT rather than EXPECT, because the next line indexes the list and must not run when it
    // is empty.
    ASSERT_EQ(port_.messages().size(), 1u);
    EXPECT_EQ(port_.messages()[0], kCorruptionBox);
    EXPECT_EQ(settings_, Settings{});
    EXPECT_EQ(readBytes(file()), settingsLine(Settings{}));

    port_.clearMessages();
    // The second read shows that the defaults just written pass the reader's own checks, so the
    // warning does not come back at the next start.
    EXPECT_EQ(read(), SettingsReadResult::inUse);
    EXPECT_TRUE(port_.messages().empty());
}

TEST_F(SetupFile, FileWithoutTheRulesFieldsIsUpgradedSilently) {
    // These indexes count from 0, while setupLineWith() and the case tables count from 1:
    // fields[6] here is field 7 there.
    std::vector<std::string> fields = testing::defaultSetupFields();
    fields[0] = "17";   // gamesWon kept
    fields[6] = "300";  // displayDelay becomes 1.25 anyway
    fields[29] = "0";   // showPileCounts becomes 1
    fields[31] = "0";   // showFirstMeldTarget becomes 1
    fields[40] = "Radagast";
    // Cut only after the edits, since index 40 must still exist when it is assigned.
    fields.resize(kFieldsBeforeRules);
    writeBytes(file(), testing::joinSetupFields(fields));

    EXPECT_EQ(read(), SettingsReadResult::upgraded);
    EXPECT_TRUE(port_.messages().empty());
    // displayDelay is left at its default on purpose: the 300 in the file would mean 3.00, but an
    // upgrade sets 1.25.
    Settings expected;
    expected.gamesWon[0] = 17;
    expected.showPileCounts = 1;
    expected.showFirstMeldTarget = 1;
    expected.configuredNames[2] = "Radagast";
    EXPECT_EQ(settings_, expected);
    // The upgraded line is on disk in full, so the upgrade is not left in memory alone.
    EXPECT_EQ(readBytes(file()), settingsLine(expected));
}

struct CorruptCase {
    int field;
    const char* text;
};

// One bad field condemns the whole record; nothing is repaired singly. Each case spoils one field
// of an otherwise default line.
TEST_F(SetupFile, ValueOutsideItsSetResetsEverything) {
    const CorruptCase cases[] = {
        {8, "3"},            // deckCount
        {12, "0"},           // jokersInUse
        {10, "0"},           // cardsDealt (one card is a deal)
        {10, "21"},          // cardsDealt
        {28, "0"},           // winningScore
        {28, "10000"},       // winningScore
        {21, "63"},          // textureIndex
        {18, "1"},           // toolTipsOn is a 0/-1 flag
        {15, "-1"},          // acesWild is a 0/1 flag
        {7, "501"},          // displayDelay 5.01
        {7, "-1"},           // displayDelay
        {3, "5"},            // handOrder
        {4, "21"},           // cardSpeed
        {5, "5"},            // soundSet
        {9, "7"},            // playerCount
        {17, "3"},           // ridavezsToGoOut
        {25, "3"},           // playStyle
        {29, "3"},           // ridavezSign
        {39, "-1"},          // cardSize
        {13, "1"},           // fixed 0
        {20, "0"},           // fixed 1
        {36, "2"},           // fixed 0
        {45, "1"},           // red3LastCardMeldOut, checked in the second pass
        {48, "-2"},          // exactSevenRidavez
        {4, "fast"},         // not a number
        {6, "99999999999"},  // does not fit
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "field " << c.field << " = " << c.text);
        std::string line = setupLineWith(c.field, c.text);
        // Replaces the single "0" of field 1, which works because no case above changes that
        // field. Were only the bad field repaired, the 12 would survive and the comparison with
        // the defaults would fail.
        line.replace(0, 1, "12");  // a games-won tally that the reset loses
        writeBytes(file(), line);
        // Starting from a record unlike the defaults proves that the reset really overwrites
        // memory.
        settings_ = unusualSettings();
        port_.clearMessages();

        EXPECT_EQ(read(), SettingsReadResult::reset);
        ASSERT_EQ(port_.messages().size(), 1u);
        EXPECT_EQ(port_.messages()[0], kCorruptionBox);
        EXPECT_EQ(settings_, Settings{});
        EXPECT_EQ(readBytes(file()), settingsLine(Settings{}));
    }
}

struct AcceptedCase {
    int field;
    const char* text;
    // Applies the one expected change to a default record. A plain function pointer is enough
    // because the lambdas capture nothing.
    void (*expect)(Settings&);
};

TEST_F(SetupFile, UncheckedAndEdgeValuesAreUsedAsTheyAre) {
    // Shows where checking stops: games won may be negative or reach the largest 32-bit value, and
    // reserved and spare fields keep whatever number they hold. For the delay, 0 and 500 are the
    // accepted ends, next to the refused -1 and 501.
    const AcceptedCase cases[] = {
        {7, "500", [](Settings& s) { s.displayDelay = 5.0; }},
        {7, "0", [](Settings& s) { s.displayDelay = 0.0; }},
        {1, "32767", [](Settings& s) { s.gamesWon[0] = 32767; }},
        {2, "-40000", [](Settings& s) { s.gamesWon[1] = -40000; }},
        {2, "2147483647", [](Settings& s) { s.gamesWon[1] = 2147483647; }},
        {6, "-1", [](Settings& s) { s.tableColor = -1; }},
        {40, "Old Tom B.", [](Settings& s) { s.configuredNames[1] = "Old Tom B."; }},
        {11, "-9", [](Settings& s) { s.spareFields[0] = -9; }},
        {49, "77", [](Settings& s) { s.reservedRule1 = 77; }},
        {46, "-1", [](Settings& s) { s.mustAskPartner = -1; }},
        {30, "1", [](Settings& s) { s.showPileCounts = 1; }},
        {16, "-1", [](Settings& s) { s.showScoreCardAfterHand = -1; }},
        {10, "1", [](Settings& s) { s.cardsDealt = 1; }},  // the card options allow it
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "field " << c.field << " = " << c.text);
        const std::string line = setupLineWith(c.field, c.text);
        writeBytes(file(), line);
        settings_ = unusualSettings();
        port_.clearMessages();

        EXPECT_EQ(read(), SettingsReadResult::inUse);
        EXPECT_TRUE(port_.messages().empty());
        Settings expected;
        c.expect(expected);
        EXPECT_EQ(settings_, expected);
        EXPECT_EQ(readBytes(file()), line);  // a sound file is not rewritten
    }
}

TEST_F(SetupFile, WrittenRecordsReadBackUnchanged) {
    for (const Settings& written : {Settings{}, unusualSettings()}) {
        ASSERT_TRUE(saveFile(written, file(), false, port_));
        // Memory is loaded with the other record first, so a read that changed nothing could not
        // pass.
        settings_ = written == Settings{} ? unusualSettings() : Settings{};
        EXPECT_EQ(read(), SettingsReadResult::inUse);
        EXPECT_EQ(settings_, written);
    }
    EXPECT_TRUE(port_.messages().empty());
    // The replacement leaves no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

TEST_F(SetupFile, ReadOnlyFileIsMadeWritableAndWritten) {
    // Written before the permissions are narrowed, since an ordinary user could not open the
    // read-only file for writing afterwards.
    writeBytes(file(), settingsLine(Settings{}));
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read);

    EXPECT_TRUE(saveFile(unusualSettings(), file(), false, port_));
    EXPECT_TRUE(port_.messages().empty());
    EXPECT_EQ(readBytes(file()), settingsLine(unusualSettings()));
    // The owner's write permission is added and the group's read permission kept, so replacing the
    // file does not fall back to default permissions.
    EXPECT_EQ(fs::status(file()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SetupFile, EmptyFolderInThePlaceOfTheFileGivesWay) {
    fs::create_directory(file());
    EXPECT_EQ(read(), SettingsReadResult::reset);
    // One box means the corruption warning alone: the save that followed the reset replaced the
    // folder without a failure box.
    EXPECT_EQ(port_.messages().size(), 1u);
    EXPECT_EQ(readBytes(file()), settingsLine(Settings{}));
}

TEST_F(SetupFile, UnwritableTargetShowsTheFailureBoxAndKeepsTheRecord) {
    fs::create_directory(file());
    testing::writeBytes(file() / "kept", "x");  // a folder with contents is never removed

    EXPECT_EQ(read(), SettingsReadResult::reset);
    // The corruption box comes first, from the read, then the failure box from the attempt to
    // write the defaults.
    ASSERT_EQ(port_.messages().size(), 2u);
    EXPECT_EQ(port_.messages()[0], kCorruptionBox);
    // Refers into the port's list, so it must not be used after clearMessages() below.
    const ShownMessage& failure = port_.messages()[1];
    EXPECT_EQ(failure.text,
              "error number 21 (Is a directory) at line 5 of saveFile().    I cannot save the "
              "preferences.   Has there been a corruption in your data file?");
    EXPECT_EQ(failure.title, "but you can keep playing...");
    EXPECT_EQ(failure.icon, MessageIcon::information);
    // A failed write does not undo the reset: play goes on with the defaults in memory.
    EXPECT_EQ(settings_, Settings{});
    EXPECT_TRUE(fs::exists(file() / "kept"));

    port_.clearMessages();
    EXPECT_FALSE(saveFile(settings_, folder_ / "no such folder" / kSetupFileName, false, port_));
    ASSERT_EQ(port_.messages().size(), 1u);
    EXPECT_TRUE(port_.messages()[0].text.starts_with(
        "error number 2 (No such file or directory) at line 1 of saveFile()."));
}

// With the third argument true, saveFile() keeps what the file holds and adds the record at its
// end, with nothing put between the lines. The set-up file itself is not created.
TEST_F(SetupFile, AppendModeAddsTheLineToAnotherFile) {
    const fs::path report = folder_ / "report";
    writeBytes(report, "head\r\n");
    EXPECT_TRUE(saveFile(Settings{}, report, true, port_));
    EXPECT_TRUE(saveFile(unusualSettings(), report, true, port_));
    EXPECT_EQ(readBytes(report),
              "head\r\n" + settingsLine(Settings{}) + settingsLine(unusualSettings()));
    EXPECT_FALSE(fs::exists(file()));
}

}  // namespace
}  // namespace ridavez
