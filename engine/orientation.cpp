#include "engine/orientation.h"

#include <algorithm>

#include "engine/polling.h"
#include "engine/resume_game.h"
#include "model/port.h"
#include "model/table_state.h"
#include "persistence/save_hand.h"
#include "shell/command_line.h"
#include "table/layout_geometry.h"

namespace ridavez {

namespace {

constexpr int kTwipsPerPixel = 15;
// The current screen's width is read no wider than this.
constexpr int kTurnedWidthLimit = 30416;

// A square screen never counts as turned. A table laid out 15000 wide and 9000 high is turned when
// the screen now reads 9000 by 15000.
bool turned(const GameState& g, int width, int height) {
    const int laidWidth = g.layout.screenWidth;
    const int laidHeight = g.layout.screenHeight;
    return (height > width && laidWidth > laidHeight) || (width > height && laidHeight > laidWidth);
}

}  // namespace

void checkOrientation(GameState& g, Port& port) {
    if (g.screenSizeForced) {
        g.orientationDeclined = true;
        return;
    }
    const ScreenSize screen = port.screenSize();
    const int width = std::min(kTurnedWidthLimit, screen.width * kTwipsPerPixel);
    const int height = std::min(kMaxTwips, screen.height * kTwipsPerPixel);
    if (width <= 0 || height <= 0 || !turned(g, width, height)) {
        g.orientationDeclined = false;
        return;
    }
    if (g.orientationDeclined) return;
    if (port.messageBox(kTurnedScreenQuestion, kTurnedScreenTitle, MessageButtons::okCancel,
                        MessageIcon::question) != MessageAnswer::ok) {
        g.orientationDeclined = true;
        return;
    }
    // Without the saved hand or the new instance the game stays as it is, unturned.
    if (!saveHand(g, port, SaveHandMode::temporary) || !port.restartProgram(kReplayMarker)) {
        g.orientationDeclined = true;
        return;
    }
    // The new instance goes on with this hand from its deal; no kept game may come back.
    forgetKeptGame();
    throw ProgramQuit{};
}

}  // namespace ridavez
