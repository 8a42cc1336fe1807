/*
 * Paints the splash picture at twice its final size and shrinks it smoothly, which softens the
 * edges. The helpers share one painter, scaled so that they can work in the final 520 by 330
 * coordinates. The background has to come first: a new QImage holds undefined pixels, and the
 * background's fill is what covers them all. The fan, title and medallion then go on top, and each
 * sets the pen and brush it needs because the painter's state carries over from one helper to the
 * next.
 */
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

#include "tools/pictures/qt/card_deck.h"
#include "tools/pictures/qt/small_pictures.h"
#include "tools/pictures/qt/suit_shapes.h"

namespace ridavez {

namespace {

constexpr int kSplashWidth = 520;
constexpr int kSplashHeight = 330;
constexpr int kSupersample = 2;
// The window spins its ring of arcs (radius 25) around this point.
const QPointF kRingCentre(380, 40);

void drawBackground(QPainter& painter) {
    QRadialGradient baize(QPointF(kSplashWidth * 0.45, kSplashHeight * 0.4), kSplashWidth * 0.7);
    baize.setColorAt(0.0, QColor(34, 128, 68));
    baize.setColorAt(0.65, QColor(16, 80, 42));
    baize.setColorAt(1.0, QColor(6, 40, 20));
    painter.fillRect(QRectF(0, 0, kSplashWidth, kSplashHeight), baize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 12));
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 14; ++column) {
            // Odd rows are shifted by half a step, like bricks. Row 1, column 3 gives x = 3 * 40 +
            // 20 = 140, y = 46 and suit 1 + 4 % 4 = 1, a spade.
            const double x = column * 40.0 + (row % 2) * 20.0;
            const double y = row * 40.0 + 6.0;
            painter.drawPath(suitPath(1 + (row + column) % 4, QRectF(x - 6, y - 6, 12, 12)));
        }
    }
    painter.setPen(QPen(QColor(214, 176, 90), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(10, 10, kSplashWidth - 20, kSplashHeight - 20), 42, 42);
    painter.setPen(QPen(QColor(214, 176, 90, 120), 0.8));
    painter.drawRoundedRect(QRectF(15, 15, kSplashWidth - 30, kSplashHeight - 30), 38, 38);
}

void drawMedallion(QPainter& painter) {
    // The gradient's centre lies 5 up and 5 left of the disc's, so the disc looks lit from that
    // side. With its pen the rim reaches 19 + 2 / 2 = 20, which keeps it inside the ring of radius
    // 25.
    QRadialGradient disc(kRingCentre - QPointF(5, 5), 22);
    disc.setColorAt(0.0, QColor(70, 30, 30));
    disc.setColorAt(1.0, QColor(20, 6, 8));
    painter.setPen(QPen(QColor(230, 190, 90), 2));
    painter.setBrush(disc);
    painter.drawEllipse(kRingCentre, 19, 19);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 196, 100));
    // In suit order, because the loop indexes it with suit - 1: spades at the top, clubs left,
    // diamonds right, hearts at the bottom.
    const std::array<QPointF, 4> places = {QPointF(0, -8), QPointF(-8, 0), QPointF(8, 0),
                                           QPointF(0, 8)};
    for (int suit = kSpades; suit <= kHearts; ++suit) {
        const QPointF at = kRingCentre + places[static_cast<std::size_t>(suit - 1)];
        painter.drawPath(suitPath(suit, QRectF(at.x() - 5, at.y() - 5, 10, 10)));
    }
}

void drawTitle(QPainter& painter) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(78);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("Ridavez"));
    const QRectF bounds = word.boundingRect();
    // The path was laid out from a baseline at the origin. Its measured bounds put the left edge
    // at 40 and the lowest point at 132, whatever the font's own bearings are.
    word.translate(40 - bounds.left(), 132 - bounds.bottom());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawPath(word.translated(3, 4));
    // These are picture coordinates, not the word's own, so the gradient has to move along if the
    // title is moved.
    QLinearGradient gold(0, 60, 0, 135);
    gold.setColorAt(0.0, QColor(255, 240, 170));
    gold.setColorAt(0.5, QColor(224, 168, 60));
    gold.setColorAt(1.0, QColor(150, 96, 24));
    painter.setPen(QPen(QColor(80, 48, 10), 1.2));
    painter.setBrush(gold);
    painter.drawPath(word);

    QFont from(QStringLiteral("Liberation Serif"));
    from.setPixelSize(22);
    from.setItalic(true);
    painter.setFont(from);
    painter.setPen(QColor(236, 214, 160));
    painter.drawText(QRectF(44, 138, 300, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("From Tamberlyn"));
    QFont tag(QStringLiteral("Liberation Sans"));
    tag.setPixelSize(13);
    painter.setFont(tag);
    painter.setPen(QColor(200, 226, 200));
    painter.drawText(QRectF(46, 268, 260, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("A card game for two to six players"));
}

void drawFan(QPainter& painter, const CardDeck& deck) {
    const QPointF pivot(392, 318);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(QPointF(396, 296), 100, 18);
    const std::array<int, 7> suits = {kSpades, kHearts, kClubs,   kDiamonds,
                                      kHearts, kSpades, kDiamonds};
    constexpr double kSpread = 30.0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t k = 0; k < suits.size(); ++k) {
        // k runs from 0 to 6, so the cards stand 10 degrees apart: k = 4 gives -30 + 60 * 4 / 6 =
        // 10. The 6 is the number of cards less one.
        const double angle = -kSpread + 2.0 * kSpread * static_cast<double>(k) / 6.0;
        painter.save();
        painter.translate(pivot);
        painter.rotate(angle);
        // In the turned frame the card's lower edge stays 58 above the pivot, so the cards spread
        // along an arc, each one overlapping the card before it.
        const QRectF card(-38, -168, 76, 110);
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawRoundedRect(card.translated(2, 3), 5, 5);
        painter.drawImage(card, deck.face(7, suits[k]));
        painter.restore();
    }
}

}  // namespace

QImage drawSplashPicture(const CardDeck& deck) {
    QImage picture(kSplashWidth * kSupersample, kSplashHeight * kSupersample,
                   QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(kSupersample, kSupersample);
    drawBackground(painter);
    drawFan(painter, deck);
    drawTitle(painter);
    drawMedallion(painter);
    // Painting has to be finished before the image is read for scaling.
    painter.end();
    return picture
        .scaled(kSplashWidth, kSplashHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace ridavez
