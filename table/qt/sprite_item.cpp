#include "table/qt/sprite_item.h"

#include <QGraphicsSceneMouseEvent>
#include <QTransform>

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

// The base class cuts the shape from the mask in the picture's own pixels; a dense picture
// has more of them than the sprite has units.
QPainterPath SpriteItem::shape() const {
    const qreal ratio = pixmap().devicePixelRatio();
    if (ratio == 1.0) return QGraphicsPixmapItem::shape();
    if (shapeKey_ != pixmap().cacheKey()) {
        shapeKey_ = pixmap().cacheKey();
        shape_ = QTransform::fromScale(1.0 / ratio, 1.0 / ratio).map(QGraphicsPixmapItem::shape());
    }
    return shape_;
}

void SpriteItem::report(Phase phase, QGraphicsSceneMouseEvent* event) {
    auto* table = qobject_cast<TableScene*>(scene());
    if (table == nullptr || table->events() == nullptr) return;
    const Qt::MouseButtons buttons =
        phase == Phase::move ? event->buttons() : Qt::MouseButtons(event->button());
    // Measured from where the sprite stands now: a drag moves the sprite between events,
    // and the event's own item position may still refer to where the press found it.
    const QPointF inside = event->scenePos() - pos();
    const SpriteMouse mouse{index_, buttonBits(buttons), shiftBits(event->modifiers()),
                            pixelsToTwips(inside.x()), pixelsToTwips(inside.y())};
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
