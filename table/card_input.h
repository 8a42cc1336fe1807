#pragma once

// The human's hands on the cards: pressing, dragging and releasing a card, and the keys
// that pick one. Like every input handler these never play a move themselves: they move
// the card on the screen and set pickedCard (with where the card lay before), and the
// game loop judges the move from where the card lies when it reads the pick.

#include "model/table_layout.h"

namespace ridavez {

struct GameState;
class Port;

// A press moving no further than this many pixels in either direction is a click.
inline constexpr int kClickSlopPixels = 4;

// The card press in progress: where inside the card the mouse went down (twips), and the
// guard that keeps a move from being handled again while it yields.
struct CardDrag {
    double grabOffsetX = 0;
    double grabOffsetY = 0;
    bool dragGuard = false;
};

// What the card handlers need to know of the mouse: the card's sprite, whether the left
// (or right) button is the one pressed, released or held, and the pointer in twips from
// the card's top-left corner.
struct CardPointer {
    int sprite = 0;
    bool left = false;
    bool right = false;
    int x = 0;
    int y = 0;
};

class CardInput {
  public:
    CardInput(GameState& g, Port& port) : g_(g), port_(port) {}

    // Replay runs own the table while the panel is shown; the cards are not for picking.
    void setReplayPanelVisible(bool visible) { replayPanelVisible_ = visible; }

    void mouseDown(const CardPointer& pointer);
    void mouseMove(const CardPointer& pointer);
    // Returns true when the release asks for the popup menu (right button).
    bool mouseUp(const CardPointer& pointer);
    // A key released on the table: F1..F12 (kKeyF1 + k - 1), 'S' or 'D'. Returns true
    // when the key was used.
    bool keyReleased(int key);

    const CardDrag& drag() const { return drag_; }

  private:
    bool cardsLocked() const;
    bool beyondClickSlop(const CardPointer& pointer) const;
    void pickSprite(int sprite);
    bool pickByFunctionKey(int position);

    GameState& g_;
    Port& port_;
    CardDrag drag_;
    bool dragging_ = false;
    bool replayPanelVisible_ = false;
};

}  // namespace ridavez
