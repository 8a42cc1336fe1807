/*
 * Draws one rectangle of the table and passes mouse presses and releases on an area to the scene
 * under the item's name. Position and size are kept in twips and become pixels only when the item
 * is placed or its box is worked out. The kind given at construction fixes the stacking, the mouse
 * buttons taken and the way of painting, while a picture, once set, replaces the drawn shape.
 */
#include "table/qt/shape_item.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "table/qt/table_scene.h"
#include "table/qt/twips.h"

namespace ridavez {

namespace {

const QColor kOutlineColour(0, 255, 0);  // the pile outlines are green until told otherwise
const QColor kAreaEdgeColour(255, 255, 255, 70);
const QColor kAreaFillColour(0, 0, 0, 28);
constexpr double kAreaCornerPixels = 10.0;
constexpr double kOutlinePixels = 1.0;
// The drop mark stands out over any table colour: a thick frame over a faint wash.
constexpr double kMarkPixels = 3.0;
const QColor kMarkFillColour(255, 255, 0, 40);

}  // namespace

ShapeItem::ShapeItem(std::string name, ControlKind kind)
    : name_(std::move(name)),
      kind_(kind),
      colour_(kind == ControlKind::area ? kAreaEdgeColour : kOutlineColour) {
    setZValue(kind == ControlKind::area ? kAreaZ : kOutlineZ);
    // An outline is a frame only; the cards on the pile take the clicks.
    setAcceptedMouseButtons(kind == ControlKind::area ? Qt::AllButtons : Qt::NoButton);
}

void ShapeItem::setGeometry(int left, int top, int width, int height) {
    // Must run before the size changes, because boundingRect() is worked out from it and the scene
    // still needs the old extent.
    prepareGeometryChange();
    width_ = width;
    height_ = height;
    moveTo(left, top);
}

void ShapeItem::moveTo(int left, int top) {
    left_ = left;
    top_ = top;
    setPos(twipsToScene(left, top));
}

void ShapeItem::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

// A null picture brings the drawn shape back; the bounds do not depend on the picture, so a
// repaint is enough.
void ShapeItem::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

QRectF ShapeItem::box() const {
    return QRectF(0, 0, twipsToPixels(width_), twipsToPixels(height_));
}

QRectF ShapeItem::boundingRect() const {
    return box().adjusted(-kOutlinePixels, -kOutlinePixels, kOutlinePixels, kOutlinePixels);
}

void ShapeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // A pen straddles its path, so insetting by half its width keeps the line inside the box: a
    // 1-pixel pen at 0.5 covers 0 to 1.
    const QRectF frame = box().adjusted(kOutlinePixels / 2, kOutlinePixels / 2, -kOutlinePixels / 2,
                                        -kOutlinePixels / 2);
    if (!picture_.isNull()) {
        painter->drawPixmap(box(), picture_, picture_.rect());
        return;
    }
    if (kind_ == ControlKind::mark) {
        painter->setPen(QPen(colour_, kMarkPixels));
        painter->setBrush(kMarkFillColour);
        // Same inset for the thicker pen: 3 pixels wide at 1.5, it covers 0 to 3.
        painter->drawRect(
            box().adjusted(kMarkPixels / 2, kMarkPixels / 2, -kMarkPixels / 2, -kMarkPixels / 2));
        return;
    }
    painter->setPen(QPen(colour_, kOutlinePixels));
    if (kind_ == ControlKind::area) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(kAreaFillColour);
        painter->drawRoundedRect(frame, kAreaCornerPixels, kAreaCornerPixels);
        return;
    }
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
}

void ShapeItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Accepting the press makes this item the mouse grabber, so the release comes here even when
    // the pointer has left it.
    event->accept();
    if (auto* table = qobject_cast<TableScene*>(scene())) {
        table->reportControlMouse(name_, TableScene::MousePhase::down, event);
    }
}

void ShapeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (auto* table = qobject_cast<TableScene*>(scene())) {
        table->reportControlMouse(name_, TableScene::MousePhase::up, event);
    }
}

}  // namespace ridavez
