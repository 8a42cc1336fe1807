/*
 * Draws a cream card with rounded corners, a thick black edge, two thin inner frames, a suit in
 * each corner and the game's name at the foot. It paints straight at the final size, relying on
 * antialiasing alone.
 */
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "tools/pictures/qt/small_pictures.h"
#include "tools/pictures/qt/suit_shapes.h"

namespace ridavez {

namespace {

// The score card panel is 3555 x 6170 twips at a font scale of 1.25.
constexpr int kCardWidth = 237;
// At 15 twips to the pixel, 3555 gives 237 and 6170 gives 411.3, cut to 411.
constexpr int kCardHeight = 411;
constexpr int kEdgeWidth = 4;  // wide enough that the edge columns stay pure black
constexpr double kCornerRadius = 18.0;
const QColor kPaper(250, 244, 226);
const QColor kInk(120, 20, 30);

void drawBorderDecoration(QPainter& painter) {
    painter.setPen(QPen(kInk, 1.0));
    painter.setBrush(Qt::NoBrush);
    const QRectF inner(10, 10, kCardWidth - 20, kCardHeight - 20);
    painter.drawRoundedRect(inner, 10, 10);
    painter.setPen(QPen(QColor(kInk.red(), kInk.green(), kInk.blue(), 110), 0.6));
    painter.drawRoundedRect(inner.adjusted(3, 3, -3, -3), 8, 8);
    const double pip = 9;
    const QPointF corners[] = {{22, 22},
                               {kCardWidth - 22.0, 22},
                               {22, kCardHeight - 22.0},
                               {kCardWidth - 22.0, kCardHeight - 22.0}};
    painter.setPen(Qt::NoPen);
    for (int suit = kSpades; suit <= kHearts; ++suit) {
        // The four corners are indexed from suit 1, in the order of the suit constants.
        const QPointF at = corners[suit - 1];
        painter.setBrush(suitColour(suit));
        painter.drawPath(suitPath(suit, QRectF(at.x() - pip / 2, at.y() - pip / 2, pip, pip)));
    }
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(11);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(kInk);
    // The text box ends at 397, just above the inner frame line at 398.
    painter.drawText(QRectF(0, kCardHeight - 30, kCardWidth, 16), Qt::AlignCenter,
                     QStringLiteral("Ridavez"));
}

}  // namespace

QImage drawScoreCardPicture() {
    QImage card(kCardWidth, kCardHeight, QImage::Format_RGB32);
    // Whatever lies outside the rounded outline keeps this white.
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so setting it in by 2 puts the 4 pixel stroke exactly on
    // columns 0 to 3 and its counterparts on the other sides.
    const double half = kEdgeWidth / 2.0;
    const QRectF outline(half, half, kCardWidth - kEdgeWidth, kCardHeight - kEdgeWidth);
    painter.setPen(QPen(Qt::black, kEdgeWidth));
    painter.setBrush(kPaper);
    painter.drawRoundedRect(outline, kCornerRadius, kCornerRadius);
    drawBorderDecoration(painter);
    return card;
}

}  // namespace ridavez
