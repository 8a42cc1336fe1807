// The statistics file: records come back as they were written, appending never changes
// what is there, and a damaged or newer file is put aside whole while play goes on.

#include "persistence/game_history.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <variant>

#include "persistence/flat_json.h"
#include "temp_folder.h"

namespace ridavez {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;
namespace fs = std::filesystem;

// Builds one hand record with fixed contents, apart from number and ourScore. The options text
// holds quotes and a backslash, so each line written from it also exercises the escaping. The
// tenth value of each team is its ninth times number: sampleHand(2, 1700) gives 1700 and 3400 for
// the first team, -165 and -330 for the second.
HandHistory sampleHand(int number, int ourScore) {
    HandHistory hand;
    hand.when = "2027-01-02T20:15:00";
    hand.players = 4;
    hand.playStyle = 2;
    hand.options = "decks=2 dealt=11 \"quoted\" back\\slash";
    hand.humanTeam = 0;
    hand.handNumber = number;
    hand.wentOut = 4;
    hand.wentOutTeam = 0;
    hand.concealed = true;
    hand.teams[0] = {625, 1, 2, 1100, 200, 200, 0, 0, ourScore, ourScore * number, 2};
    hand.teams[1] = {120, 0, 0, 0, -100, 0, -85, -100, -165, -165 * number, 0};
    return hand;
}

// Takes no arguments, so two calls give equal records, and a test can compare the file with a
// freshly built one.
GameHistory sampleGame() {
    GameHistory game;
    game.when = "2027-01-02T21:00:00";
    game.players = 4;
    game.playStyle = 2;
    game.humanTeam = 0;
    game.winner = 0;
    game.hands = 3;
    game.durationSeconds = 2700;
    game.target = 5000;
    game.totals = {5215, -495};
    return game;
}

// The shortest good file with a record in it: header, one hand, and the line end that makes the
// hand count. The damaged and cut-short cases add their bytes after it, so what they expect
// depends on the final line end here.
const std::string kGoodStart =
    historyHeaderLine() + "\n" + handHistoryLine(sampleHand(1, 1)) + "\n";

TEST(GameHistory, RecordsComeBackAsWrittenInOrder) {
    TempFolder folder;
    const fs::path file = folder / kHistoryFileName;
    // Both record kinds go through one file, and the vectors are compared whole, so a record that
    // changes kind or place fails as surely as a changed field.
    const std::vector<HistoryRecord> written{sampleHand(1, 1825), sampleHand(2, 1700),
                                             sampleGame()};
    for (const HistoryRecord& record : written) {
        const HistoryWrite result = appendHistory(file, record);
        EXPECT_TRUE(result.written);
        EXPECT_EQ(result.message, "");
    }
    const HistoryContents read = readHistory(file);
    EXPECT_EQ(read.state, HistoryState::fine);
    EXPECT_EQ(read.version, kHistoryFormatVersion);
    EXPECT_EQ(read.records, written);
}

TEST(GameHistory, AppendingKeepsEveryEarlierByte) {
    TempFolder folder;
    const fs::path file = folder / kHistoryFileName;
    appendHistory(file, sampleHand(1, 900));
    const std::string before = readBytes(file);
    appendHistory(file, sampleGame());
    const std::string after = readBytes(file);
    ASSERT_GT(after.size(), before.size());
    EXPECT_EQ(after.substr(0, before.size()), before);
    // The rest must be exactly one line. A second header or a blank line between the two appends
    // would show here.
    EXPECT_EQ(after.substr(before.size()), gameHistoryLine(sampleGame()) + "\n");
}

// The hand has long values on purpose: 180 characters of options, a two-digit hand number and a
// score of -12345, which makes the tenth value -148140. The 1 added to the size is the line end,
// so the JSON text itself may take at most 1022 bytes.
TEST(GameHistory, AHandRecordStaysUnderOneKilobyte) {
    HandHistory hand = sampleHand(12, -12345);
    hand.options = std::string(180, 'x');
    EXPECT_LT(handHistoryLine(hand).size() + 1, 1024u);
}

struct DamagedFile {
    const char* what;
    std::string bytes;
    HistoryState state;
    // Text that the new name of the file put aside must contain, which tells a damaged file from
    // one of a newer version.
    const char* asideMark;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// DamagedFile. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.what;
}

class DamagedHistory : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedHistory, IsPutAsideWholeAndANewFileStarted) {
    TempFolder folder;
    const fs::path file = folder / kHistoryFileName;
    const fs::path setupFile = folder / "scores.can";
    writeBytes(setupFile, "the set-up file");
    writeBytes(file, GetParam().bytes);
    // Reading alone reports the state and leaves the file where it is: the append below still
    // finds the same bytes to put aside.
    EXPECT_EQ(readHistory(file).state, GetParam().state);

    const HistoryWrite result = appendHistory(file, sampleHand(1, 500));
    EXPECT_TRUE(result.written);
    EXPECT_NE(result.message, "");
    // Stops the test here if nothing was put aside, as the next checks need a real path.
    ASSERT_FALSE(result.setAside.empty());
    EXPECT_NE(result.setAside.filename().string().find(GetParam().asideMark), std::string::npos);
    EXPECT_EQ(readBytes(result.setAside), GetParam().bytes);
    const HistoryContents fresh = readHistory(file);
    EXPECT_EQ(fresh.state, HistoryState::fine);
    // Just the new record is expected. In the case with noise in the middle, the good hands around
    // the noise stay in the file put aside and are not carried over.
    EXPECT_EQ(fresh.records, std::vector<HistoryRecord>{sampleHand(1, 500)});
    EXPECT_EQ(readBytes(setupFile), "the set-up file");
}

// The noise stands between two good records, so one bad line condemns the whole file. It ends with
// a line end too, which sets it apart from a record cut short.
INSTANTIATE_TEST_SUITE_P(
    GameHistory, DamagedHistory,
    ::testing::Values(
        DamagedFile{"empty", "", HistoryState::damaged, ".damaged-"},
        DamagedFile{"another program's file", "hello\n", HistoryState::damaged, ".damaged-"},
        DamagedFile{"a line of noise in the middle",
                    kGoodStart + "\x01\x02garbage\n" + handHistoryLine(sampleHand(2, 2)) + "\n",
                    HistoryState::damaged, ".damaged-"},
        DamagedFile{"a newer version",
                    "{\"format\":\"ridavez-history\",\"version\":7}\n{\"type\":\"card\"}\n",
                    HistoryState::newerVersion, ".newer-"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) {
        // GoogleTest takes letters, digits and underscores in a test name, and names within the
        // suite must differ. "a newer version" becomes a_newer_version. The cast is needed because
        // isalnum is undefined for negative char values.
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// A crash or a full disk during a record's write leaves its line without a line end: the
// record never happened, the ones before it stand, and the next record takes its place.
TEST(GameHistory, ARecordCutShortIsLeftOutAndTheNextTakesItsPlace) {
    // The second cut is a complete record that lacks nothing but its line end. It is left out as
    // well: the line end, not readable JSON, is what makes a record count.
    for (const std::string& cut :
         {std::string("{\"type\":\"hand\",\"when\":\"20"), handHistoryLine(sampleHand(2, 2))}) {
        TempFolder folder;
        const fs::path file = folder / kHistoryFileName;
        writeBytes(file, kGoodStart + cut);
        const HistoryContents read = readHistory(file);
        EXPECT_EQ(read.state, HistoryState::fine);
        EXPECT_TRUE(read.cutShort);
        EXPECT_EQ(read.records, std::vector<HistoryRecord>{sampleHand(1, 1)});

        const HistoryWrite result = appendHistory(file, sampleGame());
        EXPECT_TRUE(result.written);
        EXPECT_EQ(result.message, "");
        // The new line must replace the cut text. Added after it, the two would run together into
        // one unreadable line in the middle of the file.
        EXPECT_EQ(readBytes(file), kGoodStart + gameHistoryLine(sampleGame()) + "\n");
    }
}

TEST(GameHistory, AFileChangedBehindTheWritersBackIsCheckedAgain) {
    TempFolder folder;
    const fs::path file = folder / kHistoryFileName;
    appendHistory(file, sampleHand(1, 1));
    // A whole line of noise, added after a good append. The next append must notice it and may not
    // rely on what it knew of the file after its own last write.
    writeBytes(file, readBytes(file) + "noise\n");
    const HistoryWrite result = appendHistory(file, sampleHand(2, 2));
    EXPECT_FALSE(result.setAside.empty());
    EXPECT_EQ(readHistory(file).records, std::vector<HistoryRecord>{sampleHand(2, 2)});
}

TEST(GameHistory, AnUnwritableFolderLosesOnlyTheRecord) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder folder;
    const fs::path file = folder / kHistoryFileName;
    appendHistory(file, sampleHand(1, 100));
    const std::string before = readBytes(file);
    // The folder stays readable and searchable, so the old record can still be read, but no entry
    // can be created, renamed or removed in it.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const HistoryWrite result = appendHistory(file, sampleHand(2, 200));
    // Write permission comes back before the checks, because without it the entries of the folder
    // could not be removed afterwards.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_FALSE(result.written);
    EXPECT_NE(result.message.find("could not write"), std::string::npos);
    EXPECT_EQ(readBytes(file), before);
}

TEST(GameHistory, AFileInTheWayOfTheFolderIsReportedNotThrown) {
    TempFolder folder;
    writeBytes(folder / "not a folder", "x");
    // The parent of this path is a plain file, so no folder can be made there. An exception would
    // fail the test; the error has to come back in the result.
    const HistoryWrite result =
        appendHistory(folder / "not a folder" / kHistoryFileName, sampleHand(1, 1));
    EXPECT_FALSE(result.written);
    EXPECT_NE(result.message, "");
}

TEST(FlatJson, StringsSurviveEscaping) {
    // Covers the quote, the backslash, two control characters and a two-byte UTF-8 letter. Writer
    // and parser are checked as a pair, by the text that comes back.
    const std::string awkward = "a \"quote\", a back\\slash, a tab\t, a line\nend, caf\xc3\xa9";
    const auto object = parseFlatJson(FlatJsonWriter().add("name", awkward).add("n", -42).text());
    ASSERT_TRUE(object);
    EXPECT_EQ(object->at("name"), awkward);
    EXPECT_EQ(flatJsonInt(*object, "n"), -42);
}

TEST(FlatJson, RefusesWhatIsNotAFlatObject) {
    // Each line breaks one rule. The nested array and object are valid JSON and still refused,
    // since values must be plain; "12x" shows that a number has to end where its digits do.
    for (const char* line : {"", "{", "{\"a\":}", "{\"a\":1,}", "{\"a\":[1]}", "{\"a\":{}}",
                             "{\"a\":1} trailing", "{\"a\":\"open}", "{\"a\":12x}"}) {
        EXPECT_FALSE(parseFlatJson(line)) << line;
    }
}

}  // namespace
}  // namespace ridavez
