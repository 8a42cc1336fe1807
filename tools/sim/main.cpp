// ridavez-sim: plays whole games headless, every seat automated, and checks the table
// after every move. The summary on standard output is the same for the same seed and
// options; the timing goes to standard error.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/game_loop.h"
#include "human_pilot.h"
#include "model/headless_port.h"
#include "model/table_state.h"
#include "persistence/app_folder.h"
#include "private_data_root.h"
#include "sim_observer.h"
#include "sim_options.h"
#include "sim_summary.h"

namespace {

using namespace ridavez;
using namespace ridavez::sim;

// Takes its values by copy so that sorting leaves the caller's list in order. The index is rounded
// down and nothing is interpolated: with ten values, 0.99 * 9 = 8.91 picks index 8, the second
// largest. An empty list gives 0.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

void printTiming(const SimTotals& totals, double seconds) {
    std::fprintf(stderr, "seconds: %.2f\n", seconds);
    // A run too short for the clock to measure prints 0.0 instead of dividing by zero.
    std::fprintf(stderr, "hands per second: %.1f\n", seconds > 0 ? totals.hands / seconds : 0.0);
    std::fprintf(stderr, "computer turn time: median %.3f ms, 99th percentile %.3f ms\n",
                 1000.0 * percentile(totals.turnSeconds, 0.5),
                 1000.0 * percentile(totals.turnSeconds, 0.99));
    if (!totals.expertSeconds.empty())
        std::fprintf(stderr, "expert decisions: %zu, median %.1f ms, 99th percentile %.1f ms\n",
                     totals.expertSeconds.size(), 1000.0 * percentile(totals.expertSeconds, 0.5),
                     1000.0 * percentile(totals.expertSeconds, 0.99));
}

// Carriage returns become spaces in a copy of the text, since on a terminal they would send the
// cursor back and let the rest of the box overwrite its beginning.
void printBox(const ShownMessage& box) {
    std::string text = box.text;
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::fprintf(stderr, "[%s] %s\n", box.title.c_str(), text.c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = parseSimOptions(args);
    if (!parsed.error.empty() || parsed.options.showHelp) {
        if (!parsed.error.empty()) std::fprintf(stderr, "ridavez-sim: %s\n", parsed.error.c_str());
        // Usage that was asked for goes to standard output with exit code 0; after a bad option it
        // goes to standard error with code 2, as do the set-up failures below. Code 1 is kept for
        // runs that found violations.
        std::fputs(simUsage().c_str(), parsed.error.empty() ? stdout : stderr);
        return parsed.error.empty() ? 0 : 2;
    }
    if (parsed.options.showVersion) {
        std::fputs(simVersionLine().c_str(), stdout);
        return 0;
    }
    const PrivateDataRoot dataRoot;
    if (dataRoot.path().empty()) {
        std::fputs("ridavez-sim: cannot make a data folder in the temporary folder\n", stderr);
        return 2;
    }
    // The parsed options are const, so a copy takes the data folder. It must be filled in before
    // the observer is built from it.
    SimOptions options = parsed.options;
    options.dataRoot = dataRoot.path().string();
    const std::filesystem::path appFolder = applicationFolder();
    if (appFolder.empty()) {
        std::fputs("ridavez-sim: cannot tell where the program is installed\n", stderr);
        return 2;
    }

    // The pilot keeps references to the table and the port, so both are declared before it and
    // outlive it.
    GameState g;
    HeadlessPort port;
    HumanPilot pilot(g, port, options.human, options.seed);
    SimObserver observer(options, pilot, port);
    // The human seat is played from inside the game loop: each poll calls the pilot, so the single
    // runProgram call below covers the whole run.
    port.setOnPump([&] { pilot.onPump(); });
    // Only the start-up's boxes (a new or repaired set-up file) are worth showing; rule
    // messages come by the thousand.
    observer.hearPort(
        port, g,
        [&](const ShownMessage& box) {
            if (options.trace) printBox(box);
        },
        [&](const ShownMessage& box) {
            // This condition and the one above can't both hold, so a box that reaches both
            // handlers is printed once at most.
            if (!observer.handsBegun() && !options.trace) printBox(box);
        });
    StartUpOptions startUp;
    startUp.appFolder = appFolder.string();
    startUp.seed = options.seed;
    startUp.userDataRoot = options.dataRoot;
    startUp.historyFile = options.historyFile;
    const auto began = std::chrono::steady_clock::now();
    try {
        // An abnormal end counts as a violation, described by the last box shown, if there was
        // one. An exception is recorded the same way, so the summary and timing below are still
        // printed.
        if (runProgram(g, port, startUp, &observer) != kNormalExit) {
            const std::string box = port.messages().empty() ? "" : port.messages().back().text;
            observer.violation(g, "the game loop ended with an error report: " + box);
        }
    } catch (const std::exception& error) {
        observer.violation(g, std::string("exception: ") + error.what());
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;

    // Read only after the run and its error handling, so that a violation recorded just above is
    // included. The expert's decision times are kept in the game state and have to be copied in
    // for printTiming.
    SimTotals totals = observer.totals();
    totals.expertSeconds = g.expert.decisionSeconds;
    std::fputs(summaryText(totals, pilot.handsGivenUp()).c_str(), stdout);
    printTiming(totals, spent.count());
    std::fputs(observer.goingOutPlans().report(totals.hands).c_str(), stderr);
    if (totals.violations > 0) {
        std::fprintf(stderr, "%s\n", totals.firstViolation.c_str());
        for (const auto& [kind, count] : totals.violationKinds)
            std::fprintf(stderr, "%6d x %s\n", count, kind.c_str());
        return 1;
    }
    return 0;
}
