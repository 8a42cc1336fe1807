#pragma once

// The view of the table scene that fills the window: no frame, no scroll bars, scene
// (0, 0) at the window's top-left corner. One scene unit is one pixel of the screen the
// table is laid out for; the view's mapping scales that up to the real screen when the
// screen is larger than the layout allows (one unit per logical pixel otherwise). Its
// background is the table surface, blitted from the surface's painted pixmap.

#include <QGraphicsView>

#include "table/qt/table_surface.h"
#include "table/view_mapping.h"

namespace ridavez {

class TableView : public QGraphicsView {
    Q_OBJECT
  public:
    explicit TableView(QGraphicsScene* scene, QWidget* parent = nullptr);

    TableSurface& surface() { return surface_; }
    // Repaints after the surface changed.
    void refreshSurface();
    // Scene units to window pixels; the scene keeps covering the whole window.
    void setMapping(const ViewMapping& mapping);
    const ViewMapping& mapping() const { return mapping_; }
    // Device pixels per scene unit: what a picture must be drawn at to stay sharp.
    qreal pictureDensity() const {
        return boundedPictureDensity(mapping_.factor, devicePixelRatioF());
    }

  protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void coverWindow();

    TableSurface surface_;
    ViewMapping mapping_;
};

}  // namespace ridavez
