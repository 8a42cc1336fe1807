#include "table/qt/table_surface.h"

#include <QPainter>

namespace ridavez {

void TableSurface::setColour(const QColor& colour) {
    colour_ = colour;
    stale_ = true;
}

void TableSurface::setTexture(const QImage& tile, const std::vector<QPoint>& extraCopies) {
    tile_ = tile;
    extraCopies_ = extraCopies;
    stale_ = true;
}

const QPixmap& TableSurface::pixmap(const QSize& size, qreal devicePixelRatio) {
    if (stale_ || paintedSize_ != size || painted_.devicePixelRatio() != devicePixelRatio) {
        paint(size, devicePixelRatio);
    }
    return painted_;
}

void TableSurface::paint(const QSize& size, qreal devicePixelRatio) {
    painted_ = QPixmap(size * devicePixelRatio);
    painted_.setDevicePixelRatio(devicePixelRatio);
    painted_.fill(colour_);
    paintedSize_ = size;
    if (!tile_.isNull() && !size.isEmpty()) {
        QPainter painter(&painted_);
        // A tile stretched to a screen denser than its own pixels is smoothed, not blocky.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int top = 0; top < size.height(); top += tile_.height()) {
            for (int left = 0; left < size.width(); left += tile_.width()) {
                painter.drawImage(left, top, tile_);
            }
        }
        for (const QPoint& copy : extraCopies_)
            painter.drawImage(copy, tile_);
    }
    stale_ = false;
    ++paintCount_;
}

}  // namespace ridavez
