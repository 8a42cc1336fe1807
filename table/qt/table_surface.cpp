/*
 * Paints the table's background into a pixmap and hands out the same one until something it
 * depends on changes. The setters just mark it stale; pixmap() checks that mark, the size and the
 * density, and repaints through paint and paintTexture when one differs. Painting is done in
 * device pixels, and the density is put on the finished pixmap.
 */
#include "table/qt/table_surface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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
    QImage surface(devicePixels(size, devicePixelRatio), QImage::Format_RGB32);
    surface.fill(colour_);
    paintedSize_ = size;
    if (!tile_.isNull() && !size.isEmpty()) paintTexture(surface, devicePixelRatio);
    painted_ = QPixmap::fromImage(surface);
    painted_.setDevicePixelRatio(devicePixelRatio);
    stale_ = false;
    ++paintCount_;
}

// The tile is laid in whole device pixels: copies placed at fractional places, or a tile
// stretched as it is drawn, would blend into the colour below along every edge.
void TableSurface::paintTexture(QImage& surface, qreal devicePixelRatio) const {
    const QSizeF tileSize = QSizeF(tile_.size()) / tile_.devicePixelRatio();
    // A tile 50 units wide at a ratio of 1.25 comes to 62.5 and so 63 device pixels, which is also
    // the step between copies. The minimum of 1 from devicePixels keeps both loops below
    // advancing.
    const QSize device = devicePixels(tileSize, devicePixelRatio);
    QImage tile = tile_;
    // With its own ratio left on, a dense tile would be drawn smaller than the step and leave
    // gaps.
    tile.setDevicePixelRatio(1);
    if (tile.size() != device) tile = periodicScaled(tile, device);
    QPainter painter(&surface);
    for (int top = 0; top < surface.height(); top += device.height()) {
        for (int left = 0; left < surface.width(); left += device.width())
            painter.drawImage(left, top, tile);
    }
    for (const QPoint& copy : extraCopies_)
        painter.drawImage((QPointF(copy) * devicePixelRatio).toPoint(), tile);
}

QSize devicePixels(const QSizeF& size, qreal devicePixelRatio) {
    return QSize(std::max(1, static_cast<int>(std::lround(size.width() * devicePixelRatio))),
                 std::max(1, static_cast<int>(std::lround(size.height() * devicePixelRatio))));
}

// Smooth scaling mixes neighbouring pixels, so the tile is scaled inside a 3 by 3 block of itself
// and the middle copy is cut out, its borders mixed with real neighbours. For a size of 63 by 63
// the block becomes 189 by 189 and the cut starts at (63, 63).
QImage periodicScaled(const QImage& tile, const QSize& size) {
    constexpr int kAround = 3;
    QImage around(tile.size() * kAround, QImage::Format_RGB32);
    {
        QPainter painter(&around);
        for (int row = 0; row < kAround; ++row) {
            for (int column = 0; column < kAround; ++column)
                painter.drawImage(column * tile.width(), row * tile.height(), tile);
        }
    }
    return around.scaled(size * kAround, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .copy(QRect(QPoint(size.width(), size.height()), size));
}

}  // namespace ridavez
