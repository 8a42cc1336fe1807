/*
 * Paints a card back in layers from the rim inwards, each covering part of the one before, and
 * warps a finished back into the slanted shape seen from a seat. Line widths, margins and radii
 * are fractions of the card or field width, so the design keeps its look at any size. seatQuad
 * gives the target corners and drawSeatBack maps the picture onto them.
 */
#include "tools/pictures/qt/card_back.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <array>

#include "tools/pictures/qt/flatten.h"
#include "tools/pictures/qt/suit_shapes.h"

namespace ridavez {

namespace {

// Proportions of a card, as fractions of its width.
constexpr double kCornerRadius = 0.055;
constexpr double kOutlineWidth = 0.012;
constexpr double kMarginWidth = 0.075;
constexpr double kLatticeStep = 0.085;
// Seat backs are drawn at four times their final width and height, then reduced, which smooths
// their slanted edges.
constexpr int kSeatSupersample = 4;

const QColor kGold(222, 184, 96);
const QColor kDeepCrimson(92, 8, 22);
const QColor kCrimson(168, 22, 40);

// Expects the caller to have set a clip, because the lines and the last rows of dots run past the
// field.
void drawLattice(QPainter& painter, const QRectF& field) {
    const double step = field.width() * kLatticeStep;
    QPen line(QColor(kGold.red(), kGold.green(), kGold.blue(), 150), field.width() * 0.008);
    painter.setPen(line);
    // Each line shifts sideways by the field's height on its way across. Starting a whole span to
    // the left therefore includes those that enter through the side and not through the top or
    // bottom edge.
    const double span = field.width() + field.height();
    for (double d = -span; d <= span; d += step) {
        painter.drawLine(QPointF(field.left() + d, field.top()),
                         QPointF(field.left() + d + field.height(), field.bottom()));
        painter.drawLine(QPointF(field.left() + d, field.bottom()),
                         QPointF(field.left() + d + field.height(), field.top()));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    const double dot = field.width() * 0.011;
    for (double y = field.top(); y <= field.bottom() + step; y += step / 2.0) {
        // Adding 0.5 rounds to the nearest row number, so a third row step that comes out as
        // 2.9999 through accumulated error still counts as 3 and stays odd.
        const bool odd = static_cast<int>((y - field.top()) / (step / 2.0) + 0.5) % 2 == 1;
        // Odd rows start half a step in, which staggers the dots.
        for (double x = field.left() + (odd ? step / 2.0 : 0.0); x <= field.right(); x += step) {
            painter.drawEllipse(QPointF(x, y), dot, dot);
        }
    }
}

void drawMedallion(QPainter& painter, const QRectF& field) {
    const QPointF centre = field.center();
    const double radiusX = field.width() * 0.30;
    const double radiusY = field.height() * 0.24;
    QRadialGradient glow(centre, radiusX * 1.2);
    glow.setColorAt(0.0, QColor(120, 12, 30));
    glow.setColorAt(1.0, kDeepCrimson);
    painter.setBrush(glow);
    painter.setPen(QPen(kGold, field.width() * 0.022));
    painter.drawEllipse(centre, radiusX, radiusY);
    painter.setPen(QPen(kGold, field.width() * 0.008));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radiusX * 0.86, radiusY * 0.88);
    const double pip = radiusX * 0.52;
    // Listed in the order of the suit numbers, since the loop below picks the place at index suit
    // - 1.
    const std::array<QPointF, 4> places = {
        QPointF(centre.x(), centre.y() - radiusY * 0.45),  // spade above
        QPointF(centre.x() - radiusX * 0.45, centre.y()),  // club left
        QPointF(centre.x() + radiusX * 0.45, centre.y()),  // diamond right
        QPointF(centre.x(), centre.y() + radiusY * 0.45),  // heart below
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    for (int suit = kSpades; suit <= kHearts; ++suit) {
        const QPointF at = places[static_cast<std::size_t>(suit - 1)];
        painter.drawPath(suitPath(suit, QRectF(at.x() - pip / 2, at.y() - pip / 2, pip, pip)));
    }
}

// Returns the corners clockwise from the top left, the same order drawSeatBack uses for the
// source; another order would twist or mirror the picture. For Top at width 100, the upper edge
// runs from 10 to 90 and the lower one from 0 to 100.
QPolygonF seatQuad(QSizeF size, SeatView view) {
    const double w = size.width();
    const double h = size.height();
    switch (view) {
        case SeatView::Top:  // held upright, tilted away: narrower at the top
            return QPolygonF({{w * 0.10, 0}, {w * 0.90, 0}, {w, h}, {0, h}});
        case SeatView::Left:  // seen edge on, the inner edge turned towards the table
            return QPolygonF({{0, h * 0.10}, {w, 0}, {w, h * 0.92}, {0, h}});
        case SeatView::Right:
            return QPolygonF({{0, 0}, {w, h * 0.10}, {w, h}, {0, h * 0.92}});
        case SeatView::UpperLeft:
            return QPolygonF({{0, h * 0.07}, {w, 0}, {w, h * 0.94}, {0, h}});
        case SeatView::UpperRight:
            return QPolygonF({{0, 0}, {w, h * 0.07}, {w, h}, {0, h * 0.94}});
    }
    // Reached only for a value outside the enum; the empty polygon then yields no transform, and
    // drawSeatBack returns a clear picture.
    return {};
}

}  // namespace

QImage drawCardBack(QSize cardSize) {
    QImage back = blankCanvas(cardSize.width(), cardSize.height());
    QPainter painter(&back);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = cardSize.width();
    const double outline = w * kOutlineWidth;
    // A pen is centred on its path, so insetting by half the pen's width, which is outline * 2,
    // puts the outer edge of the stroke right on the image border.
    const QRectF card = QRectF(back.rect()).adjusted(outline, outline, -outline, -outline);
    painter.setPen(QPen(QColor(30, 30, 30), outline * 2));
    painter.setBrush(QColor(252, 250, 244));
    painter.drawRoundedRect(card, w * kCornerRadius, w * kCornerRadius);

    const double margin = w * kMarginWidth;
    const QRectF field = card.adjusted(margin, margin, -margin, -margin);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, w * kCornerRadius * 0.5, w * kCornerRadius * 0.5);
    QRadialGradient fill(field.center(), field.height() * 0.7);
    fill.setColorAt(0.0, kCrimson);
    fill.setColorAt(1.0, kDeepCrimson);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(fieldPath);
    // The clip holds the lattice inside the rounded field. It must be lifted before the gold
    // border is stroked, or the outer half of that line would be cut away.
    painter.save();
    painter.setClipPath(fieldPath);
    drawLattice(painter, field);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGold, w * 0.014));
    painter.drawPath(fieldPath);
    const double inset = w * 0.03;
    painter.setPen(QPen(kGold, w * 0.006));
    painter.drawRoundedRect(field.adjusted(inset, inset, -inset, -inset), w * 0.02, w * 0.02);
    // Comes last so that its filled ellipse hides the lattice behind the four suits.
    drawMedallion(painter, field);
    return back;
}

QImage drawSeatBack(const QImage& back, QSize size, SeatView view) {
    const QSize large = size * kSeatSupersample;
    QImage canvas = blankCanvas(large.width(), large.height());
    QTransform toQuad;
    const QPolygonF from(QRectF(back.rect()));
    // A polygon made from a rectangle has five points, the last repeating the first, so just the
    // four corners are passed on.
    QPolygonF fromQuad({from[0], from[1], from[2], from[3]});
    // If no mapping exists, nothing is drawn and the result stays fully transparent.
    if (QTransform::quadToQuad(fromQuad, seatQuad(QSizeF(large), view), toQuad)) {
        // The painter's scope ends with this block, so it has released the canvas before the
        // canvas is scaled.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toQuad);
        painter.drawImage(0, 0, back);
    }
    return canvas.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace ridavez
