#pragma once

// The table window's events as the game sees them. A handler here never changes the game:
// it sets the human-input flags the game loop polls (the close box asks the loop to end,
// the end-of-hand box's OK lets it go on) or repaints what the window owns (the surface
// on activation). The card and key handlers of the human's play join this class.

#include "table/qt/table_events.h"

namespace ridavez {

struct GameState;
class Port;

class TableInput : public TableEvents {
  public:
    TableInput(GameState& g, Port& port) : g_(g), port_(port) {}

    void windowActivated() override;
    void endOfHandDismissed() override;
    void closeRequested() override;

  private:
    GameState& g_;
    Port& port_;
};

}  // namespace ridavez
