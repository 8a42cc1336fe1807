#pragma once

// Reporting failures: the common error box every reporting procedure shows, and the report
// file "Ridavez.err" the game loop writes before the program ends, holding what is needed to
// reproduce the failure (the settings, the hand as dealt and every card movement so far).

#include <exception>
#include <filesystem>
#include <string>

#include "ridavez_version.h"

namespace ridavez {

class Port;
struct GameState;

inline constexpr const char* kVersionText = kVersionDigits;
inline constexpr char kErrorBoxTitle[] = "Nobody's Perfect";
// The name the game loop reports under.
inline constexpr char kMainModuleProcedure[] = "main module.";
inline constexpr int kOutOfMemoryError = 7;
// The code of a failure of the program's own rather than of the system.
inline constexpr int kInternalError = 51;
inline constexpr char kReportSeparator[] = "*************";

struct ErrorDetails {
    int code = 0;
    std::string description;
    int step = 0;  // the failing step within the procedure
    std::string procedure;
};

// What a caught failure reports: running out of memory as error 7, anything else as the
// program's own.
ErrorDetails errorDetailsFor(const std::exception& failure, int step, std::string procedure);

// "error 5 (description) at line 3 of formCanC_load"
std::string errorBoxText(const ErrorDetails& error);
// The common error box: that text, "Nobody's Perfect", error icon, OK.
void showErrorBox(Port& port, const ErrorDetails& error);

std::string outOfMemoryText(int step);
// The game loop's box: the error and where its report was saved.
std::string fatalErrorText(const ErrorDetails& error, const std::filesystem::path& dataFolder);

// The report in its nine parts; its first line names the procedure that failed (the main
// module for the game loop).
std::string errorReportText(const GameState& g, const ErrorDetails& error);
// "Ridavez.err" in the data folder (in the application folder before one is chosen).
std::filesystem::path errorReportPath(const GameState& g);
// Replaces the report; a failure is not reported again, and whatever was written stays.
bool writeErrorReport(const GameState& g, const ErrorDetails& error);

// The game loop's handler for a failure it cannot go on from: shows the memory box (error 7)
// or the report box, then writes the report. Showing the task bar again and ending the
// program are the caller's.
void reportFatalError(const GameState& g, Port& port, const ErrorDetails& error);

}  // namespace ridavez
