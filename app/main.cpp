// ridavez: the card game. The splash and the main menu greet the player; the game loop
// runs on this thread and reaches the windows only through the Qt port; the windows'
// events set the input flags the loop polls, and Quit or a close box ends the loop from
// wherever it waits.

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/desktop_identity.h"
#include "app/table_app.h"
#include "persistence/app_folder.h"

int main(int argc, char* argv[]) {
    // Read before the window system starts, so --help and a mistake need no display.
    const ridavez::AppOptionsResult parsed =
        ridavez::parseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ridavez: %s\n", parsed.error.c_str());
        return ridavez::kUsageExit;
    }
    if (parsed.action == ridavez::AppAction::printHelp) {
        std::fputs(ridavez::usageText().c_str(), stdout);
        return 0;
    }
    if (parsed.action == ridavez::AppAction::printVersion) {
        std::fputs(ridavez::versionLine().c_str(), stdout);
        return 0;
    }

    // The same way as the simulator: from the executable's real path, never from the folder
    // the program was started in.
    const std::filesystem::path appFolder = ridavez::applicationFolder();
    if (appFolder.empty()) {
        std::fputs("ridavez: cannot tell where the program is installed\n", stderr);
        return 1;
    }

    QApplication app(argc, argv);
    ridavez::presentToDesktop();
    QApplication::setQuitOnLastWindowClosed(false);
    ridavez::TableApp table(parsed.options, appFolder);
    return table.run();
}
