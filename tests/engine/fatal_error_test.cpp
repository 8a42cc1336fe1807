/*
 * Runs the whole program headless, makes one call inside it throw, and checks what the program
 * leaves behind: its exit value, the message box, the last task bar call and the report in the
 * data folder. In play the watcher arms the fault when a turn starts and the port's pump throws
 * it; at the main menu a port of its own throws. readReport then cuts the saved text into parts,
 * which are compared with the game state that outlives the run.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "loop_run.h"
#include "persistence/error_report.h"
#include "persistence/hand_record.h"
#include "persistence/saved_hand.h"
#include "persistence/settings_line.h"
#include "shell/main_menu_commands.h"
#include "temp_folder.h"

namespace ridavez {
namespace {

using testing::LoopRun;
using testing::TempFolder;

constexpr char kCrLf[] = "\r\n";

// Plays until the given turn of the first hand, then the next poll fails. No pilot plays
// the human, so the turn must come before the human's first.
template <typename Fault>
LoopRun& failAtTurn(LoopRun& run, int failingTurn, Fault fault) {
    // Both callbacks hold this local by reference, so the program must have ended before the
    // function returns. The run below does that, and neither callback may be called after it.
    bool armed = false;
    run.watcher.onTurn = [&armed, failingTurn](GameState&, int, int turn) {
        if (turn == failingTurn) armed = true;
    };
    run.port.setOnPump([&armed, fault] {
        if (armed) fault();
    });
    EXPECT_EQ(run.run(), kFatalErrorExit);
    return run;
}

// The report read back in its parts: the lines before the record, the record, the lines after.
struct ReportParts {
    // Four lines: the error line, a separator, the settings line and a second separator.
    std::vector<std::string> head;
    std::string record;
    std::vector<std::string> tail;
};

// Splits at CR LF and drops the marks. A line end at the very end adds no empty line, but one at
// the start does: "\r\nx\r\n" gives "" and "x".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find(kCrLf, at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Expects at least four line ends ahead of the record. The record itself is cut by its fixed
// length and not by a line end.
ReportParts readReport(const std::string& text) {
    ReportParts parts;
    size_t at = 0;
    for (int line = 0; line < 4; ++line) {
        const size_t end = text.find(kCrLf, at);
        parts.head.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    parts.record = text.substr(at, kHandRecordLength);
    // The tail starts right behind the record's last character, so the CR LF that closes the
    // record's line becomes an empty first entry.
    parts.tail = splitLines(text.substr(at + kHandRecordLength));
    return parts;
}

TEST(FatalError, AFailureInPlayShowsTheBoxWritesTheReportAndEndsTheProgram) {
    TempFolder root;
    LoopRun run(root.path());
    failAtTurn(run, 1, [] { throw std::runtime_error("injected fault"); });

    // Takes the last message, so messages shown earlier in play do not matter.
    const ShownMessage& box = run.port.messages().back();
    EXPECT_EQ(box.title, "Nobody's Perfect");
    EXPECT_EQ(box.icon, MessageIcon::critical);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. What follows the prefix is printed on failure but not compared.
    EXPECT_EQ(box.text.rfind("error 51 (injected fault) at line 4 of main module.\n\nThe details "
                             "of this error have been saved in a file called\n",
                             0),
              0u)
        << box.text;
    ASSERT_FALSE(run.port.taskBarCalls().empty());
    // Earlier calls may have gone either way; the last one decides how the task bar is left.
    EXPECT_TRUE(run.port.taskBarCalls().back());

    const ReportParts report = readReport(testing::readBytes(errorReportPath(run.g)));
    EXPECT_EQ(report.head[0],
              std::string("error 51 at line 4 of main module, ver ") + kVersionText);
    EXPECT_EQ(report.head[1], kReportSeparator);
    // Reading the line back into fresh settings and comparing them with the game's covers the
    // values as well as the number of fields.
    Settings fromReport;
    EXPECT_EQ(readSettingsLine(report.head[2], kSetupFieldCount, fromReport).status,
              LineReadStatus::complete);
    EXPECT_EQ(fromReport, run.g.settings);
    EXPECT_EQ(report.head[3], kReportSeparator);

    const std::optional<SavedHand> hand = readHandRecord(report.record, run.g.settings);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->dealSnapshot, run.g.record.dealSnapshot);

    // Three lines come before the list of played cards: the empty rest of the record's line, a
    // separator and the counter. The rest must be one line for each entry, hence the 3 taken off
    // below.
    ASSERT_GE(report.tail.size(), 3u);
    EXPECT_EQ(report.tail[0], "");
    EXPECT_EQ(report.tail[1], kReportSeparator);
    const int entries = run.g.record.cardsPlayedCounter;
    // With no card logged, the count of lines below would agree without proving that entries are
    // written.
    EXPECT_GT(entries, 0);
    EXPECT_EQ(report.tail[2], "cardsPlayedCounter% =  " + std::to_string(entries) + " ");
    EXPECT_EQ(static_cast<int>(report.tail.size()) - 3, entries);
}

TEST(FatalError, TwoFailuresInTwoRunsLeaveOnlyTheSecondReport) {
    // Both runs share this folder, so they write their reports to the same place.
    TempFolder root;
    {
        // The inner scope destroys the first run before the second sets up the same data folder.
        LoopRun first(root.path());
        failAtTurn(first, 1, [] { throw std::runtime_error("first"); });
    }
    LoopRun second(root.path());
    // A failed allocation is reported as error 7 with a box text of its own, while the
    // runtime_error of the first run gives error 51.
    failAtTurn(second, 1, [] { throw std::bad_alloc(); });
    EXPECT_EQ(second.port.messages().back().text, "Not enough MEMORY to run line 4 of main module");

    const std::string text = testing::readBytes(errorReportPath(second.g));
    EXPECT_EQ(text.rfind(
                  std::string("error 7 at line 4 of main module, ver ") + kVersionText + "\r\n", 0),
              0u);
    // Nothing of the first report may remain anywhere in the text, so the file has to be replaced
    // and not added to.
    EXPECT_EQ(text.find("error 51"), std::string::npos);
    const ReportParts report = readReport(text);
    EXPECT_EQ(report.tail[2],
              "cardsPlayedCounter% =  " + std::to_string(second.g.record.cardsPlayedCounter) + " ");
}

// The main menu cannot be shown: at start-up, or when the table's popup menu asks for it.
class MenuFailingPort : public HeadlessPort {
  public:
    void showMainMenu(const std::string& startCaption) override {
        if (++shows_ == failingShow) throw std::runtime_error("menu painting unreadable");
        HeadlessPort::showMainMenu(startCaption);
    }
    // The start command's first step, run from the menu's load after a turned screen.
    void showTableWindow(bool visible) override {
        if (tableFails) throw std::runtime_error("table window lost");
        HeadlessPort::showTableWindow(visible);
    }
    // Which call of showMainMenu throws, counted from 1. At 0 none does, because the counter is
    // raised before it is compared.
    int failingShow = 0;
    bool tableFails = false;

  private:
    int shows_ = 0;
};

struct MenuFailure {
    int failingShow;
    bool turnedScreen;
    const char* box;
    const char* reportLine;
};

TEST(ErrorReportSites, TheMainMenuFailingToLoadReportsUnderItsOwnNameAndEndsTheProgram) {
    // At start-up; on a visit from the table during the first hand; going straight on into
    // the game after a turned screen.
    const MenuFailure cases[] = {
        {1, false, "error 51 (menu painting unreadable) at line 1 of formCanD_load",
         "error 51 at line 1 of formCanD_load, ver 325"},
        {2, false, "error 51 (menu painting unreadable) at line 1 of formCanD_load",
         "error 51 at line 1 of formCanD_load, ver 325"},
        {0, true, "error 51 (table window lost) at line 2 of formCanD_load",
         "error 51 at line 2 of formCanD_load, ver 325"},
    };
    for (const MenuFailure& failure : cases) {
        SCOPED_TRACE(failure.box);
        TempFolder root;
        // This run is never started. It only points APPDATA at the folder, writes the settings
        // file and supplies the options; the program gets the state and the failing port declared
        // next.
        LoopRun setUp(root.path());
        GameState g;
        MenuFailingPort port;
        port.failingShow = failure.failingShow;
        port.tableFails = failure.turnedScreen;
        testing::TurnWatcher watcher;
        // Asks for the main menu at the start of a turn, which leads to the second showing. In the
        // second case the first showing succeeds, the pump starts the game, and the request made
        // in the first turn meets the throw.
        watcher.onTurn = [](GameState& game, int, int) { game.input.mainMenuRequested = kTrue; };
        port.setOnPump([&port, &g] {
            if (port.mainMenuOpen()) g.input.menuCommand = MainMenuCommand::start;
        });
        StartUpOptions options = setUp.options(failure.turnedScreen);
        // The program must stop at the menu here, so the pump above has to give the start command.
        options.startAtOnce = false;
        EXPECT_EQ(runProgram(g, port, options, &watcher), kFatalErrorExit);
        // Only the second case gets as far as a deal; the other two fail before a snapshot exists.
        EXPECT_EQ(g.record.dealSnapshot.empty(), failure.failingShow != 2);

        ASSERT_EQ(port.messages().size(), 1u);
        const ShownMessage& box = port.messages()[0];
        EXPECT_EQ(box.text, failure.box);
        EXPECT_EQ(box.title, "Nobody's Perfect");
        EXPECT_EQ(box.icon, MessageIcon::critical);
        ASSERT_FALSE(port.taskBarCalls().empty());
        EXPECT_TRUE(port.taskBarCalls().back());
        const ReportParts report = readReport(testing::readBytes(errorReportPath(g)));
        EXPECT_EQ(report.head[0], failure.reportLine);
        EXPECT_EQ(report.head[1], kReportSeparator);
    }
}

}  // namespace
}  // namespace ridavez
