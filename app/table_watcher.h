#pragma once

// What the program needs to hear of the game around the table window: the scale for the
// message windows once the table is laid out, the surface painted when a texture is
// pending, and, for --screenshot, the first dealt table written to a file before the
// program is asked to end.

#include <QString>

#include "app/app_options.h"
#include "engine/game_loop.h"

namespace ridavez {

class FormCan;
class QtPort;

class TableWatcher : public GameObserver {
  public:
    TableWatcher(FormCan& window, QtPort& port, const AppOptions& options);

    void beforeHand(GameState& g) override;
    void turnStarted(GameState& g) override;

    // After a --screenshot run: whether the picture was written, and why not.
    bool screenshotWritten() const { return written_; }
    const QString& error() const { return error_; }
    // Ends the run without a picture (the screenshot took too long).
    void giveUp(GameState& g, const QString& why);

  private:
    void takeScreenshot(GameState& g);

    FormCan& window_;
    QtPort& port_;
    AppOptions options_;
    bool firstHand_ = true;
    bool written_ = false;
    QString error_;
};

}  // namespace ridavez
