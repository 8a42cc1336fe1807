#pragma once

// On a touch screen the main menu's hotspots are hard to hit, so the very first start
// switches to menu buttons once; a player who changed anything keeps their choice.

namespace ridavez {

class Port;
struct GameState;

// When `touchScreen` and the settings are still those of a first start (hotspot menu, no
// games won, the first three default names), turns the menu buttons on and saves. Gives
// whether it did.
bool touchTabletFirstStart(GameState& g, Port& port, bool touchScreen);

}  // namespace ridavez
