/*
 * Checks what the player and the report file are told when the program fails. ErrorDetails carries
 * the error number, its description, the line and the procedure; these feed both the message box
 * and the written report. The ErrorReport fixture points a game at a temporary data folder, so
 * each test can write a report there and read its exact bytes back. The last tests go through
 * reportFatalError, which joins both halves: one box, then a report file if the folder can be
 * written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/headless_port.h"
#include "model/play_record.h"
#include "persistence/error_report.h"
#include "persistence/file_names.h"
#include "persistence/hand_record.h"
#include "persistence/settings_line.h"
#include "temp_folder.h"
#include "test_game.h"

namespace ridavez {
namespace {

namespace fs = std::filesystem;

// The shared failure used by most tests; its procedure constant appears in the texts as "main
// module".
const ErrorDetails kFailure{5, "Invalid procedure call", 12, kMainModuleProcedure};

// Splits at CR LF and drops the line ends. After the loop start lies just past the last line end,
// so it equals the text's size only if nothing follows: "a\r\nb\r\n" moves start from 0 to 3 to 6,
// which is the size.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find("\r\n"); end != std::string::npos;
         start = end + 2, end = text.find("\r\n", start))
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the report ends with a line end";
    return lines;
}

TEST(ErrorBox, TextTitleAndIcon) {
    HeadlessPort port;
    showErrorBox(port, {91, "Object variable not set", 4, "formCanC_load"});
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0],
              (ShownMessage{"error 91 (Object variable not set) at line 4 of formCanC_load",
                            "Nobody's Perfect", MessageButtons::ok, MessageIcon::critical, false}));
}

TEST(ErrorBox, GameLoopTexts) {
    EXPECT_EQ(outOfMemoryText(17), "Not enough MEMORY to run line 17 of main module");
    EXPECT_EQ(fatalErrorText(kFailure, "/home/p/data/"),
              "error 5 (Invalid procedure call) at line 12 of main module.\n\nThe details of "
              "this error have been saved in a file called\n/home/p/data/Ridavez.err - if you "
              "think that this is the program's fault, please email this file to the author so "
              "the bug can be fixed.");
}

class ErrorReport : public ::testing::Test {
  protected:
    // Joining an empty name gives the path a trailing separator. The fatal error text puts the
    // file name directly after the folder, as in /home/p/data/Ridavez.err, so the separator must
    // already be there.
    ErrorReport() { g_.dataFolder = temp_.path() / ""; }
    std::string report() const { return testing::readBytes(temp_ / kErrorReportFileName); }

    testing::TempFolder temp_;
    GameState g_ = testing::makeGame();
};

TEST_F(ErrorReport, BeforeAnyDealAllNinePartsAreWritten) {
    ASSERT_TRUE(writeErrorReport(g_, kFailure));
    const std::string text = report();
    const std::string settings = settingsLine(g_.settings);
    const std::string hand = makeHandRecord(g_);
    // The settings line is followed by the stars without an added line end, whereas the hand
    // record gets one. With no moves logged, the report stops after the counter.
    const std::string expected = std::string("error 5 at line 12 of main module, ver ") +
                                 kVersionText +
                                 "\r\n"
                                 "*************\r\n" +
                                 settings + "*************\r\n" + hand +
                                 "\r\n"
                                 "*************\r\n"
                                 "cardsPlayedCounter% =  0 \r\n";
    EXPECT_EQ(text, expected);
}

TEST_F(ErrorReport, PlayRecordEntriesAreWrittenInPrintZones) {
    logMove(g_, 17, 7, 3, 4, 12, 40000, 500);
    logMove(g_, 110, 8, 108, 9, 0, 0, 0);
    ASSERT_TRUE(writeErrorReport(g_, kFailure));
    const std::vector<std::string> lines = splitLines(report());
    ASSERT_GE(lines.size(), 3u);
    // Each number is printed with a space on both sides and padded to a zone of 14 columns: " 17 "
    // takes 4 and needs 10 more, " 307 " takes 5 and needs 9. The last number of a line gets no
    // padding.
    const std::string zone = std::string(10, ' ');
    EXPECT_EQ(lines[lines.size() - 3], "cardsPlayedCounter% =  2 ");
    // Places are stored as index * 100 + place, so 7 and 3 become 307, and 4 and 12 become 1204.
    // The x of 40000 is cut to 32760.
    EXPECT_EQ(lines[lines.size() - 2], " 17 " + zone + " 307 " + std::string(9, ' ') + " 1204 " +
                                           std::string(8, ' ') + " 32760 " + std::string(7, ' ') +
                                           " 500 ");
    // The same coding gives 108 * 100 + 8 = 10808, and place 9 with index 0 stays 9.
    EXPECT_EQ(lines.back(), " 110 " + std::string(9, ' ') + " 10808 " + std::string(7, ' ') +
                                " 9 " + std::string(11, ' ') + " 0 " + std::string(11, ' ') +
                                " 0 ");
}

TEST_F(ErrorReport, SecondReportReplacesTheFirst) {
    logMove(g_, 17, 7, 3, 4, 12, 0, 0);
    ASSERT_TRUE(writeErrorReport(g_, kFailure));
    // Resetting the counter is enough to leave the logged entry out. The second report is then
    // shorter than the first, so leftover text from the first would show at the end.
    g_.record.cardsPlayedCounter = 0;
    ASSERT_TRUE(writeErrorReport(g_, {6, "Overflow", 3, kMainModuleProcedure}));
    EXPECT_TRUE(report().starts_with(std::string("error 6 at line 3 of main module, ver ") +
                                     kVersionText + "\r\n"));
    EXPECT_TRUE(report().ends_with("cardsPlayedCounter% =  0 \r\n"));
}

TEST_F(ErrorReport, FatalHandlerShowsTheBoxThenWrites) {
    HeadlessPort port;
    reportFatalError(g_, port, kFailure);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, fatalErrorText(kFailure, temp_.path() / ""));
    EXPECT_EQ(port.messages()[0].title, "Nobody's Perfect");
    EXPECT_EQ(port.messages()[0].icon, MessageIcon::critical);
    EXPECT_TRUE(report().starts_with("error 5 at line 12"));

    // Running out of memory gets its own shorter box text, but the report is still written and
    // replaces the earlier one, with 7 as the error number.
    reportFatalError(g_, port, {kOutOfMemoryError, "Out of memory", 8, kMainModuleProcedure});
    EXPECT_EQ(port.messages()[1].text, outOfMemoryText(8));
    EXPECT_TRUE(report().starts_with("error 7 at line 8"));
}

TEST_F(ErrorReport, UnwritableFolderIsNotReportedAgain) {
    // The folder "gone" is never created, so the file can't be opened. The player still sees the
    // box for the original error, and the failed write adds no second one; writeErrorReport
    // signals it by returning false.
    g_.dataFolder = temp_ / "gone" / "";
    HeadlessPort port;
    reportFatalError(g_, port, kFailure);
    EXPECT_EQ(port.messages().size(), 1u);
    EXPECT_FALSE(writeErrorReport(g_, kFailure));
}

}  // namespace
}  // namespace ridavez
