/*
 * Paints a bevelled metal button face with a coloured symbol on it and returns it as an opaque
 * picture. drawReplayButton works on a canvas four times as large each way, takes shape and colour
 * from the two helpers, and scales the result down at the end. The layers depend on their order:
 * face, rim, shadow, symbol.
 */
#include "tools/pictures/qt/replay_buttons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ridavez {

namespace {

constexpr int kSupersample = 4;

// Sizes are fractions of the box, and Reverse is Forward mirrored. In a box 40 wide starting at 0,
// Forward has its upright side at 12 and its tip at 28.8; Reverse has them at 28 and 11.2.
QPainterPath symbolPath(ReplayButton button, const QRectF& box) {
    QPainterPath path;
    const double h = box.height();
    const double cy = box.center().y();
    switch (button) {
        case ReplayButton::Forward:
            path.moveTo(box.left() + box.width() * 0.30, cy - h * 0.30);
            path.lineTo(box.left() + box.width() * 0.72, cy);
            path.lineTo(box.left() + box.width() * 0.30, cy + h * 0.30);
            break;
        case ReplayButton::Reverse:
            path.moveTo(box.right() - box.width() * 0.30, cy - h * 0.30);
            path.lineTo(box.right() - box.width() * 0.72, cy);
            path.lineTo(box.right() - box.width() * 0.30, cy + h * 0.30);
            break;
        case ReplayButton::Stop: {
            const double side = h * 0.52;
            path.addRoundedRect(QRectF(box.center().x() - side / 2, cy - side / 2, side, side),
                                side * 0.12, side * 0.12);
            break;
        }
    }
    // The triangles have only two drawn sides so far; closing adds the third, which the outline
    // pen needs.
    path.closeSubpath();
    return path;
}

QColor symbolColour(ReplayButton button) {
    switch (button) {
        case ReplayButton::Forward:
            return QColor(28, 140, 60);
        case ReplayButton::Reverse:
            return QColor(30, 90, 170);
        case ReplayButton::Stop:
            return QColor(190, 30, 36);
    }
    // Reached only by a value outside the three enumerators.
    return Qt::black;
}

}  // namespace

QImage drawReplayButton(ReplayButton button, QSize size) {
    const QSize large = size * kSupersample;
    // The pixels start uninitialised, so the opaque gradient has to cover the whole face before
    // anything else is drawn.
    QImage image(large, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face(image.rect());
    QLinearGradient metal(face.topLeft(), face.bottomLeft());
    metal.setColorAt(0.0, QColor(250, 248, 240));
    metal.setColorAt(0.5, QColor(222, 216, 200));
    metal.setColorAt(1.0, QColor(176, 168, 150));
    painter.fillRect(face, metal);
    // A button 20 high gives a canvas of 80 and a rim of 4.8. Lines are set in by half the rim, as
    // the pen is centred on them.
    const double rim = std::max(2.0, large.height() * 0.06);
    painter.setPen(QPen(QColor(255, 255, 255, 200), rim));
    painter.drawLine(face.topLeft() + QPointF(0, rim / 2), face.topRight() + QPointF(0, rim / 2));
    painter.drawLine(face.topLeft() + QPointF(rim / 2, 0), face.bottomLeft() + QPointF(rim / 2, 0));
    // The dark sides come after the light ones and so take the corners they share.
    painter.setPen(QPen(QColor(90, 84, 70), rim));
    painter.drawLine(face.bottomLeft() - QPointF(0, rim / 2),
                     face.bottomRight() - QPointF(0, rim / 2));
    painter.drawLine(face.topRight() - QPointF(rim / 2, 0),
                     face.bottomRight() - QPointF(rim / 2, 0));

    const QPainterPath symbol = symbolPath(button, face);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawPath(symbol.translated(rim * 0.6, rim * 0.6));
    const QColor colour = symbolColour(button);
    QLinearGradient shine(face.topLeft(), face.bottomLeft());
    shine.setColorAt(0.0, colour.lighter(140));
    shine.setColorAt(1.0, colour.darker(120));
    painter.setBrush(shine);
    painter.setPen(QPen(colour.darker(170), rim * 0.5));
    painter.drawPath(symbol);
    painter.end();
    // The face is opaque, so dropping the alpha channel loses nothing.
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace ridavez
