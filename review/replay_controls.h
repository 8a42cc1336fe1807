#pragma once

// The replay panel's three buttons and its speed bar, as they change the replay figures.
// They act during the replay's pauses and movements; the step loop reads the figures.

namespace ridavez {

struct ReplayFigures;

inline constexpr float kReplayStopped = 10000.0F;
inline constexpr int kSlowestReplaySpeed = -20;
inline constexpr int kFastestReplaySpeed = 100;
inline constexpr int kReplaySpeedPage = 10;

bool replayStopped(const ReplayFigures& figures);
// "Reverse one trick": one more move to rewind; a stopped replay goes on.
void pressReplayReverse(ReplayFigures& figures);
// "Stop": the replay holds after its current step until Forward or Reverse.
void pressReplayStop(ReplayFigures& figures);
// "Forward": a stopped replay goes on and pending rewinds are cancelled.
void pressReplayForward(ReplayFigures& figures);
// The speed bar moved: the pace follows it at once.
void setReplaySpeed(ReplayFigures& figures, int value);
// Where the speed bar stands for a pace (taken back to the bar's range).
int replaySpeedValue(float replayDelay);

}  // namespace ridavez
