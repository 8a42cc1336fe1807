/*
 * Paints the main menu's room and cuts from it the lit-up picture for each hotspot.
 * drawMenuPictures draws every object of kObjects once, on a transparent layer of its own;
 * paintRoom stacks those layers over a freshly drawn wall and table, and can light the objects of
 * one command; highlightSheet copies the hotspot rectangles out of such lit rooms. The drawing
 * functions work in pixels of the plain painting, while the layers are larger by
 * Resolution::sample(). Layers and kObjects are matched by index, so they must keep the same
 * order. An object's coordinates also have to suit its rectangle in menuHotspots(), because that
 * is where its highlight is cut.
 */
#include "tools/pictures/qt/menu_painting.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "tools/pictures/menu_geometry.h"
#include "tools/pictures/qt/card_deck.h"
#include "tools/pictures/qt/flatten.h"
#include "tools/pictures/qt/glow.h"
#include "tools/pictures/qt/suit_shapes.h"

namespace ridavez {

namespace {

// Drawn at twice the size and scaled down, for smooth edges everywhere.
constexpr int kSupersample = 2;
// Counted in layer pixels at density 1: 10 there, which is 5 pixels of the plain painting after
// scaling down.
constexpr int kHaloRadius = 5 * kSupersample;
const QColor kHaloColour(255, 214, 110, 235);
const QColor kMenuBackground(0, 64, 64);
const QColor kBrass(200, 160, 70);
const QColor kBrassDark(110, 78, 26);

// What the object functions may need besides the painter. It only holds references, so the deck
// and the back must outlive the drawMenuPictures call that builds it.
struct Scene {
    const CardDeck& deck;
    const QImage& back;
};

// The shadow is the same rectangle moved by (2, 3) in the painter's current coordinates, so under
// a rotated painter it turns with the card. Its corner radius is 6% of the width, 4.32 for the
// fan's 72-pixel cards, to follow the rounded face. Pen, brush and render hint are put back
// afterwards.
void drawCard(QPainter& painter, const QImage& face, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(rect.translated(2, 3), rect.width() * 0.06, rect.width() * 0.06);
    painter.drawImage(rect, face);
    painter.restore();
}

// ---- the room -------------------------------------------------------------------------

void drawWall(QPainter& painter) {
    QLinearGradient paper(0, 0, 0, 200);
    paper.setColorAt(0.0, QColor(16, 48, 38));
    paper.setColorAt(1.0, QColor(30, 74, 56));
    painter.fillRect(QRectF(0, 0, kMenuPaintingWidth, 200), paper);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 200, 16));
    // Suit marks on a 40 x 26 grid, odd rows moved half a step so that the columns interlock. 1 +
    // (row + column) % 4 stays within the suit numbers 1 to 4 and shifts by one from row to row:
    // row 1, column 3 gives suit 1. Rows 6 and 7, at y 164 and 190, disappear under the wood that
    // is filled from y 150 down.
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 17; ++column) {
            const double x = column * 40.0 + (row % 2) * 20.0;
            const double y = row * 26.0 + 8.0;
            painter.drawPath(suitPath(1 + (row + column) % 4, QRectF(x - 5, y - 5, 10, 10)));
        }
    }
    QLinearGradient wood(0, 150, 0, 230);
    wood.setColorAt(0.0, QColor(92, 56, 30));
    wood.setColorAt(1.0, QColor(48, 28, 14));
    painter.fillRect(QRectF(0, 150, kMenuPaintingWidth, 90), wood);
    painter.setPen(QPen(QColor(150, 100, 56), 2));
    painter.drawLine(QPointF(0, 151), QPointF(kMenuPaintingWidth, 151));
    painter.setPen(QPen(QColor(30, 16, 8), 2));
    painter.drawLine(QPointF(0, 156), QPointF(kMenuPaintingWidth, 156));
    // Panels repeat every 96 pixels; the seventh runs from x 584 to 664 and is cut by the
    // painting's right edge at 644.
    for (int panel = 0; panel < 7; ++panel) {
        const QRectF frame(panel * 96.0 + 8, 162, 80, 60);
        painter.setPen(QPen(QColor(120, 78, 42), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        painter.setPen(QPen(QColor(26, 14, 6), 1.2));
        // Four equal offsets move the rectangle instead of shrinking it. The dark outline
        // therefore sits 2 pixels down and right of the light one, which makes the panel look
        // carved.
        painter.drawRect(frame.adjusted(2, 2, 2, 2));
    }
}

// The word is built as a path so that it can take a gradient fill and an outline. Its measured
// bounds are used to centre it on (352, 44), which keeps it centred whatever width the font gives
// it. The path is moved rather than the painter, so the gold gradient from y 22 to 66 stays lined
// up with the letters.
void drawTitle(QPainter& painter) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(44);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("Ridavez"));
    const QRectF bounds = word.boundingRect();
    word.translate(352 - bounds.center().x(), 44 - bounds.center().y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawPath(word.translated(2, 2));
    QLinearGradient gold(0, 22, 0, 66);
    gold.setColorAt(0.0, QColor(255, 236, 160));
    gold.setColorAt(0.5, QColor(214, 160, 60));
    gold.setColorAt(1.0, QColor(150, 96, 30));
    painter.setBrush(gold);
    painter.setPen(QPen(QColor(90, 56, 16), 0.8));
    painter.drawPath(word);
    QFont small(QStringLiteral("Liberation Serif"));
    small.setPixelSize(11);
    small.setItalic(true);
    painter.setFont(small);
    painter.setPen(QColor(214, 180, 110));
    painter.drawText(QRectF(277, 66, 150, 14), Qt::AlignCenter, QStringLiteral("from Tamberlyn"));
}

// Three ellipses on one centre: the wooden rim, the felt 16 pixels narrower at the sides and 14 at
// the top, and a thin gold line. The rim reaches from x -22 to 666 and down to y 528, so the
// painting's edges cut it on three sides. The felt's gradient is centred 30 pixels higher, which
// puts the brightest spot towards the back of the table.
void drawTable(QPainter& painter) {
    const QPointF centre(322, 344);
    QRadialGradient rim(centre, 360);
    rim.setColorAt(0.0, QColor(120, 64, 30));
    rim.setColorAt(1.0, QColor(60, 28, 10));
    painter.setPen(QPen(QColor(30, 14, 4), 1.5));
    painter.setBrush(rim);
    painter.drawEllipse(centre, 344, 184);
    QRadialGradient baize(centre - QPointF(0, 30), 330);
    baize.setColorAt(0.0, QColor(38, 132, 70));
    baize.setColorAt(0.7, QColor(20, 92, 48));
    baize.setColorAt(1.0, QColor(10, 58, 30));
    painter.setPen(QPen(QColor(8, 40, 20), 1.5));
    painter.setBrush(baize);
    painter.drawEllipse(centre, 328, 170);
    painter.setPen(QPen(QColor(200, 170, 90, 120), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 300, 150);
}

// The board's top edge at y 177 is where the jar of drawBrushJar has its base, so the two must
// move together. The shelf belongs to the room and not to the jar's layer, and so stays unlit when
// Preferences is lit.
void drawShelf(QPainter& painter) {
    QLinearGradient board(0, 177, 0, 185);
    board.setColorAt(0.0, QColor(150, 100, 56));
    board.setColorAt(1.0, QColor(70, 40, 18));
    painter.setPen(QPen(QColor(40, 20, 8), 0.8));
    painter.setBrush(board);
    painter.drawRect(QRectF(8, 177, 100, 7));
    for (const double x : {22.0, 90.0}) {
        QPainterPath bracket;
        bracket.moveTo(x, 184);
        bracket.lineTo(x + 4, 184);
        bracket.lineTo(x + 4, 200);
        bracket.closeSubpath();
        painter.drawPath(bracket);
    }
}

void drawChips(QPainter& painter) {
    const struct {
        QPointF base;
        QColor colour;
        int count;
    } stacks[] = {{{560, 350}, QColor(190, 30, 36), 7},
                  {{590, 372}, QColor(30, 70, 170), 5},
                  {{548, 392}, QColor(236, 232, 220), 9},
                  {{606, 330}, QColor(20, 20, 24), 4}};
    // A stack grows upwards from its base, 3.2 pixels a chip, and is drawn from the bottom so that
    // a higher chip covers the one below. Seven chips on a base at y 350 put the top one at y
    // 330.8. The darker ellipse 1.5 pixels lower is the chip's edge.
    for (const auto& stack : stacks) {
        for (int k = 0; k < stack.count; ++k) {
            const QPointF at = stack.base - QPointF(0, k * 3.2);
            painter.setPen(QPen(stack.colour.darker(170), 0.8));
            painter.setBrush(stack.colour.darker(120));
            painter.drawEllipse(at + QPointF(0, 1.5), 13, 5.5);
            painter.setBrush(stack.colour);
            painter.drawEllipse(at, 13, 5.5);
            painter.setPen(QPen(QColor(255, 255, 255, 160), 1.2, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, 9.5, 3.8);
        }
    }
}

// Pad and pencil each have their own translated and rotated coordinates, with a restore between
// them so that the pencil is placed from the painting's origin and not from the tilted pad. Both
// lie inside the Statistics hotspot, x 150 to 296 and y 212 to 359; the pad's left corner, for
// one, lands at about x 155. Moving them out of it would cut them off in the highlight.
void drawScorePad(QPainter& painter, const Scene&) {
    painter.save();
    // Up on the felt beside the fan, where a wide screen still shows it: the painting's
    // lower part lies below the edge of a 16:9 screen.
    painter.translate(205, 275);
    painter.rotate(-12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRect(QRectF(-38, -46, 80, 98));
    painter.setPen(QPen(QColor(120, 110, 90), 0.8));
    painter.setBrush(QColor(248, 244, 228));
    painter.drawRect(QRectF(-40, -50, 78, 96));
    painter.setPen(QPen(QColor(120, 150, 210), 0.7));
    for (int line = 0; line < 9; ++line) {
        painter.drawLine(QPointF(-34, -32 + line * 9.0), QPointF(32, -32 + line * 9.0));
    }
    painter.setPen(QPen(QColor(200, 60, 60), 0.8));
    painter.drawLine(QPointF(-1, -44), QPointF(-1, 42));
    painter.setPen(QPen(QColor(40, 40, 60), 1.0));
    const std::array<std::pair<int, int>, 5> scores = {
        {{120, 85}, {215, 310}, {640, 450}, {1205, 980}, {1650, 1420}}};
    QFont hand(QStringLiteral("Liberation Serif"));
    hand.setPixelSize(8);
    hand.setItalic(true);
    painter.setFont(hand);
    // The rows share the 9-pixel step of the ruled lines. A number's box ends 2 pixels above the
    // next rule: row 0 covers y -34 to -25 and the rule below it is at -23. Both columns are
    // aligned right, on either side of the red line at x -1.
    for (std::size_t k = 0; k < scores.size(); ++k) {
        const double y = -34 + static_cast<double>(k) * 9.0;
        painter.drawText(QRectF(-34, y, 30, 9), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(scores[k].first));
        painter.drawText(QRectF(2, y, 30, 9), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(scores[k].second));
    }
    painter.restore();
    painter.save();
    painter.translate(261, 299);
    painter.rotate(-58);
    painter.setPen(QPen(QColor(60, 40, 10), 0.6));
    painter.setBrush(QColor(232, 182, 40));
    painter.drawRect(QRectF(-44, -2.5, 80, 5));
    painter.setBrush(QColor(232, 200, 160));
    QPainterPath tip;
    tip.moveTo(36, -2.5);
    tip.lineTo(46, 0);
    tip.lineTo(36, 2.5);
    tip.closeSubpath();
    painter.drawPath(tip);
    painter.setBrush(QColor(220, 120, 130));
    painter.drawRect(QRectF(-50, -2.5, 6, 5));
    painter.restore();
}

// The left page skips its first four lines to leave room for the title that drawPrimer writes
// there. With the page top at -30 its lines lie at y 4, 10.5 and 17, while the right page starts
// at -22.
void drawPrimerPage(QPainter& painter, const QRectF& page, bool left) {
    painter.setPen(QPen(QColor(150, 130, 100), 0.6));
    painter.setBrush(QColor(250, 245, 228));
    painter.drawRect(page);
    painter.setPen(QPen(QColor(150, 150, 160), 0.6));
    const double inset = 6;
    const int firstLine = left ? 4 : 0;
    for (int line = firstLine; line < 7; ++line) {
        const double y = page.top() + 8 + line * 6.5;
        painter.drawLine(QPointF(page.left() + inset, y), QPointF(page.right() - inset, y));
    }
}

// The primer the lesson comes from: an open book with a red cover, its title on the left
// page over a small card, on the felt left of the score pad and above a 16:9 screen's edge.
void drawPrimer(QPainter& painter, const Scene& scene) {
    painter.save();
    painter.translate(85, 270);
    painter.rotate(7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawRoundedRect(QRectF(-49, -29, 102, 66), 3, 3);
    painter.setBrush(QColor(150, 28, 34));
    painter.drawRoundedRect(QRectF(-52, -33, 104, 66), 3, 3);
    // The pages are 48 x 60 and meet at x 0, on a cover of 104 x 66 centred on the same point.
    // That leaves a red border of 4 pixels at the sides and 3 at top and bottom.
    drawPrimerPage(painter, QRectF(-48, -30, 48, 60), true);
    drawPrimerPage(painter, QRectF(0, -30, 48, 60), false);
    painter.setPen(QPen(QColor(120, 100, 70), 0.8));
    painter.drawLine(QPointF(0, -30), QPointF(0, 30));
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(8);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(120, 20, 24));
    painter.drawText(QRectF(-48, -29, 48, 22), Qt::AlignCenter, QStringLiteral("Learn\nto Play"));
    painter.restore();
    painter.save();
    painter.translate(109, 276);
    painter.rotate(7);
    drawCard(painter, scene.deck.face(1, 4), QRectF(-12, -16, 24, 34));
    painter.restore();
}

// Clear up to 55% of the radius, 231 pixels from the centre, then darker towards the edges. The
// top left corner is about 396 pixels away, 94% of the radius, and gets a black of alpha 122 or
// so.
void drawVignette(QPainter& painter) {
    QRadialGradient shade(QPointF(322, 230), 420);
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 140));
    painter.fillRect(QRectF(0, 0, kMenuPaintingWidth, kMenuPaintingHeight), shade);
}

// Warm light centred close to the flame of drawLamp. The gradient fades to alpha 0 at 150 pixels,
// so filling the whole painting changes nothing beyond that circle. paintRoom applies it after the
// objects, which lets it fall on them as well as on the wall.
void drawLampLight(QPainter& painter) {
    QRadialGradient light(QPointF(235, 40), 150);
    light.setColorAt(0.0, QColor(255, 220, 140, 120));
    light.setColorAt(0.4, QColor(255, 200, 120, 40));
    light.setColorAt(1.0, QColor(255, 200, 120, 0));
    painter.fillRect(QRectF(0, 0, kMenuPaintingWidth, kMenuPaintingHeight), light);
}

// ---- the objects, one for each command ----------------------------------------------

void drawBrushJar(QPainter& painter, const Scene&) {
    const struct {
        double lean;
        QColor tip;
        double length;
    } brushes[] = {{-16, QColor(220, 40, 40), 104},
                   {-6, QColor(250, 200, 40), 116},
                   {4, QColor(40, 90, 200), 112},
                   {13, QColor(60, 170, 80), 100},
                   {22, QColor(245, 245, 240), 92}};
    // All brushes turn about one point inside the jar, (58, 160), and are drawn before it, so the
    // jar hides the lower ends of the handles. A negative lean tilts to the left. Upwards from the
    // pivot come handle, metal band and bristles: for length 104 the handle ends at -82, the band
    // at -92 and the bristles at -108, 4 beyond the nominal length.
    for (const auto& brush : brushes) {
        painter.save();
        painter.translate(58, 160);
        painter.rotate(brush.lean);
        painter.setPen(QPen(QColor(60, 30, 10), 0.6));
        painter.setBrush(QColor(150, 90, 40));
        painter.drawRoundedRect(QRectF(-2.2, -brush.length + 22, 4.4, brush.length - 22), 2, 2);
        painter.setBrush(QColor(200, 200, 210));
        painter.drawRect(QRectF(-2.6, -brush.length + 12, 5.2, 10));
        QPainterPath bristles;
        bristles.moveTo(-2.8, -brush.length + 12);
        bristles.cubicTo(-3.5, -brush.length + 4, -1, -brush.length - 2, 0, -brush.length - 4);
        bristles.cubicTo(1, -brush.length - 2, 3.5, -brush.length + 4, 2.8, -brush.length + 12);
        bristles.closeSubpath();
        painter.setBrush(brush.tip);
        painter.setPen(QPen(brush.tip.darker(160), 0.6));
        painter.drawPath(bristles);
        painter.restore();
    }
    QPainterPath jar;
    jar.moveTo(34, 128);
    jar.lineTo(82, 128);
    jar.cubicTo(88, 140, 88, 166, 80, 177);
    jar.lineTo(36, 177);
    jar.cubicTo(28, 166, 28, 140, 34, 128);
    jar.closeSubpath();
    QLinearGradient glaze(30, 0, 86, 0);
    glaze.setColorAt(0.0, QColor(30, 60, 120));
    glaze.setColorAt(0.35, QColor(90, 140, 210));
    glaze.setColorAt(1.0, QColor(20, 40, 90));
    painter.setPen(QPen(QColor(10, 20, 50), 1));
    painter.setBrush(glaze);
    painter.drawPath(jar);
    painter.setBrush(QColor(60, 100, 170));
    painter.drawEllipse(QPointF(58, 128), 24, 4);
    const QColor drips[] = {QColor(220, 40, 40), QColor(250, 200, 40), QColor(60, 170, 80)};
    for (int k = 0; k < 3; ++k) {
        const double x = 42 + k * 14;
        painter.setPen(Qt::NoPen);
        painter.setBrush(drips[k]);
        painter.drawRoundedRect(QRectF(x, 128, 4, 10 + k * 5), 2, 2);
    }
}

void drawRulesFrame(QPainter& painter, const Scene&) {
    painter.setPen(QPen(QColor(60, 40, 20), 0.8));
    // The two cords run to y 72, a little below the frame's top edge at 70, and are drawn first so
    // that the frame covers their ends.
    painter.drawLine(QPointF(168, 62), QPointF(140, 72));
    painter.drawLine(QPointF(168, 62), QPointF(197, 72));
    painter.setBrush(kBrass);
    painter.drawEllipse(QPointF(168, 63), 2, 2);
    const QRectF frame(136, 70, 65, 78);
    QLinearGradient gilt(frame.topLeft(), frame.bottomRight());
    gilt.setColorAt(0.0, QColor(250, 220, 130));
    gilt.setColorAt(0.5, QColor(180, 130, 50));
    gilt.setColorAt(1.0, QColor(110, 70, 20));
    painter.setPen(QPen(QColor(70, 44, 10), 1));
    painter.setBrush(gilt);
    painter.drawRect(frame);
    const QRectF sheet = frame.adjusted(6, 6, -6, -6);
    painter.setBrush(QColor(240, 226, 190));
    painter.drawRect(sheet);
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(10);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(120, 20, 20));
    painter.drawText(QRectF(sheet.left(), sheet.top() + 2, sheet.width(), 12), Qt::AlignCenter,
                     QStringLiteral("RULES"));
    painter.setPen(QPen(QColor(80, 60, 40, 170), 1.1));
    for (int line = 0; line < 7; ++line) {
        const double y = sheet.top() + 19 + line * 6.0;
        const double end = sheet.right() - 4 - ((line * 7) % 13);
        painter.drawLine(QPointF(sheet.left() + 5, y), QPointF(end, y));
    }
    painter.setPen(QPen(QColor(90, 10, 10), 0.6));
    painter.setBrush(QColor(170, 20, 24));
    // Drawn after the text lines because it overlaps the last one, which runs at y 131 to x 188,
    // while the seal covers x 180 to 192. The heart's 6 x 6 box is centred on the seal.
    painter.drawEllipse(QPointF(sheet.right() - 9, sheet.bottom() - 8), 6, 6);
    painter.setBrush(QColor(120, 10, 14));
    painter.drawPath(suitPath(kHearts, QRectF(sheet.right() - 12, sheet.bottom() - 11, 6, 6)));
}

void drawLamp(QPainter& painter, const Scene&) {
    QRadialGradient halo(QPointF(235, 38), 34);
    halo.setColorAt(0.0, QColor(255, 240, 180, 200));
    halo.setColorAt(1.0, QColor(255, 200, 100, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(QPointF(235, 38), 34, 34);
    // Plate, arm and dish share this brush. It is fixed in painting coordinates, so the bright
    // band falls at about x 231 on all three and they read as one piece of metal.
    QLinearGradient plateShine(210, 0, 262, 0);
    plateShine.setColorAt(0.0, kBrassDark);
    plateShine.setColorAt(0.4, QColor(250, 214, 120));
    plateShine.setColorAt(1.0, kBrassDark);
    painter.setPen(QPen(QColor(80, 50, 10), 1));
    painter.setBrush(plateShine);
    painter.drawEllipse(QRectF(214, 96, 42, 58));
    QFont mark(QStringLiteral("Liberation Serif"));
    mark.setPixelSize(30);
    mark.setBold(true);
    painter.setFont(mark);
    painter.setPen(QColor(110, 74, 20));
    painter.drawText(QRectF(214, 100, 42, 52), Qt::AlignCenter, QStringLiteral("?"));
    painter.setPen(QPen(QColor(80, 50, 10), 1));
    painter.setBrush(plateShine);
    QPainterPath arm;
    arm.moveTo(230, 120);
    arm.cubicTo(212, 120, 214, 100, 226, 94);
    arm.lineTo(244, 94);
    arm.cubicTo(256, 100, 258, 120, 240, 120);
    arm.closeSubpath();
    painter.drawPath(arm);
    painter.drawEllipse(QPointF(235, 92), 16, 4);
    QLinearGradient wax(224, 0, 246, 0);
    wax.setColorAt(0.0, QColor(220, 210, 180));
    wax.setColorAt(0.4, QColor(255, 252, 240));
    wax.setColorAt(1.0, QColor(200, 190, 160));
    painter.setPen(QPen(QColor(150, 140, 110), 0.6));
    painter.setBrush(wax);
    painter.drawRect(QRectF(226, 52, 18, 40));
    painter.setBrush(QColor(255, 250, 235));
    painter.drawEllipse(QPointF(235, 52), 9, 2.5);
    painter.setPen(QPen(QColor(40, 30, 20), 1));
    // The wick ends at y 46 and the flame reaches down to 48, so the flame has to be drawn later
    // to cover the wick's top.
    painter.drawLine(QPointF(235, 52), QPointF(235, 46));
    QPainterPath flame;
    flame.moveTo(235, 22);
    flame.cubicTo(242, 34, 241, 46, 235, 48);
    flame.cubicTo(229, 46, 228, 34, 235, 22);
    QLinearGradient fire(0, 22, 0, 48);
    fire.setColorAt(0.0, QColor(255, 250, 220));
    fire.setColorAt(0.6, QColor(255, 190, 60));
    fire.setColorAt(1.0, QColor(220, 90, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fire);
    painter.drawPath(flame);
}

void drawOptionsSign(QPainter& painter, const Scene& scene) {
    painter.setPen(QPen(QColor(60, 56, 50), 1.4, Qt::DotLine));
    painter.drawLine(QPointF(446, 0), QPointF(446, 62));
    painter.drawLine(QPointF(510, 0), QPointF(510, 62));
    const QRectF board(436, 60, 84, 88);
    QLinearGradient wood(board.topLeft(), board.bottomLeft());
    wood.setColorAt(0.0, QColor(130, 80, 40));
    wood.setColorAt(1.0, QColor(76, 42, 18));
    painter.setPen(QPen(QColor(40, 20, 6), 1.2));
    painter.setBrush(wood);
    painter.drawRoundedRect(board, 5, 5);
    painter.setPen(QPen(kBrass, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(board.adjusted(4, 4, -4, -4), 3, 3);
    painter.setBrush(kBrass);
    painter.drawEllipse(QPointF(446, 64), 2, 2);
    painter.drawEllipse(QPointF(510, 64), 2, 2);
    const std::array<std::pair<int, int>, 3> cards = {{{14, 1}, {13, 4}, {12, 3}}};
    // The three cards turn about a point 20 pixels below their lower edge, at -18, 0 and 18
    // degrees. The pivot's x of 478 is the middle of the board and of its two chains, so the fan
    // stays centred on the sign. The cards are the Ace of Spades, King of Hearts and Queen of
    // Diamonds.
    const QPointF pivot(478, 138);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        painter.save();
        painter.translate(pivot);
        painter.rotate(-18.0 + 18.0 * static_cast<double>(k));
        drawCard(painter, scene.deck.face(cards[k].first, cards[k].second),
                 QRectF(-16, -66, 32, 46));
        painter.restore();
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(250, 220, 140));
    painter.drawText(QRectF(board.left(), board.bottom() - 17, board.width(), 12), Qt::AlignCenter,
                     QStringLiteral("OPTIONS"));
}

void drawExitSign(QPainter& painter, const Scene&) {
    painter.setPen(QPen(QColor(90, 90, 96), 2));
    painter.drawLine(QPointF(580, 0), QPointF(580, 20));
    painter.drawLine(QPointF(626, 0), QPointF(626, 20));
    const QRectF box(564, 20, 76, 44);
    QRadialGradient glow(box.center(), 60);
    glow.setColorAt(0.0, QColor(120, 255, 160, 90));
    glow.setColorAt(1.0, QColor(120, 255, 160, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    // The box painted next covers the middle of this glow, which leaves a green rim 6 pixels wide
    // at the sides and 14 above and below.
    painter.drawEllipse(box.center(), 44, 36);
    painter.setPen(QPen(QColor(40, 44, 48), 1.5));
    painter.setBrush(QColor(220, 224, 226));
    painter.drawRoundedRect(box, 3, 3);
    const QRectF face = box.adjusted(4, 4, -4, -4);
    QLinearGradient lit(face.topLeft(), face.bottomLeft());
    lit.setColorAt(0.0, QColor(40, 200, 90));
    lit.setColorAt(1.0, QColor(10, 130, 50));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit);
    painter.drawRect(face);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(17);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(240, 255, 240));
    painter.drawText(QRectF(face.left(), face.top(), face.width(), 22), Qt::AlignCenter,
                     QStringLiteral("EXIT"));
    QPainterPath arrow;
    const double y = face.bottom() - 8;
    arrow.moveTo(face.left() + 14, y - 1.5);
    arrow.lineTo(face.right() - 22, y - 1.5);
    arrow.lineTo(face.right() - 22, y - 5);
    arrow.lineTo(face.right() - 12, y);
    arrow.lineTo(face.right() - 22, y + 5);
    arrow.lineTo(face.right() - 22, y + 1.5);
    arrow.lineTo(face.left() + 14, y + 1.5);
    arrow.closeSubpath();
    painter.setBrush(QColor(240, 255, 240));
    painter.drawPath(arrow);
}

void drawCardBox(QPainter& painter, const Scene& scene) {
    const QRectF box(370, 108, 50, 72);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(QPointF(box.center().x() + 4, box.bottom()), 30, 5);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Three backs, each 3 pixels right of and 2 below the one before, stand up out of the box. The
    // front and the flap are painted later and hide their lower parts, leaving roughly y 92 to 102
    // in view above the flap.
    for (int k = 0; k < 3; ++k) {
        const QRectF card(box.left() + 4 + k * 3.0, box.top() - 16 + k * 2.0, 40, 56);
        painter.drawImage(card, scene.back);
    }
    QLinearGradient side(box.topLeft(), box.topRight());
    side.setColorAt(0.0, QColor(110, 10, 24));
    side.setColorAt(1.0, QColor(70, 4, 14));
    painter.setPen(QPen(QColor(40, 0, 6), 1));
    painter.setBrush(side);
    painter.drawRect(QRectF(box.right(), box.top() + 4, 8, box.height() - 4));
    // The front shows the card back without its top 12%, as if that part were taken up by the
    // opening. The target starts 10 pixels below the box's top, where the flap begins.
    painter.drawImage(
        box.adjusted(0, 10, 0, 0), scene.back,
        QRectF(0, scene.back.height() * 0.12, scene.back.width(), scene.back.height() * 0.88));
    painter.setPen(QPen(QColor(40, 0, 6), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0, 10, 0, 0));
    QPainterPath flap;
    // The path is left open so that no outline is drawn along the bottom, where the front's own
    // top edge already runs; filling closes it anyway.
    flap.moveTo(box.left(), box.top() + 10);
    flap.lineTo(box.left() + 6, box.top() - 6);
    flap.lineTo(box.right() - 6, box.top() - 6);
    flap.lineTo(box.right(), box.top() + 10);
    painter.setBrush(QColor(150, 24, 40));
    painter.drawPath(flap);
}

void drawFan(QPainter& painter, const Scene& scene) {
    const QPointF pivot(394, 345);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawEllipse(QPointF(398, 326), 92, 20);
    const std::array<int, 7> suits = {1, 4, 2, 3, 4, 1, 3};
    constexpr double kSpread = 26.0;
    for (std::size_t k = 0; k < suits.size(); ++k) {
        // Spreads the cards evenly from -26 to 26 degrees, 8.67 apart, with card 3 upright. The
        // divisor 6.0 is the number of gaps between seven cards and has to follow the size of
        // suits: with an eighth card left at 6.0, the last would lean 34.67 degrees. The first
        // card's outer corner lands at about x 300, the left edge of its hotspot, so a wider
        // spread would be cut off in the highlight.
        const double angle = -kSpread + 2.0 * kSpread * static_cast<double>(k) / 6.0;
        painter.save();
        painter.translate(pivot);
        painter.rotate(angle);
        drawCard(painter, scene.deck.face(13, suits[k]), QRectF(-36, -140, 72, 104));
        painter.restore();
    }
}

// ---- putting it together --------------------------------------------------------------

struct MenuObject {
    // Need not be unique: the card box and the fan both carry Start and are lit together.
    MenuCommand command;
    // One signature for all objects lets them share a table, so a function takes the Scene even
    // when it has no use for it.
    void (*draw)(QPainter&, const Scene&);
};

// Back to front.
constexpr std::array<MenuObject, 9> kObjects = {{
    {MenuCommand::Preferences, drawBrushJar},
    {MenuCommand::RulesOptions, drawRulesFrame},
    {MenuCommand::Help, drawLamp},
    {MenuCommand::CardOptions, drawOptionsSign},
    {MenuCommand::Quit, drawExitSign},
    {MenuCommand::Start, drawCardBox},
    {MenuCommand::Start, drawFan},
    {MenuCommand::Statistics, drawScorePad},
    {MenuCommand::LearnToPlay, drawPrimer},
}};

// Device pixels per pixel of the plain painting: the layers are drawn `sample` times
// as large as the plain painting and scaled down to `density` times.
struct Resolution {
    // Size of the finished pictures relative to the plain painting. At 2 the painting comes out
    // 1288 x 904, from layers of 2576 x 1808.
    int density = 1;
    int sample() const { return kSupersample * density; }
    // Grows with the density so that the halo keeps the same width in the painting: 10 layer
    // pixels at density 1 and 20 at density 2 are both 5 painting pixels.
    int haloRadius() const { return kHaloRadius * density; }
};

QImage newLayer(Resolution resolution) {
    return blankCanvas(kMenuPaintingWidth * resolution.sample(),
                       kMenuPaintingHeight * resolution.sample());
}

// Lets `draw` use painting coordinates on a layer of sample() times the size. The painter ends
// with this function, which matters because an image can have only one active painter at a time.
void withScaledPainter(QImage& layer, Resolution resolution,
                       const std::function<void(QPainter&)>& draw) {
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(resolution.sample(), resolution.sample());
    draw(painter);
}

// In pixels of the plain painting.
QRect hotspotArea(MenuCommand command) {
    // Starts empty and grows to the bounding box of all the command's hotspots. Start owns two,
    // which join to x 300, y 97, 187 x 246.
    QRect area;
    for (const MenuHotspot& hotspot : menuHotspots()) {
        if (hotspot.command == command) area = area.united(toQRect(hotspot.onPainting));
    }
    // Three halo radii, converted to painting pixels: 3 * 10 / 2 = 15 on every side, so that the
    // blur has room to fade out. The result may pass the painting's edge; for Help it begins at y
    // -4.
    const int reach = 3 * kHaloRadius / kSupersample;
    return area.adjusted(-reach, -reach, reach, reach);
}

// Multiplies corner and size separately, because QRect's right() and bottom() are one less than x
// + width and y + height, and scaling those would give a wrong size.
QRect timesDensity(const QRect& rect, int density) {
    return {rect.topLeft() * density, rect.size() * density};
}

// Raises every channel by an eighth plus a little that depends on coverage, and caps it at alpha,
// the highest value a premultiplied channel may have. With alpha 240, 160 becomes 180 + 10 = 190,
// and 230 would become 268 but stops at 240. A clear pixel has alpha 0 and stays clear, so the
// shape does not grow. The work is done on a copy, since the same layer is used again for other
// rooms.
QImage brighter(const QImage& layer) {
    QImage lit = layer;
    for (int y = 0; y < lit.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(lit.scanLine(y));
        for (int x = 0; x < lit.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            const auto lift = [a](int c) { return std::min(a, c * 9 / 8 + a / 24); };
            line[x] = qRgba(lift(qRed(p)), lift(qGreen(p)), lift(qBlue(p)), a);
        }
    }
    return lit;
}

// The whole painting, with the objects of `litCommand` lit up when it is set.
QImage paintRoom(const std::vector<QImage>& layers, const std::optional<MenuCommand>& litCommand,
                 Resolution resolution) {
    QImage room = newLayer(resolution);
    // These five share one painter and leave their pen and brush behind, so each must set its own
    // before drawing. They run from back to front.
    withScaledPainter(room, resolution, [](QPainter& painter) {
        drawWall(painter);
        drawTitle(painter);
        drawTable(painter);
        drawShelf(painter);
        drawChips(painter);
    });
    // Without scaling, because the layers already have the room's size.
    QPainter painter(&room);
    for (std::size_t k = 0; k < kObjects.size(); ++k) {
        const bool lit = litCommand && kObjects[k].command == *litCommand;
        if (lit) {
            // The area goes from painting to layer pixels, the unit of the layer and of the
            // radius. The halo is drawn at the origin, so it has to come back in the layer's own
            // coordinates. It goes under its object but over the objects stacked before it.
            const QRect area = timesDensity(hotspotArea(*litCommand), resolution.sample());
            painter.drawImage(0, 0, haloOf(layers[k], area, resolution.haloRadius(), kHaloColour));
            painter.drawImage(0, 0, brighter(layers[k]));
        } else {
            painter.drawImage(0, 0, layers[k]);
        }
    }
    // Must end before withScaledPainter opens another painter on the same image.
    painter.end();
    // Light and shade come last so that they also cover the lit objects. A highlight then has the
    // same tones as the plain painting around it.
    withScaledPainter(room, resolution, [](QPainter& p) {
        drawLampLight(p);
        drawVignette(p);
    });
    // Averages the kSupersample times larger room down to the final size, which smooths the edges.
    return room
        .scaled(kMenuPaintingWidth * resolution.density, kMenuPaintingHeight * resolution.density,
                Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage highlightSheet(const std::vector<QImage>& layers, Resolution resolution) {
    const int density = resolution.density;
    QImage sheet(highlightSheetWidth() * density, highlightSheetHeight() * density,
                 QImage::Format_RGB32);
    // Fills the parts of the sheet that no highlight cell covers. At density 1 the sheet is 650 x
    // 318.
    sheet.fill(kMenuBackground);
    QPainter painter(&sheet);
    std::optional<MenuCommand> previous;
    QImage lit;
    for (const MenuHotspot& hotspot : menuHotspots()) {
        // Painting a room is the costly step, so it is repeated only when the command changes. The
        // two Start hotspots are neighbours in the table and share one room, which makes eight
        // rooms for nine cells. Were they apart, the sheet would be the same but take one room
        // more.
        if (previous != hotspot.command) lit = paintRoom(layers, hotspot.command, resolution);
        previous = hotspot.command;
        const QRect cell = toQRect(hotspot.highlight);
        // Position from the painting but size from the cell, so the copy is always one to one and
        // never stretched, even if the two rectangles should differ in size.
        const QRect source(hotspot.onPainting.x, hotspot.onPainting.y, cell.width(), cell.height());
        painter.drawImage(timesDensity(cell, density).topLeft(), lit,
                          timesDensity(source, density));
    }
    return sheet;
}

}  // namespace

// The layers do not depend on which command is lit, so they are drawn once and serve the plain
// painting and all the lit rooms. `density` is a whole factor of at least 1, as it multiplies
// every picture size.
MenuPictures drawMenuPictures(const CardDeck& deck, const QImage& cardBack, int density) {
    const Scene scene{deck, cardBack};
    const Resolution resolution{density};
    std::vector<QImage> layers;
    for (const MenuObject& object : kObjects) {
        QImage layer = newLayer(resolution);
        withScaledPainter(layer, resolution,
                          [&](QPainter& painter) { object.draw(painter, scene); });
        // Added in the order of kObjects, since paintRoom takes layers[k] to be the picture of
        // kObjects[k].
        layers.push_back(std::move(layer));
    }
    return {paintRoom(layers, std::nullopt, resolution), highlightSheet(layers, resolution)};
}

}  // namespace ridavez
