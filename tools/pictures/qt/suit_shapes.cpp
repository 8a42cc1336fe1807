/*
 * Builds the suit outlines as paths in a unit square and fits them to a requested box. suitPath
 * picks the outline through unitSuit, then scales it evenly and centres it, so the unit shapes
 * never need to know their final size. Spade and club share one stem, merged into their outline.
 */
#include "tools/pictures/qt/suit_shapes.h"

#include <QTransform>

namespace ridavez {

namespace {

// Each shape is drawn in a unit box (0..1 both ways) and then fitted to the caller's box.
QPainterPath unitHeart() {
    QPainterPath path;
    path.moveTo(0.5, 0.98);
    path.cubicTo(0.38, 0.80, 0.0, 0.56, 0.0, 0.30);
    path.cubicTo(0.0, 0.10, 0.14, 0.02, 0.27, 0.02);
    path.cubicTo(0.39, 0.02, 0.47, 0.10, 0.5, 0.20);
    path.cubicTo(0.53, 0.10, 0.61, 0.02, 0.73, 0.02);
    path.cubicTo(0.86, 0.02, 1.0, 0.10, 1.0, 0.30);
    path.cubicTo(1.0, 0.56, 0.62, 0.80, 0.5, 0.98);
    path.closeSubpath();
    return path;
}

QPainterPath unitStem() {
    QPainterPath stem;
    // The stem's point at 0.62 lies inside the spade, whose notch is at 0.66, and inside the
    // club's centre block, so both join it without a gap.
    stem.moveTo(0.5, 0.62);
    stem.cubicTo(0.5, 0.80, 0.42, 0.92, 0.28, 1.0);
    stem.lineTo(0.72, 1.0);
    stem.cubicTo(0.58, 0.92, 0.5, 0.80, 0.5, 0.62);
    stem.closeSubpath();
    return stem;
}

QPainterPath unitSpade() {
    QPainterPath blade;
    blade.moveTo(0.5, 0.0);
    blade.cubicTo(0.62, 0.18, 1.0, 0.36, 1.0, 0.58);
    blade.cubicTo(1.0, 0.74, 0.88, 0.80, 0.76, 0.80);
    blade.cubicTo(0.64, 0.80, 0.55, 0.74, 0.5, 0.66);
    blade.cubicTo(0.45, 0.74, 0.36, 0.80, 0.24, 0.80);
    blade.cubicTo(0.12, 0.80, 0.0, 0.74, 0.0, 0.58);
    blade.cubicTo(0.0, 0.36, 0.38, 0.18, 0.5, 0.0);
    blade.closeSubpath();
    return blade.united(unitStem());
}

QPainterPath unitClub() {
    QPainterPath club;
    const double radius = 0.235;
    club.addEllipse(QPointF(0.5, 0.25), radius, radius);
    club.addEllipse(QPointF(0.255, 0.56), radius, radius);
    club.addEllipse(QPointF(0.745, 0.56), radius, radius);
    QPainterPath centre;
    // The lower lobes are 0.49 apart but their radii add up to only 0.47; this block closes the
    // gap between them.
    centre.addRect(QRectF(0.42, 0.30, 0.16, 0.34));
    club = club.united(centre);
    club.setFillRule(Qt::WindingFill);
    return club.united(unitStem());
}

QPainterPath unitDiamond() {
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    path.quadTo(0.66, 0.26, 0.86, 0.5);
    path.quadTo(0.66, 0.74, 0.5, 1.0);
    path.quadTo(0.34, 0.74, 0.14, 0.5);
    path.quadTo(0.34, 0.26, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

QPainterPath unitSuit(int suit) {
    switch (suit) {
        case kSpades:
            return unitSpade();
        case kClubs:
            return unitClub();
        case kDiamonds:
            return unitDiamond();
        // Hearts, and also any number outside 1..4.
        default:
            return unitHeart();
    }
}

}  // namespace

QPainterPath suitPath(int suit, const QRectF& box) {
    const double side = std::min(box.width(), box.height());
    const QPointF origin(box.center().x() - side / 2.0, box.center().y() - side / 2.0);
    QTransform fit;
    // QTransform applies the later call first, so points are scaled and then moved. A 10 by 20 box
    // at the origin gives side 10 and origin (0, 5).
    fit.translate(origin.x(), origin.y());
    fit.scale(side, side);
    return fit.map(unitSuit(suit));
}

QColor suitColour(int suit) {
    return (suit == kSpades || suit == kClubs) ? QColor(20, 20, 24) : QColor(200, 16, 28);
}

}  // namespace ridavez
