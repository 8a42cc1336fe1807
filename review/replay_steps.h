#pragma once

// Which move of the play record a replay makes next, in which direction, and how long it
// then pauses. Plain figures in and out, so the whole step loop runs on any clock.

namespace ridavez {

struct ReplayFigures;

inline constexpr char kReplayingCards[] = "Replaying Cards";
inline constexpr char kRewindingPlayBack[] = "Rewinding Play Back";

struct ReplayCursor {
    int entries = 0;  // cardsPlayedCounter
    int k = 0;        // the entry of the last step
    bool rewinding = false;
    bool lastSixOnly = false;
};

struct ReplayStep {
    bool done = false;  // the replay is over; no step to make
    int entry = 0;
    bool forward = true;
    // The centre message changes to this before the step (nullptr: it stays).
    const char* message = nullptr;
};

// The full review starts before entry 1; the last-six review at the last entry with six
// rewinds pending (the caller sets replayBackSteps).
ReplayCursor startReplayCursor(int entries, bool lastSixOnly);
// Chooses the next step and moves the cursor and the pending rewinds on.
ReplayStep nextReplayStep(ReplayCursor& cursor, ReplayFigures& figures);

// What the pause after a step depends on.
struct ReplayPauseFacts {
    bool rewinding = false;         // the cursor is rewinding after the step
    bool lastEntryForward = false;  // the step played the last entry forward
    bool ontoDiscardPile = false;   // the card went onto the discard pile
    bool lastEntry = false;         // the step was of the last entry
};

// True while the replay must still wait, elapsed seconds after the step ended.
bool replayPauseGoesOn(const ReplayFigures& figures, const ReplayPauseFacts& facts,
                       double elapsedSeconds);

}  // namespace ridavez
