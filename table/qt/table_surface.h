#pragma once

// The table's surface: its colour, the texture tile repeated over the whole window from
// the top-left corner, and a few more copies of the tile at scattered places so the
// repeat does not show. Painted once into a pixmap and only blitted on repaints; painted
// again only when the colour, the texture, the copies or the window size change.
//
// The tile may come denser than the table (its device pixel ratio says how much). On a
// screen that shows a table pixel with a fractional number of device pixels the tile is
// first scaled, as a repeating pattern, to a whole number of device pixels, and then laid
// copy beside copy in device pixels, so no seam shows where two copies meet.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QSizeF>

#include <vector>

namespace ridavez {

class TableSurface {
  public:
    void setColour(const QColor& colour);
    // A null tile leaves the plain colour.
    void setTexture(const QImage& tile, const std::vector<QPoint>& extraCopies);
    QColor colour() const { return colour_; }

    // The painted surface for a window of this logical size, at this many device pixels
    // per logical one.
    const QPixmap& pixmap(const QSize& size, qreal devicePixelRatio);
    int paintCount() const { return paintCount_; }

  private:
    void paint(const QSize& size, qreal devicePixelRatio);
    void paintTexture(QImage& surface, qreal devicePixelRatio) const;

    QColor colour_{Qt::darkGreen};
    QImage tile_;
    std::vector<QPoint> extraCopies_;
    QPixmap painted_;
    QSize paintedSize_;
    bool stale_ = true;
    int paintCount_ = 0;
};

// A logical size in whole device pixels, at least one each way.
QSize devicePixels(const QSizeF& size, qreal devicePixelRatio);

// A repeating tile brought to `size` as if scaled among copies of itself: its edges blend
// into the next copy's, so the result repeats without a seam too.
QImage periodicScaled(const QImage& tile, const QSize& size);

}  // namespace ridavez
