#include "table/qt/table_view.h"

#include <QPainter>
#include <QResizeEvent>

namespace ridavez {

TableView::TableView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    // The window takes the keys for the table; the view only shows it.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
}

void TableView::refreshSurface() {
    resetCachedContent();
    viewport()->update();
}

void TableView::drawBackground(QPainter* painter, const QRectF& rect) {
    const QPixmap& painted = surface_.pixmap(viewport()->size(), devicePixelRatio());
    const qreal ratio = painted.devicePixelRatio();
    const QRectF source(rect.topLeft() * ratio, rect.size() * ratio);
    painter->drawPixmap(rect, painted, source);
}

void TableView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    // Scene pixel (x, y) stays window pixel (x, y) whatever the window's size.
    setSceneRect(0, 0, event->size().width(), event->size().height());
}

}  // namespace ridavez
