#pragma once

// The scene of the table window: one unit is one logical pixel, (0, 0) the window's
// top-left corner. It carries the handler that the items pass their mouse events to.

#include <QGraphicsScene>

#include <string>

#include "table/qt/table_events.h"

class QGraphicsSceneMouseEvent;

namespace ridavez {

// Drawing order bands: outline shapes and meld areas lie under the labels, and both under
// every sprite, as graphical controls lie under windowed ones. Sprites raise and lower
// among themselves between the bands.
inline constexpr double kAreaZ = -3.0e9;
inline constexpr double kOutlineZ = -2.0e9;
inline constexpr double kLabelZ = -1.0e9;
// The count written on a squared-up ridavez stands over every card.
inline constexpr double kOverCardsLabelZ = 1.0e12;

class TableScene : public QGraphicsScene {
    Q_OBJECT
  public:
    explicit TableScene(QObject* parent = nullptr) : QGraphicsScene(parent) {}

    void setEvents(TableEvents* events) { events_ = events; }
    TableEvents* events() const { return events_; }

    // A mouse event on a named control, passed on with its position in twips.
    enum class MousePhase { down, move, up };
    void reportControlMouse(const std::string& name, MousePhase phase,
                            QGraphicsSceneMouseEvent* event);

  protected:
    // Presses on the bare table are reported as a control with an empty name.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    TableEvents* events_ = nullptr;
    bool tablePressed_ = false;
};

// Button and shift bit sets of a Qt mouse event, as TableEvents reports them.
int buttonBits(Qt::MouseButtons buttons);
int shiftBits(Qt::KeyboardModifiers modifiers);

}  // namespace ridavez
