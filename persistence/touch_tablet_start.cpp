/*
 * Compares the settings in use with a default-constructed record and, if they match on a touch
 * screen, sets one flag and saves; once that flag is set the same test fails, so a repeated call
 * changes nothing.
 */
#include "persistence/touch_tablet_start.h"

#include "model/table_state.h"
#include "persistence/settings_file.h"

namespace ridavez {

namespace {

constexpr int kSeatsNamedByDefault = 3;

bool looksLikeFirstStart(const Settings& settings) {
    const Settings defaults;
    if (settings.showMenuButtons != 0 || settings.gamesWon[0] != 0 || settings.gamesWon[1] != 0)
        return false;
    // Names are compared from index 1; index 0 is not looked at.
    for (size_t seat = 1; seat <= kSeatsNamedByDefault; ++seat) {
        if (settings.configuredNames[seat] != defaults.configuredNames[seat]) return false;
    }
    return true;
}

}  // namespace

bool touchTabletFirstStart(GameState& g, Port& port, bool touchScreen) {
    if (!touchScreen || !looksLikeFirstStart(g.settings)) return false;
    g.settings.showMenuButtons = kFlagOn;
    saveFile(g, port);
    return true;
}

}  // namespace ridavez
