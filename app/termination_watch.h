#pragma once

// The system asking the program to end (SIGTERM at shutdown or logout, SIGHUP when its
// terminal goes) is heard as the close box is: the game loop unwinds from its wait, and
// the game in progress is kept for the next start. A box standing open is closed first,
// since nobody is there to answer it.

#include <QObject>
#include <QTimer>

namespace ridavez {

struct GameState;

class TerminationWatch : public QObject {
  public:
    explicit TerminationWatch(GameState& g);
    ~TerminationWatch() override;

  private:
    void check();

    GameState& g_;
    QTimer timer_;
};

}  // namespace ridavez
