#pragma once

// The splash, the main menu and the help window live on a higher floor than the port; the
// program hands them to the port through this.

#include <string>

namespace ridavez {

class ShellWindows {
  public:
    virtual ~ShellWindows() = default;
    virtual void showSplash() = 0;
    virtual void showMainMenu(const std::string& startCaption) = 0;
    virtual void closeMainMenu(bool buttonsFlyAway) = 0;
    virtual void showHelp(int topic) = 0;
    virtual void closeHelp() = 0;
    // The statistics window over the history file, modal.
    virtual void showStatistics(const std::string& historyFile) = 0;
};

}  // namespace ridavez
