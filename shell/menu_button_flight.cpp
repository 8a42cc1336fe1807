/*
 * Draws a set of random steps and hands each menu button the one it moves by, with the start
 * button's turned downwards and the shared one turned upwards.
 */
#include "shell/menu_button_flight.h"

#include <cmath>
#include <cstdlib>

namespace ridavez {

namespace {

constexpr int kSlots = 8;
constexpr double kStepShare = 20.0;
constexpr int kLeastWidthShare = 120;
constexpr int kLeastHeightShare = 60;
// The slots whose steps the buttons use; the others are drawn and left unused.
constexpr int kStartSlot = 0;
constexpr int kPreferencesSlot = 4;
constexpr int kHelpSlot = 5;
constexpr int kUpwardsSlot = 7;

// A step of random size and sign, at least `least` long.
int randomStep(Random& random, int extent, int least) {
    // Half a draw on an extent of 12000 gives 300. A draw of 0.1 gives 60, which is raised to the
    // least step of 100; a second draw then picks the sign.
    int step = static_cast<int>(std::lround(extent * random.next() / kStepShare));
    if (std::abs(step) < least) step = least;
    return random.next() < 0.5 ? -step : step;
}

}  // namespace

std::array<FlightStep, kMenuButtonCount> buttonFlightSteps(Random& random, int screenWidth,
                                                           int screenHeight) {
    std::array<FlightStep, kSlots> slots;
    // Filling all eight slots takes 32 draws, so removing an unused slot would change the later
    // steps and the generator's state afterwards.
    for (FlightStep& slot : slots) {
        slot.dx = randomStep(random, screenWidth, screenWidth / kLeastWidthShare);
        slot.dy = randomStep(random, screenHeight, screenHeight / kLeastHeightShare);
    }
    // Only the vertical sign is forced; the sideways direction remains random.
    const FlightStep down{slots[kStartSlot].dx, std::abs(slots[kStartSlot].dy)};
    const FlightStep up{slots[kUpwardsSlot].dx, -std::abs(slots[kUpwardsSlot].dy)};
    std::array<FlightStep, kMenuButtonCount> steps;
    for (int i = 0; i < kMenuButtonCount; ++i) {
        switch (menuButtons()[i].command) {
            case MainMenuCommand::start:
                steps[i] = down;
                break;
            case MainMenuCommand::preferences:
                steps[i] = slots[kPreferencesSlot];
                break;
            case MainMenuCommand::help:
                steps[i] = slots[kHelpSlot];
                break;
            // Card options, rules options and Quit share this step and so move together.
            default:
                steps[i] = up;
                break;
        }
    }
    return steps;
}

}  // namespace ridavez
