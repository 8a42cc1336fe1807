#include "app/table_app.h"

#include <QDir>
#include <QInputDevice>
#include <QScreen>

#include <cstdio>

#include "engine/game_loop.h"
#include "table/qt/screen_mapping.h"
#include "table/screen_size.h"

namespace ridavez {

namespace {

// A screenshot run that has not reached a dealt table by then has failed.
constexpr int kScreenshotTimeoutMs = 120000;
// How long the window may take to reach the screen's size once shown.
constexpr int kShowTimeoutMs = 5000;
constexpr int kPollMs = 10;

// A touch screen among the system's input devices: the hotspots are hard to hit with a
// finger.
bool touchScreenPresent() {
    for (const QInputDevice* device : QInputDevice::devices())
        if (device->type() == QInputDevice::DeviceType::TouchScreen) return true;
    return false;
}

}  // namespace

TableApp::TableApp(const AppOptions& options, const std::filesystem::path& appFolder)
    : options_(options),
      appFolder_(appFolder),
      port_(window_, QDir(QString::fromStdString(appFolder.string()))),
      reviewPanels_(g_, window_, port_.pictures()),
      shellWindows_(g_, port_, QDir(QString::fromStdString(appFolder.string()))),
      input_(g_, port_, window_),
      watcher_(window_, port_, options_),
      termination_(g_) {
    // A size forced on the command line maps every window, before any is laid out, as the
    // game's layout reads it.
    if (const std::optional<ScreenSize> forced = forcedScreenSize(options_.resolutionSwitch))
        forceScreenPixels(QSize(forced->width, forced->height));
    window_.setEvents(&input_);
    port_.setReviewPanels(&reviewPanels_);
    port_.setShellWindows(&shellWindows_);
}

// Waits until the window stands full size on the screen, so the first layout and any
// screenshot see the real table.
void TableApp::waitUntilShown() {
    const std::int64_t start = port_.tickCount();
    while (port_.tickCount() - start < kShowTimeoutMs) {
        port_.pump();
        const QScreen* screen = window_.screen();
        if (window_.isVisible() && screen != nullptr &&
            window_.size() == screen->availableGeometry().size()) {
            return;
        }
        port_.sleepMs(kPollMs);
    }
}

void TableApp::armScreenshotTimeout() {
    port_.setUnattended(true);
    screenshotTimeout_.setSingleShot(true);
    QObject::connect(&screenshotTimeout_, &QTimer::timeout, [this] {
        watcher_.giveUp(g_, QStringLiteral("no dealt table to capture in time"));
    });
    screenshotTimeout_.start(kScreenshotTimeoutMs);
}

int TableApp::run() {
    // Without the menu the table is the first window; with it the start command shows it.
    if (options_.dealAtOnce) {
        window_.enterFullScreen();
        waitUntilShown();
    }
    if (!options_.screenshotFile.empty()) armScreenshotTimeout();

    StartUpOptions startUp;
    startUp.appFolder = appFolder_.string();
    startUp.seed = options_.seed;
    startUp.startAtOnce = options_.dealAtOnce;
    // A screenshot run leaves at its first turn; that is no game to come back to.
    startUp.keepGames = options_.screenshotFile.empty();
    startUp.newGameMarker = options_.newGameMarker;
    startUp.replayMarker = options_.replayMarker;
    startUp.resolutionSwitch = options_.resolutionSwitch;
    startUp.touchScreen = touchScreenPresent();
    startUp.keepStatistics = true;
    const int status = runProgram(g_, port_, startUp, &watcher_);

    window_.setEvents(nullptr);
    shellWindows_.closeMainMenu(false);
    shellWindows_.closeHelp();
    window_.close();
    if (!watcher_.error().isEmpty()) {
        std::fprintf(stderr, "ridavez: %s\n", qPrintable(watcher_.error()));
        return 1;
    }
    return status;
}

}  // namespace ridavez
