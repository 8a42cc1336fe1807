/*
 * Draws the sheet of signs: two tall banners and two small rosettes, each in black and in red.
 * drawRidavezSigns fills the sheet with the mask colour and calls placeSign for each rectangle;
 * that has drawSign paint the sign on a blank canvas four times too large, scale it down and
 * flatten it onto the sheet. All drawing is in fractions of the sign's width and height, so the
 * same code serves every density. Two flags steer it: natural picks the colours and the suit,
 * large picks banner or rosette.
 */
#include "tools/pictures/qt/ridavez_signs.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "tools/pictures/qt/flatten.h"
#include "tools/pictures/qt/mask_colours.h"
#include "tools/pictures/qt/suit_shapes.h"
#include "tools/pictures/sign_geometry.h"

namespace ridavez {

namespace {

constexpr int kSupersample = 4;
const QString kWord = QStringLiteral("RIDAVEZ");
const QColor kGold(232, 190, 84);
const QColor kGoldDark(150, 104, 30);

struct SignColours {
    QColor light;
    QColor dark;
};

SignColours coloursFor(bool natural) {
    return natural ? SignColours{QColor(214, 34, 44), QColor(120, 8, 18)}
                   : SignColours{QColor(64, 64, 72), QColor(10, 10, 14)};
}

// The bright stop lies at 45 percent, a little left of the middle, so the metal looks lit from one
// side.
QLinearGradient goldAcross(double left, double right) {
    QLinearGradient gold(left, 0, right, 0);
    gold.setColorAt(0.0, kGoldDark);
    gold.setColorAt(0.45, QColor(255, 230, 150));
    gold.setColorAt(1.0, kGoldDark);
    return gold;
}

// A banner hanging from a gold rod, its tail cut into a swallowtail, the word written
// down its length.
void drawBanner(QPainter& painter, QSizeF size, bool natural) {
    const double w = size.width();
    const double h = size.height();
    const SignColours colours = coloursFor(natural);
    // The cloth leaves a tenth of the width free on each side, so the rod, which runs from 2 to 98
    // percent, sticks out beyond it.
    const double side = w * 0.1;
    QPainterPath cloth;
    cloth.moveTo(side, h * 0.03);
    cloth.lineTo(w - side, h * 0.03);
    cloth.lineTo(w - side, h * 0.985);
    // The notch of the swallowtail: it reaches up to 89 percent of the height while the two tips
    // hang to 98.5.
    cloth.lineTo(w / 2, h * 0.89);
    cloth.lineTo(side, h * 0.985);
    cloth.closeSubpath();
    QLinearGradient fold(side, 0, w - side, 0);
    fold.setColorAt(0.0, colours.dark);
    fold.setColorAt(0.4, colours.light);
    fold.setColorAt(1.0, colours.dark);
    painter.setPen(QPen(kGold, w * 0.06));
    painter.setBrush(fold);
    painter.drawPath(cloth);
    painter.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 170), w * 0.025));
    painter.setBrush(Qt::NoBrush);
    // The trim lines stand at 0.23 of the width, where the slanting hem is at about 0.954 of the
    // height. Ending them at 0.95 keeps them just inside the cloth; a longer line or a deeper
    // notch would let them stick out.
    const double inset = w * 0.13;
    QPainterPath trim;
    trim.moveTo(side + inset, h * 0.06);
    trim.lineTo(side + inset, h * 0.95);
    trim.moveTo(w - side - inset, h * 0.06);
    trim.lineTo(w - side - inset, h * 0.95);
    painter.drawPath(trim);

    painter.setPen(QPen(kGoldDark, w * 0.03));
    painter.setBrush(goldAcross(0, w));
    // Drawn after the cloth, the rod spans 0.8 to 4.3 percent of the height and hides the cloth's
    // top edge at 3 percent.
    painter.drawRoundedRect(QRectF(w * 0.02, h * 0.008, w * 0.96, h * 0.035), w * 0.08, w * 0.08);

    const double star = w * 0.4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    painter.drawPath(
        suitPath(natural ? kHearts : kSpades, QRectF(w / 2 - star / 2, h * 0.065, star, star)));

    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(w * 0.52));
    painter.setFont(font);
    const double top = h * 0.16;
    // Seven letters from 0.16 at a pitch of 0.095 end at 0.825, above the notch at 0.89. A longer
    // word or a wider pitch has to respect that limit.
    const double pitch = h * 0.095;
    for (int k = 0; k < kWord.size(); ++k) {
        const QRectF box(0, top + k * pitch, w, pitch);
        painter.setPen(QColor(0, 0, 0, 150));
        // The dark copy, shifted down and to the right, goes first so that the light letter lies
        // over its own shadow.
        painter.drawText(box.translated(w * 0.03, w * 0.03), Qt::AlignCenter, kWord.mid(k, 1));
        painter.setPen(QColor(255, 236, 170));
        painter.drawText(box, Qt::AlignCenter, kWord.mid(k, 1));
    }
}

// A pleated rosette with two ribbon tails and the word on a band across it.
void drawRosette(QPainter& painter, QSizeF size, bool natural) {
    const double w = size.width();
    const double h = size.height();
    const SignColours colours = coloursFor(natural);
    // The centre is placed by the width, not the height, so the rosette stays round near the top
    // and the tails take up whatever height remains.
    const QPointF centre(w / 2, w * 0.5);
    const double radius = w * 0.46;

    // The tails come first because the rosette has to cover their straight upper ends. The sign of
    // side mirrors their position and their outward lean; the outer tip reaches 0.12 + 0.08 + 0.13
    // = 0.33 of the width from the middle.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath tail;
        const double x = w / 2 + side * w * 0.12;
        tail.moveTo(x - w * 0.13, centre.y());
        tail.lineTo(x + w * 0.13, centre.y());
        tail.lineTo(x + side * w * 0.08 + w * 0.13, h * 0.98);
        tail.lineTo(x + side * w * 0.08, h * 0.90);
        tail.lineTo(x + side * w * 0.08 - w * 0.13, h * 0.98);
        tail.closeSubpath();
        QLinearGradient shade(x - w * 0.13, 0, x + w * 0.13, 0);
        shade.setColorAt(0.0, colours.dark);
        shade.setColorAt(0.5, colours.light);
        shade.setColorAt(1.0, colours.dark);
        painter.setPen(QPen(kGold, w * 0.025));
        painter.setBrush(shade);
        painter.drawPath(tail);
    }

    constexpr int kPleats = 28;
    QPolygonF pleats;
    // The 56 points step by pi / 28, one full turn, alternating between the full radius and 88
    // percent of it, which makes 28 points. drawPolygon joins the last to the first.
    for (int k = 0; k < 2 * kPleats; ++k) {
        const double angle = k * std::numbers::pi / kPleats;
        const double r = (k % 2 == 0) ? radius : radius * 0.88;
        pleats << centre + QPointF(std::cos(angle), std::sin(angle)) * r;
    }
    painter.setPen(QPen(kGoldDark, w * 0.015));
    painter.setBrush(kGold);
    painter.drawPolygon(pleats);

    // Moving the gradient's centre up and left of the disc's puts the highlight there.
    QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.3), radius);
    disc.setColorAt(0.0, colours.light);
    disc.setColorAt(1.0, colours.dark);
    painter.setPen(QPen(kGold, w * 0.03));
    painter.setBrush(disc);
    // At 76 percent of the radius the disc stays within the pleats' inner points at 88, leaving a
    // gold ring.
    painter.drawEllipse(centre, radius * 0.76, radius * 0.76);

    const double pip = radius * 0.34;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    // Heights here are fitted around the word's band, which covers -0.20 to +0.22 of the radius
    // from the centre: the suit sits from -0.62 to -0.28 and the figure below starts at +0.22.
    painter.drawPath(suitPath(natural ? kHearts : kSpades,
                              QRectF(centre.x() - pip / 2, centre.y() - radius * 0.62, pip, pip)));
    QFont numberFont(QStringLiteral("Liberation Serif"));
    numberFont.setBold(true);
    numberFont.setPixelSize(static_cast<int>(radius * 0.5));
    painter.setFont(numberFont);
    painter.setPen(QColor(255, 236, 170));
    painter.drawText(
        QRectF(centre.x() - radius, centre.y() + radius * 0.22, 2 * radius, radius * 0.5),
        Qt::AlignCenter, QStringLiteral("7"));

    const QRectF band(w * 0.0, centre.y() - radius * 0.2, w, radius * 0.42);
    painter.setPen(QPen(kGoldDark, w * 0.02));
    painter.setBrush(goldAcross(band.left(), band.right()));
    painter.drawRoundedRect(band, w * 0.03, w * 0.03);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    // The letter size follows the band's height alone, so a longer word would not shrink to fit
    // its width.
    font.setPixelSize(static_cast<int>(band.height() * 0.78));
    painter.setFont(font);
    painter.setPen(natural ? QColor(110, 6, 14) : QColor(14, 14, 18));
    painter.drawText(band, Qt::AlignCenter, kWord);
}

QImage drawSign(QSize size, bool natural, bool large) {
    const QSize big = size * kSupersample;
    QImage art = blankCanvas(big.width(), big.height());
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (large) {
        drawBanner(painter, QSizeF(big), natural);
    } else {
        drawRosette(painter, QSizeF(big), natural);
    }
    // The painter has to finish before the image under it is read.
    painter.end();
    return art.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void placeSign(QImage& sheet, const PixelRect& rect, bool natural, bool large, int margin,
               int density) {
    // The margin is taken off the left and right only, and before multiplying, so dense sheets are
    // exact multiples of the plain one. A rectangle 40 wide with margin 3 gives a sign 34 wide at
    // density 1 and 68 at density 2, set in by 6.
    const QSize inner((rect.width - 2 * margin) * density, rect.height * density);
    placeFlattened(sheet, drawSign(inner, natural, large),
                   QPoint((rect.x + margin) * density, rect.y * density), kSignMaskColour,
                   EdgeBlend::Opaque);
}

}  // namespace

QImage drawRidavezSigns(int density) {
    QImage sheet(kSignSheetWidth * density, kSignSheetHeight * density, QImage::Format_RGB32);
    // A new image holds undefined pixels; the fill gives the margins and everything between the
    // signs the mask colour.
    sheet.fill(kSignMaskColour);
    placeSign(sheet, kLargeBlackSign, false, true, 0, density);
    placeSign(sheet, kLargeRedSign, true, true, 0, density);
    placeSign(sheet, kSmallBlackSign, false, false, kSmallSignMargin, density);
    placeSign(sheet, kSmallRedSign, true, false, kSmallSignMargin, density);
    return sheet;
}

}  // namespace ridavez
