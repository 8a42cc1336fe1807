#pragma once

// What the table window reports to whoever handles the human's input. The window itself
// never changes the game: it passes each event on here, with the sprite's index and
// positions in twips, and the handler sets the input flags the game loop polls.

#include "table/key_codes.h"

#include <string>

namespace ridavez {

// Mouse buttons and shift keys as bit sets, the way the game's handlers test them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

struct SpriteMouse {
    int sprite = 0;
    int button = 0;  // the button pressed or released; during a move, the buttons held
    int shift = 0;
    int x = 0;  // twips from the sprite's top-left corner
    int y = 0;
};

// A press or release on a named control, or on the table itself (name empty); x and y in
// twips from the control's (or the window's) top-left corner.
struct ControlMouse {
    std::string name;
    int button = 0;
    int shift = 0;
    int x = 0;
    int y = 0;
};

class TableEvents {
  public:
    virtual ~TableEvents() = default;

    virtual void spriteMouseDown(const SpriteMouse&) {}
    virtual void spriteMouseMove(const SpriteMouse&) {}
    virtual void spriteMouseUp(const SpriteMouse&) {}
    virtual void controlMouseDown(const ControlMouse&) {}
    virtual void controlMouseMove(const ControlMouse&) {}
    virtual void controlMouseUp(const ControlMouse&) {}
    // A button was pressed (by mouse, Enter, Space or its Alt key).
    virtual void controlClicked(const std::string&) {}
    // A key was released on the table window; auto-repeat is not reported.
    virtual void keyReleased(int, int) {}
    // A key was pressed on the table window (auto-repeat included); true when it was used,
    // and then its release is not reported.
    virtual bool keyPressed(int, int) { return false; }
    // The window became the active one (and when it is first shown): the moment the
    // table's surface is painted if a texture is pending.
    virtual void windowActivated() {}
    // The end-of-hand box was closed with its OK.
    virtual void endOfHandDismissed() {}
    // The end-of-hand box was closed with its Review.
    virtual void endOfHandReview() {}
    // The close box of the table window.
    virtual void closeRequested() {}
};

}  // namespace ridavez
