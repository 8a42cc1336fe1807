#pragma once

// The main menu's farewell in buttons mode: every button flies off the screen in a
// straight line, the start button downwards, Quit and the two options buttons upwards.

#include <array>

#include "model/random.h"
#include "shell/main_menu_layout.h"

namespace ridavez {

inline constexpr int kFlightFrames = 61;
// A frame follows the one before no sooner than this.
inline constexpr int kFlightFrameMs = 20;

struct FlightStep {
    int dx = 0;
    int dy = 0;
    bool operator==(const FlightStep&) const = default;
};

// The step of each button (in menuButtons() order) per frame, for a screen of this size
// (in the units the steps are wanted in).
std::array<FlightStep, kMenuButtonCount> buttonFlightSteps(Random& random, int screenWidth,
                                                           int screenHeight);

}  // namespace ridavez
