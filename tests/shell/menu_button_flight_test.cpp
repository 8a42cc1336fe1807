/*
 * Checks the random steps by which the menu buttons fly off the screen, over fifty fixed seeds so
 * that a failure can be repeated from the seed it prints.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/menu_button_flight.h"

namespace ridavez {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

TEST(MenuButtonFlight, EveryButtonLeavesWithAStepOfAtLeastTheLeastSize) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        const auto steps = buttonFlightSteps(random, kWidth, kHeight);
        for (int i = 0; i < kMenuButtonCount; ++i) {
            // On this screen whole division gives at least 8 pixels across and 12 down, and at
            // most 52 across. The sign is free here, hence the absolute values.
            EXPECT_GE(std::abs(steps[i].dx), kWidth / 120) << seed << " " << i;
            EXPECT_GE(std::abs(steps[i].dy), kHeight / 60) << seed << " " << i;
            EXPECT_LE(std::abs(steps[i].dx), kWidth / 20 + 1) << seed << " " << i;
        }
    }
}

TEST(MenuButtonFlight, StartFallsAndTheQuitAndOptionsButtonsRiseTogether) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        const auto steps = buttonFlightSteps(random, kWidth, kHeight);
        // Steps come in button order, so they are sorted by command first; command values start at
        // 1, hence the - 1.
        std::array<FlightStep, kMenuButtonCount> byCommand;
        for (int i = 0; i < kMenuButtonCount; ++i)
            byCommand[static_cast<int>(menuButtons()[i].command) - 1] = steps[i];
        const auto step = [&](MainMenuCommand c) { return byCommand[static_cast<int>(c) - 1]; };
        EXPECT_GT(step(MainMenuCommand::start).dy, 0);
        EXPECT_LT(step(MainMenuCommand::quit).dy, 0);
        // Equality covers both directions, so these three buttons keep their places relative to
        // one another as they rise.
        EXPECT_EQ(step(MainMenuCommand::quit), step(MainMenuCommand::cardOptions));
        EXPECT_EQ(step(MainMenuCommand::quit), step(MainMenuCommand::rulesOptions));
    }
}

}  // namespace
}  // namespace ridavez
