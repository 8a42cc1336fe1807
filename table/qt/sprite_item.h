#pragma once

// A sprite of the table: a picture whose mask colour is see-through, placed in twips,
// reporting mouse presses, moves and releases with its index. Clicks on the see-through
// corners fall through to whatever lies below.

#include <QGraphicsPixmapItem>
#include <QPainterPath>

namespace ridavez {

class SpriteItem : public QGraphicsPixmapItem {
  public:
    explicit SpriteItem(int index);

    int index() const { return index_; }
    // Positions are kept in twips as given, so reading one back gives the same number.
    void moveTo(int left, int top);
    int left() const { return left_; }
    int top() const { return top_; }

    // The see-through parts, in the sprite's own units also when its picture is drawn at
    // more device pixels than that.
    QPainterPath shape() const override;

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    enum class Phase { down, move, up };
    void report(Phase phase, QGraphicsSceneMouseEvent* event);

    int index_;
    int left_ = 0;
    int top_ = 0;
    mutable qint64 shapeKey_ = 0;
    mutable QPainterPath shape_;
};

}  // namespace ridavez
