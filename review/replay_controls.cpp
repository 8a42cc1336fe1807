/*
 * A stop is stored inside the pace itself: kReplayStopped is added to the delay, so going on
 * subtracts it and the earlier pace comes back.
 */
#include "review/replay_controls.h"

#include <algorithm>
#include <cmath>

#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr float kSpeedBarTop = 101.0F;
constexpr float kSpeedBarScale = 10.0F;

}  // namespace

bool replayStopped(const ReplayFigures& figures) {
    return figures.replayDelay >= kReplayStopped;
}

void pressReplayReverse(ReplayFigures& figures) {
    --figures.replayBackSteps;
    if (replayStopped(figures)) figures.replayDelay -= kReplayStopped;
}

void pressReplayStop(ReplayFigures& figures) {
    if (!replayStopped(figures)) figures.replayDelay += kReplayStopped;
}

void pressReplayForward(ReplayFigures& figures) {
    if (replayStopped(figures)) figures.replayDelay -= kReplayStopped;
    figures.replayBackSteps = 0;
}

void setReplaySpeed(ReplayFigures& figures, int value) {
    // The new delay replaces the old one whole, stop offset included. Value 100 gives 0.1 and
    // value -20 gives 12.1.
    figures.replayDelay = (kSpeedBarTop - static_cast<float>(value)) / kSpeedBarScale;
}

int replaySpeedValue(float replayDelay) {
    const int value = static_cast<int>(std::lround(kSpeedBarTop - kSpeedBarScale * replayDelay));
    // A stopped delay computes far below the bar, so it reads as -20.
    return std::clamp(value, kSlowestReplaySpeed, kFastestReplaySpeed);
}

}  // namespace ridavez
