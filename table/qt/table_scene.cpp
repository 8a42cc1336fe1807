/*
 * Turns Qt mouse events into ControlMouse reports in twips and passes them to the handler set on
 * the scene. Items are offered a press first; one that no item takes is reported with an empty
 * name, and tablePressed_ remembers it until its release.
 */
#include "table/qt/table_scene.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>

#include "table/qt/twips.h"

namespace ridavez {

int buttonBits(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= kLeftButton;
    if (buttons & Qt::RightButton) bits |= kRightButton;
    if (buttons & Qt::MiddleButton) bits |= kMiddleButton;
    return bits;
}

int shiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= kShiftKey;
    if (modifiers & Qt::ControlModifier) bits |= kCtrlKey;
    if (modifiers & Qt::AltModifier) bits |= kAltKey;
    return bits;
}

void TableScene::reportControlMouse(const std::string& name, MousePhase phase,
                                    QGraphicsSceneMouseEvent* event) {
    if (events_ == nullptr) return;
    // Qt leaves button() empty during a move, so a move carries the buttons held, while a press or
    // release carries the one that changed.
    const Qt::MouseButtons buttons =
        phase == MousePhase::move ? event->buttons() : Qt::MouseButtons(event->button());
    const ControlMouse mouse{name, buttonBits(buttons), shiftBits(event->modifiers()),
                             pixelsToTwips(event->pos().x()), pixelsToTwips(event->pos().y())};
    switch (phase) {
        case MousePhase::down:
            events_->controlMouseDown(mouse);
            break;
        case MousePhase::move:
            events_->controlMouseMove(mouse);
            break;
        case MousePhase::up:
            events_->controlMouseUp(mouse);
            break;
    }
}

void TableScene::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // This must run first: it offers the press to the items, and a mouse grabber afterwards shows
    // that one of them took it.
    QGraphicsScene::mousePressEvent(event);
    if (event->isAccepted() && mouseGrabberItem() != nullptr) return;
    tablePressed_ = true;
    // reportControlMouse reads pos(), which Qt keeps relative to an item; on the bare table the
    // scene position takes its place.
    event->setPos(event->scenePos());
    reportControlMouse({}, MousePhase::down, event);
    event->accept();
}

void TableScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // While an item holds the mouse, the release belongs to that item and goes to the base class.
    if (tablePressed_ && mouseGrabberItem() == nullptr) {
        tablePressed_ = false;
        event->setPos(event->scenePos());
        reportControlMouse({}, MousePhase::up, event);
        event->accept();
        return;
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

}  // namespace ridavez
