#pragma once

// The view of the table scene that fills the window: no frame, no scroll bars, scene
// (0, 0) at the window's top-left corner and one scene unit per logical pixel. Its
// background is the table surface, blitted from the surface's painted pixmap.

#include <QGraphicsView>

#include "table/qt/table_surface.h"

namespace ridavez {

class TableView : public QGraphicsView {
    Q_OBJECT
  public:
    explicit TableView(QGraphicsScene* scene, QWidget* parent = nullptr);

    TableSurface& surface() { return surface_; }
    // Repaints after the surface changed.
    void refreshSurface();

  protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    TableSurface surface_;
};

}  // namespace ridavez
