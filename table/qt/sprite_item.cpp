#include "table/qt/sprite_item.h"

#include <QGraphicsSceneMouseEvent>

#include "table/qt/table_scene.h"
#include "table/qt/twips.h"

namespace ridavez {

SpriteItem::SpriteItem(int index) : index_(index) {
    setShapeMode(QGraphicsPixmapItem::MaskShape);
    setTransformationMode(Qt::FastTransformation);
    setVisible(false);
}

void SpriteItem::moveTo(int left, int top) {
    left_ = left;
    top_ = top;
    setPos(twipsToScene(left, top));
}

void SpriteItem::report(Phase phase, QGraphicsSceneMouseEvent* event) {
    auto* table = qobject_cast<TableScene*>(scene());
    if (table == nullptr || table->events() == nullptr) return;
    const Qt::MouseButtons buttons =
        phase == Phase::move ? event->buttons() : Qt::MouseButtons(event->button());
    const SpriteMouse mouse{index_, buttonBits(buttons), shiftBits(event->modifiers()),
                            pixelsToTwips(event->pos().x()), pixelsToTwips(event->pos().y())};
    TableEvents& events = *table->events();
    switch (phase) {
        case Phase::down:
            events.spriteMouseDown(mouse);
            break;
        case Phase::move:
            events.spriteMouseMove(mouse);
            break;
        case Phase::up:
            events.spriteMouseUp(mouse);
            break;
    }
}

void SpriteItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Accepting the press makes this sprite receive the moves and the release.
    event->accept();
    report(Phase::down, event);
}

void SpriteItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    report(Phase::move, event);
}

void SpriteItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    report(Phase::up, event);
}

}  // namespace ridavez
