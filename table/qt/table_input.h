#pragma once

// The table window's events as the game sees them. A handler here never plays a move: it
// moves a card under the pointer and sets the human-input flags the game loop polls (the
// picked card, the knock, the requests of the popup menu, the close box, the end-of-hand
// box's OK), or repaints what the window owns (the surface on activation).

#include <QPoint>
#include <QTimer>

#include "table/card_input.h"
#include "table/keyboard_play.h"
#include "table/qt/card_focus_marks.h"
#include "table/qt/table_events.h"

namespace ridavez {

struct GameState;
class FormCan;
class Port;

class TableInput : public TableEvents {
  public:
    TableInput(GameState& g, Port& port, FormCan& window);

    void spriteMouseDown(const SpriteMouse& mouse) override;
    void spriteMouseMove(const SpriteMouse& mouse) override;
    void spriteMouseUp(const SpriteMouse& mouse) override;
    void controlMouseUp(const ControlMouse& mouse) override;
    void controlClicked(const std::string& name) override;
    void keyReleased(int key, int shift) override;
    bool keyPressed(int key, int shift) override;
    void windowActivated() override;
    void endOfHandDismissed() override;
    void endOfHandReview() override;
    void closeRequested() override;

    // The popup menu "Review Options" with its top-left corner there (screen pixels);
    // the chosen command runs before this returns.
    void popUpReviewMenu(const QPoint& where);
    // Where the menu stands when the Options button opens it: at the button's top right.
    QPoint optionsMenuCorner() const;

  private:
    GameState& g_;
    Port& port_;
    FormCan& window_;
    void showKeyMarks();

    CardInput cards_;
    KeyboardPlay keys_;
    CardFocusMarks marks_;
    // The game moves cards between keys: the focus and the marks follow the hand.
    QTimer keyMarksTimer_;
};

}  // namespace ridavez
