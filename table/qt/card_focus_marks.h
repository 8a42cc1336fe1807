#pragma once

// What the keys have done to the hand, drawn over the table: a frame and a pointer over
// the focused card, a raised gold edge over every marked card, a frame round the meld M
// offers and the line that says how to choose another. The window's accessible name
// follows the focused card, so that a screen reader can tell where the focus is.

#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>

#include <string>
#include <vector>

namespace ridavez {

struct GameState;
class FormCan;
class KeyboardPlay;

class CardFocusMarks {
  public:
    CardFocusMarks(const GameState& g, FormCan& window);

    void show(const KeyboardPlay& keys);
    // While a replay owns the table the hand shown is not the one the keys work on.
    void hide();

  private:
    QRectF cardRect(int sprite) const;
    void showFocus(const KeyboardPlay& keys);
    void showMarks(const KeyboardPlay& keys);
    void showOffer(const KeyboardPlay& keys);
    void tellScreenReader(const KeyboardPlay& keys);

    const GameState& g_;
    FormCan& window_;
    QGraphicsPathItem* focus_;
    std::vector<QGraphicsRectItem*> marks_;
    QGraphicsRectItem* offer_;
    QGraphicsSimpleTextItem* prompt_;
    QGraphicsRectItem* promptBack_;
    std::string spoken_;
};

}  // namespace ridavez
