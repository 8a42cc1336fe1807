/*
 * Turns a caught failure into an ErrorDetails, and that into the words of a message box or the
 * contents of a report file. The box sentence is built in one place and reused inside the longer
 * fatal text. The report is put together from the game state passed in, which is only read here.
 * Its path comes from one function, used both for writing the file and for telling the player
 * where it is.
 */
#include "persistence/error_report.h"

#include <new>
#include <utility>

#include "model/port.h"
#include "model/table_state.h"
#include "persistence/data_folder.h"
#include "persistence/file_names.h"
#include "persistence/file_write.h"
#include "persistence/hand_record.h"
#include "persistence/play_record_text.h"
#include "persistence/print_zone.h"
#include "persistence/settings_line.h"

namespace ridavez {

namespace {

void appendLine(std::string& text, const std::string& line) {
    text += line;
    text += kLineEnd;
}

constexpr char kMainModuleName[] = "main module";

// An empty name and the game loop's "main module." both give "main module", so the report's first
// line reads "of main module, ver ..." without a stray full stop.
std::string reportedProcedure(const ErrorDetails& error) {
    if (error.procedure.empty() || error.procedure == kMainModuleProcedure) return kMainModuleName;
    return error.procedure;
}

}  // namespace

ErrorDetails errorDetailsFor(const std::exception& failure, int step, std::string procedure) {
    // The cast also matches types derived from bad_alloc, such as bad_array_new_length. The text
    // of what() is copied into the details, so they can outlive the exception.
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&failure) != nullptr;
    return ErrorDetails{outOfMemory ? kOutOfMemoryError : kInternalError, failure.what(), step,
                        std::move(procedure)};
}

std::string errorBoxText(const ErrorDetails& error) {
    return "error " + std::to_string(error.code) + " (" + error.description + ") at line " +
           std::to_string(error.step) + " of " + error.procedure;
}

void showErrorBox(Port& port, const ErrorDetails& error) {
    port.messageBox(errorBoxText(error), kErrorBoxTitle, MessageButtons::ok, MessageIcon::critical);
}

std::string outOfMemoryText(int step) {
    return "Not enough MEMORY to run line " + std::to_string(step) + " of main module";
}

std::string fatalErrorText(const ErrorDetails& error, const std::filesystem::path& dataFolder) {
    // The file name follows the folder text directly, so the separator between them has to come
    // from asFolder.
    return errorBoxText(error) +
           "\n\nThe details of this error have been saved in a file called\n" +
           asFolder(dataFolder).string() + kErrorReportFileName +
           " - if you think that this is the program's fault, please email this file to the "
           "author so the bug can be fixed.";
}

std::string errorReportText(const GameState& g, const ErrorDetails& error) {
    std::string text;
    appendLine(text, "error " + std::to_string(error.code) + " at line " +
                         std::to_string(error.step) + " of " + reportedProcedure(error) + ", ver " +
                         kVersionText);
    appendLine(text, kReportSeparator);
    text += settingsLine(g.settings);
    appendLine(text, kReportSeparator);
    text += makeHandRecord(g);
    appendLine(text, "");
    appendLine(text, kReportSeparator);
    text += playRecordText(g);
    return text;
}

std::filesystem::path errorReportPath(const GameState& g) {
    const std::filesystem::path& folder = g.dataFolder.empty() ? g.appFolder : g.dataFolder;
    return folder / kErrorReportFileName;
}

bool writeErrorReport(const GameState& g, const ErrorDetails& error) {
    return overwriteFile(errorReportPath(g), errorReportText(g, error)).ok;
}

void reportFatalError(const GameState& g, Port& port, const ErrorDetails& error) {
    // The folder shown is taken from the report's own path, so it matches where the file goes even
    // while dataFolder is empty and appFolder is used instead.
    const std::string text = error.code == kOutOfMemoryError
                                 ? outOfMemoryText(error.step)
                                 : fatalErrorText(error, errorReportPath(g).parent_path());
    port.messageBox(text, kErrorBoxTitle, MessageButtons::ok, MessageIcon::critical);
    writeErrorReport(g, error);
}

}  // namespace ridavez
