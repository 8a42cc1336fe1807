#pragma once

// A rectangle drawn on the table: an outline (the piles' card-sized frames) or an area
// (the meld areas and the red-three box, a faint panel over the surface so the player
// sees where melds go). Placed in twips, drawn under the labels and the cards.

#include <QColor>
#include <QGraphicsItem>
#include <QPixmap>

#include <string>

#include "table/qt/control_kind.h"

namespace ridavez {

class ShapeItem : public QGraphicsItem {
  public:
    ShapeItem(std::string name, ControlKind kind);

    const std::string& name() const { return name_; }
    void setGeometry(int left, int top, int width, int height);
    void moveTo(int left, int top);
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    // A picture stretched over the box in place of the drawn panel.
    void setPicture(const QPixmap& picture);
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    QRectF box() const;

    std::string name_;
    ControlKind kind_;
    QColor colour_;
    QPixmap picture_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ridavez
