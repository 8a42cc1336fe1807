#pragma once

// A laid-out table on the headless port: a game of the given size on a screen of the
// given pixels, window loaded and backs laid out as at the start of a hand.

#include <gtest/gtest.h>

#include "model/headless_port.h"
#include "table/layout_geometry.h"
#include "table/meld_display.h"
#include "table/seat_backs.h"
#include "table/window_layout.h"
#include "test_game.h"

namespace ridavez::testing {

inline constexpr int kTwipsPerPixel = 15;

inline void layOutTable(GameState& g, Port& port, int widthPx = 640, int heightPx = 480) {
    g.gameState = GameStateCode::play;
    computeScale(g.layout, widthPx * kTwipsPerPixel, heightPx * kTwipsPerPixel, kTwipsPerPixel,
                 kTwipsPerPixel);
    layOutWindow(g, port);
    newbackcolor(g, port);
    resetMeldColumnSpacing(g);
}

class TableTest : public ::testing::Test {
  protected:
    void layOut(int players = 4, int dealt = 11, int widthPx = 640, int heightPx = 480) {
        g = makeGame(players, dealt);
        layOutTable(g, port, widthPx, heightPx);
    }

    HeadlessPort port;
    GameState g;
};

}  // namespace ridavez::testing
