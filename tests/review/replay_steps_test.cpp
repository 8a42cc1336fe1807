/*
 * Tests the replay's stepping, its buttons and its pauses as plain calculations, with no table or
 * clock. A cursor holds the place among the recorded entries, while the figures hold what the
 * buttons change: the delay and the count of steps to go back. The tests press buttons between
 * calls of nextReplayStep, which reads both and gives the next move, and hand the pause rule its
 * elapsed seconds directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/table_state.h"
#include "review/replay_controls.h"
#include "review/replay_steps.h"

namespace ridavez {
namespace {

// Steps as "F3" (entry 3 forward) and "B3" (backward), until the replay ends.
std::vector<std::string> stepsUntilDone(ReplayCursor& cursor, ReplayFigures& figures,
                                        int limit = 100) {
    std::vector<std::string> steps;
    // The limit ends a replay that never reports done, so the test fails on the comparison instead
    // of hanging.
    for (int n = 0; n < limit; ++n) {
        const ReplayStep step = nextReplayStep(cursor, figures);
        if (step.done) break;
        steps.push_back((step.forward ? "F" : "B") + std::to_string(step.entry));
    }
    return steps;
}

TEST(ReplaySteps, FullReviewPlaysEveryEntryOnce) {
    ReplayFigures figures;
    ReplayCursor cursor = startReplayCursor(3, false);
    EXPECT_EQ(stepsUntilDone(cursor, figures), (std::vector<std::string>{"F1", "F2", "F3"}));
}

// The count to go back is negative, and a rewind undoes one move more than it says: -6 from entry
// 10 undoes 10 down to 4, then plays 4 to 10.
TEST(ReplaySteps, LastSixUndoesSevenMovesAndPlaysThemAgain) {
    ReplayFigures figures;
    figures.replayBackSteps = -6;
    ReplayCursor cursor = startReplayCursor(10, true);
    EXPECT_EQ(stepsUntilDone(cursor, figures),
              (std::vector<std::string>{"B10", "B9", "B8", "B7", "B6", "B5", "B4", "F4", "F5", "F6",
                                        "F7", "F8", "F9", "F10"}));
}

// Seven moves are asked for but four exist. A last-six replay stops there without playing forward,
// and the count is back at 0.
TEST(ReplaySteps, LastSixWithFourEntriesEndsWhenTheRewindPassesTheFirst) {
    ReplayFigures figures;
    figures.replayBackSteps = -6;
    ReplayCursor cursor = startReplayCursor(4, true);
    EXPECT_EQ(stepsUntilDone(cursor, figures), (std::vector<std::string>{"B4", "B3", "B2", "B1"}));
    EXPECT_EQ(figures.replayBackSteps, 0);
}

// Five of six entries are played before the presses. Each press takes one off the count, so three
// presses give -3 and undo four moves, 5 down to 2; play then runs from 2 through the unplayed 6.
TEST(ReplaySteps, ReverseUndoesTheLastMoveAndTheOneBeforeThenReplaysThatOne) {
    struct Case {
        int presses;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {1, {"B5", "B4", "F4", "F5", "F6"}},
        {3, {"B5", "B4", "B3", "B2", "F2", "F3", "F4", "F5", "F6"}},
    };
    for (const Case& c : cases) {
        ReplayFigures figures;
        ReplayCursor cursor = startReplayCursor(6, false);
        for (int n = 0; n < 5; ++n)
            nextReplayStep(cursor, figures);
        for (int n = 0; n < c.presses; ++n)
            pressReplayReverse(figures);
        EXPECT_EQ(figures.replayBackSteps, -c.presses);
        EXPECT_EQ(stepsUntilDone(cursor, figures), c.expected) << c.presses << " presses";
    }
}

// Four presses ask for five moves back with only two played. Unlike the last-six replay, the full
// one goes on from entry 1.
TEST(ReplaySteps, RewindPastTheFirstEntryStartsTheFullReviewAgain) {
    ReplayFigures figures;
    ReplayCursor cursor = startReplayCursor(3, false);
    nextReplayStep(cursor, figures);
    nextReplayStep(cursor, figures);
    for (int n = 0; n < 4; ++n)
        pressReplayReverse(figures);
    EXPECT_EQ(stepsUntilDone(cursor, figures),
              (std::vector<std::string>{"B2", "B1", "F1", "F2", "F3"}));
}

// One press after two forward steps undoes two moves, hence two rewinding messages. The first step
// forward announces the replay again, and the step after it brings no message.
TEST(ReplaySteps, CentreMessageFollowsTheRewind) {
    ReplayFigures figures;
    ReplayCursor cursor = startReplayCursor(4, false);
    nextReplayStep(cursor, figures);
    nextReplayStep(cursor, figures);
    pressReplayReverse(figures);
    EXPECT_STREQ(nextReplayStep(cursor, figures).message, kRewindingPlayBack);
    EXPECT_STREQ(nextReplayStep(cursor, figures).message, kRewindingPlayBack);
    EXPECT_STREQ(nextReplayStep(cursor, figures).message, kReplayingCards);
    EXPECT_EQ(nextReplayStep(cursor, figures).message, nullptr);
}

// The delays fit 0.1 + (100 - speed) / 10, so speed -20 gives 12.1. Read back, a delay beyond the
// bar's ends is held to 100 or -20.
TEST(ReplayControls, ButtonsAndSpeedBar) {
    ReplayFigures figures;
    EXPECT_EQ(replaySpeedValue(figures.replayDelay), 80);
    setReplaySpeed(figures, 100);
    EXPECT_FLOAT_EQ(figures.replayDelay, 0.1F);
    setReplaySpeed(figures, -20);
    EXPECT_FLOAT_EQ(figures.replayDelay, 12.1F);
    EXPECT_EQ(replaySpeedValue(0.0F), 100);
    EXPECT_EQ(replaySpeedValue(20.0F), -20);

    // Stopping adds kReplayStopped to the delay, and a second press must not add it twice, or one
    // press of forward could not bring back 12.1.
    pressReplayStop(figures);
    pressReplayStop(figures);
    EXPECT_TRUE(replayStopped(figures));
    EXPECT_FLOAT_EQ(figures.replayDelay, 12.1F + kReplayStopped);
    pressReplayForward(figures);
    EXPECT_FALSE(replayStopped(figures));
    EXPECT_NEAR(figures.replayDelay, 12.1F, 0.001);

    // Reverse also releases a stop, besides counting one step back; forward then cancels that
    // step.
    pressReplayStop(figures);
    pressReplayReverse(figures);
    EXPECT_FALSE(replayStopped(figures));
    EXPECT_EQ(figures.replayBackSteps, -1);
    pressReplayForward(figures);
    EXPECT_EQ(figures.replayBackSteps, 0);
}

// The plain pause fits 0.2 s plus a twentieth of the delay: 0.2 + 12.1 / 20 = 0.805. A discard
// waits the full delay if that is longer, so 12.1 at speed -20 but still 0.205 at speed 100, and
// the last entry's discard gets no such wait. Rewinding and the last forward entry have pauses of
// their own.
TEST(ReplayPause, WaitsAsLongAsTheSpeedAndTheMoveAsk) {
    struct Case {
        int speed;
        ReplayPauseFacts facts;
        double seconds;
    };
    const ReplayPauseFacts plain;
    ReplayPauseFacts discard;
    discard.ontoDiscardPile = true;
    ReplayPauseFacts lastDiscard = discard;
    lastDiscard.lastEntry = true;
    ReplayPauseFacts rewinding;
    rewinding.rewinding = true;
    ReplayPauseFacts lastForward;
    lastForward.lastEntry = true;
    lastForward.lastEntryForward = true;
    const std::vector<Case> cases{
        {100, plain, 0.205},       {-20, plain, 0.805},     {-20, discard, 12.1},
        {-20, lastDiscard, 0.805}, {100, discard, 0.205},   {100, rewinding, 1.0},
        {100, lastForward, 2.5},   {-20, lastForward, 2.5},
    };
    for (const Case& c : cases) {
        ReplayFigures figures;
        setReplaySpeed(figures, c.speed);
        // Asking a millisecond either side of the expected time pins the end of the pause from
        // both directions.
        EXPECT_TRUE(replayPauseGoesOn(figures, c.facts, c.seconds - 0.001)) << c.seconds;
        EXPECT_FALSE(replayPauseGoesOn(figures, c.facts, c.seconds + 0.001)) << c.seconds;
    }
}

// Once released, 0.3 s is already past the 0.205 s pause of speed 100, so the same elapsed time
// that a stop would hold now ends it.
TEST(ReplayPause, StoppedHoldsUntilForwardOrReverse) {
    ReplayFigures figures;
    setReplaySpeed(figures, 100);
    pressReplayStop(figures);
    EXPECT_TRUE(replayPauseGoesOn(figures, {}, 3600));
    pressReplayForward(figures);
    EXPECT_FALSE(replayPauseGoesOn(figures, {}, 0.3));
    pressReplayStop(figures);
    pressReplayReverse(figures);
    EXPECT_FALSE(replayPauseGoesOn(figures, {}, 0.3));
}

}  // namespace
}  // namespace ridavez
