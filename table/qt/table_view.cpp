#include "table/qt/table_view.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>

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

void TableView::setMapping(const ViewMapping& mapping) {
    if (mapping == mapping_) return;
    mapping_ = mapping;
    setTransform(QTransform::fromScale(mapping.factor, mapping.factor));
    coverWindow();
    refreshSurface();
}

// The surface is painted in scene units at the device's own density, so its pixels meet
// the screen's one to one.
void TableView::drawBackground(QPainter* painter, const QRectF& rect) {
    const QSize sceneSize = sceneRect().size().toSize();
    const QPixmap& painted = surface_.pixmap(sceneSize, pictureDensity());
    const qreal ratio = painted.devicePixelRatio();
    const QRectF source(rect.topLeft() * ratio, rect.size() * ratio);
    painter->drawPixmap(rect, painted, source);
}

void TableView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    coverWindow();
}

// Scene (0, 0) stays the window's top-left corner and the scene reaches its far corner.
void TableView::coverWindow() {
    const QSize window = viewport()->size();
    setSceneRect(0, 0, std::ceil(window.width() / mapping_.factor),
                 std::ceil(window.height() / mapping_.factor));
}

}  // namespace ridavez
