/*
 * Runs whole scripted games in which the screen is turned between landscape and portrait, and
 * checks when the player is asked about it and what each answer does. The scripts hook into the
 * game loop through the watcher's onTurn and the port's pump callback, change the screen size
 * there, and end the run by setting quitRequested. Afterwards the tests read the messages and
 * restarts that the port has collected.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/orientation.h"
#include "loop_run.h"
#include "persistence/hand_record.h"
#include "persistence/saved_hand_files.h"
#include "shell/command_line.h"
#include "temp_folder.h"

namespace ridavez {
namespace {

using testing::DealtTable;
using testing::LoopRun;
using testing::TempFolder;

constexpr ScreenSize kLandscape{1024, 768};
constexpr ScreenSize kPortrait{768, 1024};
// Pumps the loop runs through between two turns of the screen in the scripted runs.
constexpr int kPumpsPerPhase = 40;

// Counts the messages with the turned-screen title and skips others. Wording, buttons and icon are
// checked on the way with EXPECT, since gtest's ASSERT needs a function that returns void.
int questionsAsked(const HeadlessPort& port) {
    int asked = 0;
    for (const ShownMessage& message : port.messages()) {
        if (message.title == kTurnedScreenTitle) {
            EXPECT_EQ(message.text, kTurnedScreenQuestion);
            EXPECT_EQ(message.buttons, MessageButtons::okCancel);
            EXPECT_EQ(message.icon, MessageIcon::question);
            ++asked;
        }
    }
    return asked;
}

// From the first turn on, the screen stands in each of `phases` for kPumpsPerPhase pumps;
// then the player quits.
void turnTheScreen(LoopRun& run, std::vector<ScreenSize> phases) {
    // Minus one means that no turn has begun, and pumps before that are not counted. The counter
    // is shared because both callbacks use it after this function has returned.
    auto pumps = std::make_shared<int>(-1);
    run.watcher.onTurn = [pumps](GameState&, int, int) {
        if (*pumps < 0) *pumps = 0;
    };
    run.port.setOnPump([&run, pumps, phases] {
        if (*pumps < 0) return;
        // Pumps 0 to 39 give phase 0, 40 to 79 give phase 1, and so on; with three phases the
        // player quits at pump 120.
        const std::size_t phase = static_cast<std::size_t>((*pumps)++ / kPumpsPerPhase);
        if (phase < phases.size())
            run.port.setScreenSize(phases[phase]);
        else
            run.g.input.quitRequested = true;
    });
}

TEST(TurnedScreen, OkKeepsTheHandAndRestartsToDealItAgainWithItsScores) {
    TempFolder root;
    std::optional<DealtTable> before;
    std::string record;
    {
        LoopRun run(root.path());
        run.watcher.onTurn = [&](GameState& g, int, int turn) {
            // The snapshot, the record and the turn of the screen belong to turn 1 alone; later
            // turns must not overwrite them.
            if (turn != 1) return;
            g.scoreTable(1, 0) = 1725;
            g.scoreTable(1, 1) = -40;
            before.emplace(g);
            record = makeHandRecord(g);
            run.port.setScreenSize(kPortrait);
        };
        run.port.queueAnswer(MessageAnswer::ok);
        EXPECT_EQ(run.run(), kNormalExit);
        EXPECT_EQ(questionsAsked(run.port), 1);
        EXPECT_EQ(run.port.restarts(), std::vector<std::string>{kReplayMarker});
        EXPECT_EQ(readHandRecordFile(temporaryHandPath(run.g)), record);
    }
    LoopRun restarted(root.path());
    // Set before the run starts, so the game begins in portrait and sees no turn to ask about.
    restarted.port.setScreenSize(kPortrait);
    std::optional<DealtTable> after;
    restarted.watcher.onTurn = [&](GameState& g, int, int) {
        after.emplace(g);
        EXPECT_LT(g.layout.screenWidth, g.layout.screenHeight);
        g.input.quitRequested = true;
    };
    EXPECT_EQ(restarted.run(true, 77), kNormalExit);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(*after, *before);
    EXPECT_EQ(after->scores(1, 0), 1725);
    EXPECT_EQ(questionsAsked(restarted.port), 0);
}

TEST(TurnedScreen, CancelHoldsUntilTheScreenIsTurnedBackAndAgain) {
    TempFolder root;
    LoopRun run(root.path());
    run.port.setDefaultAnswer([](const ShownMessage&) { return MessageAnswer::cancel; });
    turnTheScreen(run, {kPortrait, kLandscape, kPortrait});
    EXPECT_EQ(run.run(), kNormalExit);
    // One question for each change to portrait. The pumps spent in portrait after Cancel add none,
    // and the return to landscape in between makes the second one possible.
    EXPECT_EQ(questionsAsked(run.port), 2);
    EXPECT_TRUE(run.port.restarts().empty());
}

TEST(TurnedScreen, ASizeForcedOnTheCommandLineNeverAsks) {
    TempFolder root;
    LoopRun run(root.path());
    turnTheScreen(run, {kPortrait, kLandscape, kPortrait});
    StartUpOptions startUp = run.options();
    startUp.resolutionSwitch = "/resolution800x600";
    EXPECT_EQ(run.run(startUp), kNormalExit);
    EXPECT_EQ(questionsAsked(run.port), 0);
    // The layout uses 15 units to a pixel, so the forced width is 12000 whatever the script did to
    // the screen.
    EXPECT_EQ(run.g.layout.screenWidth, 800 * 15);
}

TEST(TurnedScreen, ARestartThatCannotStartLeavesTheGameAsItIs) {
    TempFolder root;
    LoopRun run(root.path());
    run.port.setRestartFails(true);
    run.port.setDefaultAnswer([](const ShownMessage&) { return MessageAnswer::ok; });
    turnTheScreen(run, {kPortrait});
    EXPECT_EQ(run.run(), kNormalExit);
    // The screen stays in portrait for 40 pumps, yet the failed restart does not bring the
    // question back, and the game runs on until the script quits.
    EXPECT_EQ(questionsAsked(run.port), 1);
}

}  // namespace
}  // namespace ridavez
