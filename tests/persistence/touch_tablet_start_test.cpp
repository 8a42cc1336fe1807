/*
 * Checks the first-start switch to menu buttons. The cases edit a fresh GameState's settings, run
 * touchTabletFirstStart in a temporary folder of their own, and then compare the return value, the
 * showMenuButtons setting and the set-up file's bytes, which must agree on whether a switch took
 * place.
 */
#include <gtest/gtest.h>

#include "model/headless_port.h"
#include "model/table_state.h"
#include "persistence/file_names.h"
#include "persistence/settings_file.h"
#include "persistence/settings_line.h"
#include "persistence/touch_tablet_start.h"
#include "temp_folder.h"

namespace ridavez {
namespace {

struct StartCase {
    const char* name;
    bool touchScreen;
    void (*change)(Settings&);
    bool switched;
};

TEST(TouchTabletFirstStart, SwitchesToMenuButtonsOnlyOnAFreshTouchScreen) {
    // A change at index 3 of configuredNames blocks the switch while one at index 5 does not, so
    // the last row pins down that a later name must not count.
    const StartCase cases[] = {
        {"fresh touch screen", true, [](Settings&) {}, true},
        {"no touch screen", false, [](Settings&) {}, false},
        {"a game was won", true, [](Settings& s) { s.gamesWon[1] = 1; }, false},
        {"a name was changed", true, [](Settings& s) { s.configuredNames[3] = "Sam"; }, false},
        {"only a later name changed", true, [](Settings& s) { s.configuredNames[5] = "Sam"; },
         true},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        GameState g;
        g.dataFolder = folder.path();
        c.change(g.settings);
        HeadlessPort port;
        EXPECT_EQ(touchTabletFirstStart(g, port, c.touchScreen), c.switched);
        EXPECT_EQ(g.settings.showMenuButtons, c.switched ? 1 : 0);
        EXPECT_EQ(testing::readBytes(folder / kSetupFileName),
                  c.switched ? settingsLine(g.settings) : "");
    }
}

}  // namespace
}  // namespace ridavez
