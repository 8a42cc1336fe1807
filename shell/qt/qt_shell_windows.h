#pragma once

// The shell's windows on Qt, handed to the port by the program: the splash, the main menu
// FormCanD and the help window (made the first time it is asked for). The settings
// dialogs are handed to the main menu's commands here.

#include <QDir>
#include <QPointer>

#include "model/table_state.h"
#include "shell/qt/help_window.h"
#include "shell/qt/main_menu_window.h"
#include "sound/qt/stream_volume.h"
#include "table/qt/shell_windows.h"

namespace ridavez {

class QtPort;

class QtShellWindows : public ShellWindows {
  public:
    QtShellWindows(GameState& g, QtPort& port, const QDir& appFolder);
    ~QtShellWindows() override;

    void showSplash() override;
    void showMainMenu(const std::string& startCaption) override;
    void closeMainMenu(bool buttonsFlyAway) override;
    void showHelp(int topic) override;
    void closeHelp() override;
    void showStatistics(const std::string& historyFile) override;

    FormCanD& menu() { return menu_; }
    // The help window, once it has been shown.
    HelpWindow* help() const { return help_; }
    // A splash that leaves at once (unattended runs).
    void setSplashSkipped(bool skipped) { splashSkipped_ = skipped; }

  private:
    QtPort& port_;
    QDir appFolder_;
    FormCanD menu_;
    // The volume of the game's sound that the preferences show and set.
    StreamVolume volume_;
    // Opened from a modal dialog, the help is that dialog's window so that it can be used
    // while the dialog waits; it goes with the dialog.
    QPointer<HelpWindow> help_;
    bool splashSkipped_ = false;
};

}  // namespace ridavez
