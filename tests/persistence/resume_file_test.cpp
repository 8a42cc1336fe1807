// The kept game's file: every field comes back as it was written; a file cut short,
// changed, of another version or of no game at all is set aside whole, never read as a
// game, and the set-up file beside it stays byte for byte; and a program killed while it
// writes leaves the old file or the new one, never a broken one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "model/headless_port.h"
#include "model/table_state.h"
#include "persistence/file_names.h"
#include "persistence/game_record.h"
#include "persistence/resume_file.h"
#include "persistence/settings_file.h"
#include "temp_folder.h"

namespace ridavez {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" and zero bytes as they are, and streambuf iterators do not skip white
// space as formatted reading would. A file that cannot be opened gives an empty string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before the caller goes on to read them.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A game between hands with every kind of field away from its default.
GameState gameWithEveryField() {
    // The settings are filled in before setUpNewGame and the table fields after it, so that
    // setting up the game cannot replace the values chosen here. The result must also stay a
    // possible game for five players, since the decoder refuses tables that do not fit their
    // settings.
    GameState g;
    applyDefaultSettings(g.settings);
    g.settings.playerCount = 5;
    g.settings.cardsDealt = 11;
    // 0.3 has no exact binary form, so it compares equal afterwards only if the record keeps
    // enough digits.
    g.settings.displayDelay = 0.3;
    g.settings.configuredNames[2] = "Name with spaces: and a colon";
    setUpNewGame(g);
    // Seeded and then advanced by one draw, so the generator is neither in its default state nor
    // in the one right after seeding.
    g.random.seed(77);
    g.random.next();
    g.dealer = 3;
    g.currentPlayer = 2;
    g.deck.deckArray[5] = 1421;
    g.deck.stockCount = 40;
    g.deck.discardTop = 100;
    g.hands.handRank(3, 2) = 12;
    g.hands.handSuit(4, 5) = 71;
    g.hands.knownCards(1, 1) = 131;
    g.meldRecords[1] = ",0531;1#2310";
    g.meldCount = 1;
    g.teams.redThreeCount[1] = 1;
    g.teams.redThreeRow[1][1] = {44, 300, 5000};
    g.teams.firstMeldTarget = {50, 90};
    g.scoreTable(2, 1) = -1250;
    g.meldTurns[4] = 2;
    g.record.playRecord(1, 1) = 17;
    g.record.cardsPlayedCounter = 1;
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end. The 11 bytes are three escapes, a space, six letters and the line end.
    g.record.dealSnapshot = std::string("\x00\x01\xff binary\n", 11);
    g.record.handStartScores = "scores";
    g.turn.turnRound = 4;
    g.turn.meldSnapshot = ",01;07";
    g.turn.turnStartTime = 43210.125;
    g.turn.unloggedHumanLays = {12, 13};
    // A line break inside a value: a format that took the end of the line for the end of the text
    // would lose the second half.
    g.handReport = "report\r\nline two";
    g.centreMessage = "Pick a card";
    g.layout.meldColumnSpacing = {1200, 1300};
    g.layout.handDisplayOrder.resize(1, 20);
    g.layout.handDisplayOrder(0, 3) = 7;
    g.replayRecord = "replay";
    g.handToLoad = std::string(3000, '1');
    g.historyHands = 3;
    g.historyGameStart = 1798761600;
    return g;
}

// Compares field by field. A new field in the record needs a value other than its default in
// gameWithEveryField and a line here; without both, its loss would go unnoticed.
TEST(ResumeRecord, EveryFieldComesBackAsWritten) {
    const GameState kept = gameWithEveryField();
    // Starts from defaults, so a field the decoder skips keeps its default and differs from the
    // kept game.
    GameState back;
    const DecodedGame decoded =
        decodeGameRecord(encodeGameRecord(kept, ResumePoint::handStart), back);
    ASSERT_EQ(decoded.fault, GameRecordFault::none);
    EXPECT_EQ(decoded.point, ResumePoint::handStart);
    EXPECT_EQ(back.settings, kept.settings);
    EXPECT_EQ(back.random, kept.random);
    EXPECT_EQ(back.playerCount, kept.playerCount);
    EXPECT_EQ(back.playerNames, kept.playerNames);
    EXPECT_EQ(back.dealer, kept.dealer);
    EXPECT_EQ(back.currentPlayer, kept.currentPlayer);
    EXPECT_EQ(back.deck, kept.deck);
    EXPECT_EQ(back.hands, kept.hands);
    EXPECT_EQ(back.meldRecords, kept.meldRecords);
    EXPECT_EQ(back.meldCount, kept.meldCount);
    EXPECT_EQ(back.teams, kept.teams);
    EXPECT_EQ(back.scoreTable, kept.scoreTable);
    EXPECT_EQ(back.meldTurns, kept.meldTurns);
    EXPECT_EQ(back.record, kept.record);
    EXPECT_EQ(back.turn, kept.turn);
    EXPECT_EQ(back.handReport, kept.handReport);
    EXPECT_EQ(back.centreMessage, kept.centreMessage);
    EXPECT_EQ(back.layout.meldColumnSpacing, kept.layout.meldColumnSpacing);
    EXPECT_EQ(back.layout.handDisplayOrder, kept.layout.handDisplayOrder);
    EXPECT_EQ(back.replayRecord, kept.replayRecord);
    EXPECT_EQ(back.handToLoad, kept.handToLoad);
    EXPECT_EQ(back.historyHands, kept.historyHands);
    EXPECT_EQ(back.historyGameStart, kept.historyGameStart);
}

// Whole and checked, yet no game this program could have kept: tables that do not fit
// their settings, or settings no set-up file may hold.
TEST(ResumeRecord, ATableThatDoesNotFitItsSettingsIsNoGame) {
    struct Misfit {
        const char* name;
        void (*spoil)(GameState&);
    };
    // Each entry spoils one thing in a game for five. The first two change just the player count
    // in the settings and leave the tables as they were; the dealer 6 lies one past the last
    // player.
    const Misfit misfits[] = {
        {"fewer players than seats", [](GameState& g) { g.settings.playerCount = 3; }},
        {"players beyond the table", [](GameState& g) { g.settings.playerCount = 9; }},
        {"a hand table cut short", [](GameState& g) { g.hands.handRank.resize(3, 5); }},
        {"a dealer not at the table", [](GameState& g) { g.dealer = 6; }},
        {"more melds than room", [](GameState& g) { g.meldCount = 99; }},
    };
    for (const Misfit& misfit : misfits) {
        SCOPED_TRACE(misfit.name);
        GameState g = gameWithEveryField();
        misfit.spoil(g);
        GameState back;
        // The spoilt game goes through the normal encoder, so the record itself is well formed.
        // The refusal has to come from comparing the decoded values with each other.
        EXPECT_EQ(decodeGameRecord(encodeGameRecord(g, ResumePoint::handStart), back).fault,
                  GameRecordFault::damaged);
    }
}

// The version line of a good record, changed.
std::string withVersion(std::string record, const std::string& version) {
    // The exact line for the current version must be in the record: if find fails, replace throws
    // std::out_of_range. Everything else in the record stays as it was.
    const std::string line = "version " + std::to_string(kGameRecordVersion) + "\n";
    record.replace(record.find(line), line.size(), "version " + version + "\n");
    return record;
}

// Counts from the end, 1 being the last byte, up to the size of the record. A 7 becomes 8 and any
// other byte becomes 7, so the byte differs in every case while the length stays the same.
std::string withByteChanged(std::string record, size_t fromEnd) {
    char& byte = record[record.size() - fromEnd];
    byte = byte == '7' ? '8' : '7';
    return record;
}

// make gets a good record and returns the bytes to put on disk; fault is what the look at that
// file must then report.
struct Damage {
    const char* name;
    std::string (*make)(const std::string& good);
    GameRecordFault fault;
};

// The cases with bytes cut off or added change the length; the one with a changed byte keeps it,
// so comparing lengths alone would not find it. An unreadable version number counts as damage, a
// readable one that differs as another version.
const Damage kDamages[] = {
    {"empty", [](const std::string&) { return std::string(); }, GameRecordFault::damaged},
    {"garbage",
     [](const std::string&) {
         // The literal is split after \x7f because a hex escape takes in every hex digit that
         // follows, and E is one. The 16 bytes are the 15 written out and the zero byte that ends
         // the literal.
         return std::string(
             "\x7f"
             "ELF garbage\n\x01\x02",
             16);
     },
     GameRecordFault::damaged},
    {"a set-up file", [](const std::string&) { return std::string(" 0  0  2 \r\n"); },
     GameRecordFault::damaged},
    {"cut after the header", [](const std::string& good) { return good.substr(0, 60); },
     GameRecordFault::damaged},
    {"cut in the middle", [](const std::string& good) { return good.substr(0, good.size() / 2); },
     GameRecordFault::damaged},
    {"last byte missing", [](const std::string& good) { return good.substr(0, good.size() - 1); },
     GameRecordFault::damaged},
    {"one byte more", [](const std::string& good) { return good + " "; }, GameRecordFault::damaged},
    {"one byte changed", [](const std::string& good) { return withByteChanged(good, 40); },
     GameRecordFault::damaged},
    {"a newer version",
     [](const std::string& good) {
         return withVersion(good, std::to_string(kGameRecordVersion + 1));
     },
     GameRecordFault::otherVersion},
    {"an older version",
     [](const std::string& good) {
         // One below the current version is refused like one above it: an older record is set
         // aside, not converted. Both cases are reckoned from the constant and move along when it
         // changes.
         return withVersion(good, std::to_string(kGameRecordVersion - 1));
     },
     GameRecordFault::otherVersion},
    {"no version number", [](const std::string& good) { return withVersion(good, "x"); },
     GameRecordFault::damaged},
};

TEST(ResumeFile, DamagedOrOutdatedFileIsSetAsideWholeAndTheSetupFileIsUntouched) {
    const std::string good = encodeGameRecord(gameWithEveryField(), ResumePoint::handStart);
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        testing::TempFolder folder;
        const fs::path setupFile = folder.path() / kSetupFileName;
        Settings settings;
        applyDefaultSettings(settings);
        HeadlessPort quiet;
        // A real set-up file, written by the program's own code, lies beside the bad one. Its
        // bytes are taken before the look and compared after it.
        saveFile(settings, setupFile, false, quiet);
        const std::string setupBefore = readBytes(setupFile);
        const fs::path file = resumeFilePath(folder.path());
        const std::string bad = damage.make(good);
        writeBytes(file, bad);

        const ResumeFileLook look = lookForResumeFile(file);
        EXPECT_FALSE(look.record.has_value());
        EXPECT_EQ(look.fault, damage.fault);
        // Looking has a side effect for a bad file: the call has already moved it out of the way,
        // so a second look would not find it.
        EXPECT_FALSE(fs::exists(file));
        ASSERT_FALSE(look.setAsideAs.empty());
        EXPECT_EQ(readBytes(look.setAsideAs), bad);
        EXPECT_EQ(readBytes(setupFile), setupBefore);
    }
}

TEST(ResumeFile, SetAsideNeverOverwritesAnEarlierOne) {
    testing::TempFolder folder;
    const fs::path file = resumeFilePath(folder.path());
    writeBytes(file, "first");
    // Neither text is a game record, so each look sets its file aside. The two follow at once, so
    // a name made from the time in whole seconds would be the same twice.
    const fs::path first = lookForResumeFile(file).setAsideAs;
    writeBytes(file, "second");
    const fs::path second = lookForResumeFile(file).setAsideAs;
    EXPECT_NE(first, second);
    EXPECT_EQ(readBytes(first), "first");
    EXPECT_EQ(readBytes(second), "second");
}

TEST(ResumeFile, AGoodFileIsReadAndLeftInPlaceUntilContinued) {
    testing::TempFolder folder;
    const fs::path file = resumeFilePath(folder.path());
    const std::string good = encodeGameRecord(gameWithEveryField(), ResumePoint::handStart);
    ASSERT_TRUE(writeResumeFile(file, good).ok);
    const ResumeFileLook look = lookForResumeFile(file);
    ASSERT_TRUE(look.record.has_value());
    EXPECT_EQ(*look.record, good);
    // For a good file the look changes nothing on disk, so a game that is not continued is still
    // there at the next start.
    EXPECT_TRUE(fs::exists(file));
}

// A writer killed at a random moment, many times over, while it replaces the file with one
// of two games again and again: whatever is on disk afterwards is one of them, whole.
TEST(ResumeFile, KilledWhileWritingLeavesTheOldOrTheNewFile) {
    constexpr int kKills = 25;
    // Upper limit of the wait before a kill, meant to fall among the child's repeated writes. Over
    // 25 rounds the waits add up to at most about a tenth of a second.
    constexpr int kMostMicroseconds = 4000;
    testing::TempFolder folder;
    const fs::path file = resumeFilePath(folder.path());
    GameState other = gameWithEveryField();
    other.dealer = 1;
    // A long text makes each write of this game last longer, which gives the kill more chance to
    // land inside one. The two records also differ greatly in length, so a mixture of them would
    // not pass for either.
    other.handReport = std::string(200000, 'x');
    const std::string games[2] = {encodeGameRecord(gameWithEveryField(), ResumePoint::handStart),
                                  encodeGameRecord(other, ResumePoint::handStart)};
    ASSERT_TRUE(writeResumeFile(file, games[0]).ok);
    // A fixed seed gives the same waits in each run; where the kill lands still depends on how the
    // system schedules the child.
    Random delays(9);
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        // Must come before the kill below: a failed fork returns -1, and kill with -1 signals
        // every process the user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Endless on purpose. The child leaves only by the signal; if it left the loop it
            // would go on as a second copy of the test program.
            for (int n = 0;; ++n)
                writeResumeFile(file, games[n % 2]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delays.below(kMostMicroseconds)));
        ::kill(child, SIGKILL);
        // kill returns before the child is gone. Waiting for it makes sure that no write is still
        // under way when the file is looked at, and leaves no zombie behind.
        int status = 0;
        ::waitpid(child, &status, 0);
        const ResumeFileLook look = lookForResumeFile(file);
        // Ends the test at the first broken file, because the look has then moved it away and
        // later rounds would start without one.
        ASSERT_TRUE(look.record.has_value()) << "kill " << kill << " left a broken file";
        // Compared inside EXPECT_TRUE so that a failure does not print two records of up to 200000
        // characters and more.
        EXPECT_TRUE(*look.record == games[0] || *look.record == games[1]);
    }
}

}  // namespace
}  // namespace ridavez
