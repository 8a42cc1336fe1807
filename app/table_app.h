#pragma once

// The program around one table window: the splash and the main menu, the table window
// full screen with its port and input handlers, and the game loop run on this thread
// until the player quits or a window closes. main() runs it for the player; the end-to-end test
// runs the same thing and plays it with real mouse and key events.

#include <QTimer>

#include <filesystem>

#include "app/app_options.h"
#include "app/table_watcher.h"
#include "app/termination_watch.h"
#include "model/table_state.h"
#include "review/qt/qt_review_panels.h"
#include "shell/qt/qt_shell_windows.h"
#include "table/qt/form_can.h"
#include "table/qt/qt_port.h"
#include "table/qt/table_input.h"

namespace ridavez {

class TableApp {
  public:
    TableApp(const AppOptions& options, const std::filesystem::path& appFolder);

    // Plays until the game ends; gives the program's exit status.
    int run();

    GameState& game() { return g_; }
    FormCan& window() { return window_; }
    QtPort& port() { return port_; }
    QtReviewPanels& reviewPanels() { return reviewPanels_; }
    QtShellWindows& shellWindows() { return shellWindows_; }

  private:
    void waitUntilShown();
    void armScreenshotTimeout();

    AppOptions options_;
    std::filesystem::path appFolder_;
    GameState g_;
    FormCan window_;
    QtPort port_;
    QtReviewPanels reviewPanels_;
    QtShellWindows shellWindows_;
    TableInput input_;
    TableWatcher watcher_;
    TerminationWatch termination_;
    QTimer screenshotTimeout_;
};

}  // namespace ridavez
