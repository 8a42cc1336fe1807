// ridavez: the card game at its table window. The game loop runs on this thread and
// reaches the window only through the Qt port; the window's events set the input flags
// the loop polls, and closing the window ends the loop from wherever it waits.

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/table_watcher.h"
#include "engine/game_loop.h"
#include "engine/table_state.h"
#include "persistence/app_folder.h"
#include "table/qt/form_can.h"
#include "table/qt/qt_port.h"
#include "table/qt/table_input.h"

namespace {

using namespace ridavez;

// A screenshot run that has not reached a dealt table by then has failed.
constexpr int kScreenshotTimeoutMs = 120000;
// How long the window may take to reach the screen's size once shown.
constexpr int kShowTimeoutMs = 5000;
constexpr int kPollMs = 10;

std::vector<std::string> argumentsOf(int argc, char* argv[]) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// Waits until the window stands full size on the screen, so the first layout and any
// screenshot see the real table.
void waitUntilShown(FormCan& window, QtPort& port) {
    const std::int64_t start = port.tickCount();
    while (port.tickCount() - start < kShowTimeoutMs) {
        port.pump();
        const QScreen* screen = window.screen();
        if (window.isVisible() && screen != nullptr &&
            window.size() == screen->availableGeometry().size()) {
            return;
        }
        port.sleepMs(kPollMs);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ridavez"));
    QApplication::setQuitOnLastWindowClosed(false);

    const AppOptionsResult parsed = parseAppOptions(argumentsOf(argc, argv));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ridavez: %s\n", parsed.error.c_str());
        return 2;
    }
    const AppOptions& options = parsed.options;
    const std::filesystem::path appFolder =
        applicationFolderFor(QCoreApplication::applicationFilePath().toStdString());

    GameState g;
    FormCan window;
    QtPort port(window, QDir(QString::fromStdString(appFolder.string())));
    TableInput input(g, port);
    window.setEvents(&input);
    window.enterFullScreen();
    waitUntilShown(window, port);

    TableWatcher watcher(window, port, options);
    QTimer timeout;
    if (!options.screenshotFile.empty()) {
        port.setUnattended(true);
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, [&] {
            watcher.giveUp(g, QStringLiteral("no dealt table to capture in time"));
        });
        timeout.start(kScreenshotTimeoutMs);
    }

    StartUpOptions startUp;
    startUp.appFolder = appFolder.string();
    startUp.seed = options.seed;
    runProgram(g, port, startUp, &watcher);

    window.setEvents(nullptr);
    window.close();
    if (!watcher.error().isEmpty()) {
        std::fprintf(stderr, "ridavez: %s\n", qPrintable(watcher.error()));
        return 1;
    }
    return 0;
}
