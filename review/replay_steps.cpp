/*
 * Walks a cursor over the numbered moves and times the wait after each. A negative replayBackSteps
 * turns the walk backwards, and each counted rewind brings it nearer zero, where the walk turns
 * forward again. Both the stepping and the pause test read the shared figures on every call, so
 * changes made between calls take effect.
 */
#include "review/replay_steps.h"

#include "model/table_state.h"
#include "review/replay_controls.h"

namespace ridavez {

namespace {

constexpr double kBasePause = 0.2;
constexpr double kPausePerDelay = 0.05;
constexpr double kRewindPause = 1.0;
constexpr double kLastEntryPause = 2.5;

}  // namespace

ReplayCursor startReplayCursor(int entries, bool lastSixOnly) {
    ReplayCursor cursor;
    cursor.entries = entries;
    cursor.k = lastSixOnly ? entries : 0;
    cursor.lastSixOnly = lastSixOnly;
    return cursor;
}

ReplayStep nextReplayStep(ReplayCursor& cursor, ReplayFigures& figures) {
    ReplayStep step;
    // With move 5 just made and -1 pending, successive calls undo 5, undo 4, then play 4 forward.
    if (figures.replayBackSteps < 0) {
        step.message = kRewindingPlayBack;
        if (cursor.rewinding) {
            --cursor.k;
            ++figures.replayBackSteps;
        } else if (cursor.k >= 1) {
            // The move just made is undone first; it does not count as one of the rewinds.
            cursor.rewinding = true;
        }
        if (cursor.k < 1) {
            figures.replayBackSteps = 0;
            cursor.rewinding = false;
            cursor.k = 0;
            if (cursor.lastSixOnly) {
                step.done = true;
                return step;
            }
            step.message = kReplayingCards;
        } else {
            step.entry = cursor.k;
            step.forward = false;
            return step;
        }
    }
    if (cursor.rewinding) {
        step.message = kReplayingCards;
        // k names a move already undone, so it drops by one for the increment below to land on
        // that move again.
        --cursor.k;
        cursor.rewinding = false;
    }
    ++cursor.k;
    if (cursor.k > cursor.entries) {
        step.done = true;
        return step;
    }
    step.entry = cursor.k;
    step.forward = true;
    return step;
}

bool replayPauseGoesOn(const ReplayFigures& figures, const ReplayPauseFacts& facts,
                       double elapsedSeconds) {
    if (replayStopped(figures)) return true;
    const double delay = figures.replayDelay;
    if (elapsedSeconds < kBasePause + kPausePerDelay * delay) return true;
    if (facts.rewinding && elapsedSeconds < kRewindPause) return true;
    if (facts.lastEntryForward && elapsedSeconds < kLastEntryPause) return true;
    // A card on the discard pile waits the full delay, 12.1 s at value -20 against the 0.805 s
    // base above.
    return facts.ontoDiscardPile && !facts.lastEntry && elapsedSeconds < delay;
}

}  // namespace ridavez
