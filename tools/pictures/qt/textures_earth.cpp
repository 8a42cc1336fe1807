// Textures of paper, stone, water, weather and growing things.

#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "tools/pictures/qt/texture_painting.h"
#include "tools/pictures/qt/texture_recipes.h"

namespace ridavez {

namespace {

// Paints the ground-like textures and offers them through earthTextures, which pairs each painting
// function with a number. A typical painter draws its noise fields from the Random it is given,
// makes a blank tile, colours it through shadeTile and then lays strokes, dots or shapes over it
// with drawWrapped. Shading comes first because later paint lies on top. Random is one shared
// stream, so the order of draws is part of the picture: an added or moved draw alters the values
// that later steps receive.
constexpr double kTau = 2.0 * std::numbers::pi;

// Short strokes scattered over the tile: fibres, blades, straws.
void scatterStrokes(QImage& tile, Random& random, int count, double minLength, double maxLength,
                    double angle, double angleSpread, double width,
                    const std::function<QColor(Random&)>& colour) {
    // A stroke's place, length, angle, bend and colour are settled before drawWrapped is called,
    // so the callback paints the same stroke however often it runs.
    for (int k = 0; k < count; ++k) {
        const QPointF start(between(random, 0, kTextureWidth), between(random, 0, kTextureHeight));
        const double length = between(random, minLength, maxLength);
        const double a = angle + between(random, -angleSpread, angleSpread);
        const double bend = between(random, -0.25, 0.25) * length;
        const QPointF end = start + QPointF(std::cos(a), std::sin(a)) * length;
        // (-sin a, cos a) is the stroke's direction turned by a quarter, so the control point
        // leaves the chord sideways. A quadratic curve goes only halfway to its control point:
        // length 8 allows a bend of 2, which bulges by 1.
        const QPointF middle = (start + end) / 2 + QPointF(-std::sin(a), std::cos(a)) * bend;
        const QColor c = colour(random);
        drawWrapped(tile, [&](QPainter& painter) {
            QPainterPath path(start);
            path.quadTo(middle, end);
            painter.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        });
    }
}

void scatterDots(QImage& tile, Random& random, int count, double minRadius, double maxRadius,
                 const std::function<QColor(Random&)>& colour) {
    for (int k = 0; k < count; ++k) {
        const QPointF at(between(random, 0, kTextureWidth), between(random, 0, kTextureHeight));
        const double radius = between(random, minRadius, maxRadius);
        const QColor c = colour(random);
        drawWrapped(tile, [&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(c);
            painter.drawEllipse(at, radius, radius);
        });
    }
}

QImage paper(Random& random, int density) {
    const FractalNoise grain(random, 12, 10, 4, 0.6);
    const FractalNoise blotch(random, 6, 5, 2);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        const double g = grain.at(u, v) - 0.5;
        const double b = blotch.at(u, v) - 0.5;
        // Subtracting 0.5 lets the noise darken as well as brighten. With g and b both at 0.4 the
        // factor is 1 + 0.04 + 0.016 = 1.056, so the grain outweighs the blotches.
        return scaleColour(QColor(236, 226, 200), 1.0 + g * 0.10 + b * 0.04);
    });
    // A spread of pi on either side of angle 0 covers the full circle, so the fibres share no
    // direction.
    scatterStrokes(tile, random, 160, 3, 11, 0, std::numbers::pi, 0.6, [](Random& r) {
        return r.next() < 0.5 ? QColor(255, 252, 240, 90) : QColor(170, 150, 110, 45);
    });
    scatterDots(tile, random, 14, 0.3, 0.7, [](Random&) { return QColor(120, 100, 70, 90); });
    return tile;
}

QImage storm(Random& random, int density) {
    // Small, torn clouds: the table scatters copies of this tile, and large ones would
    // show each copy's edges.
    const FractalNoise cloud(random, 12, 10, 4, 0.6);
    const FractalNoise tear(random, 24, 20, 2);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        // The second noise pushes the sample point along u before the cloud is read, which frays
        // the outlines. A tear value of 0.5 moves the reading by 0.01.
        const double c = cloud.at(u + 0.02 * tear.at(v, u), v);
        return rampColour({{0.30, QColor(140, 150, 168)},
                           {0.55, QColor(184, 192, 206)},
                           {0.75, QColor(222, 226, 234)}},
                          c);
    });
    // Angles are in radians and y points down, so 1.95 gives a direction of about (-0.37, 0.93):
    // steep rain, slightly to the left.
    scatterStrokes(tile, random, 70, 6, 14, 1.95, 0.05, 0.7,
                   [](Random& r) { return QColor(240, 244, 250, 40 + r.below(50)); });
    return tile;
}

QImage pond(Random& random, int density) {
    const CellNoise ripples(random, 9, 7);
    const FractalNoise depth(random, 6, 5, 3);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        const CellSample s = ripples.at(u + 0.02 * depth.at(v, u), v);
        // On the border between two cells both distances are equal, the gap is 0 and edge is 1. It
        // falls to 0 once the gap reaches 0.16, leaving bright lines around the cells.
        const double edge = 1.0 - smoothEdge(0.0, 0.16, s.secondNearest - s.nearest);
        const QColor water =
            mixColours(QColor(112, 178, 180), QColor(150, 206, 200), depth.at(u, v));
        return mixColours(water, QColor(232, 250, 240), edge * 0.75);
    });
    return tile;
}

QImage grass(Random& random, int density) {
    const FractalNoise patch(random, 6, 5, 3);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(118, 168, 70), QColor(160, 200, 96), patch.at(u, v));
    });
    scatterStrokes(tile, random, 520, 5, 13, -std::numbers::pi / 2, 0.45, 1.1, [](Random& r) {
        // One draw is kept and compared twice; drawing again for the second test would change the
        // shares of 35, 45 and 20 percent. A value of 0.5 fails the first test, passes the second
        // and gives the middle green.
        const double t = r.next();
        return t < 0.35  ? QColor(80, 128, 44, 200)
               : t < 0.8 ? QColor(150, 198, 86, 210)
                         : QColor(198, 226, 130, 200);
    });
    return tile;
}

QImage blizzard(Random& random, int density) {
    const FractalNoise gust(random, 6, 5, 4);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(176, 190, 208), QColor(222, 230, 240), gust.at(u, v));
    });
    scatterStrokes(tile, random, 60, 10, 24, 0.35, 0.08, 1.0,
                   [](Random& r) { return QColor(255, 255, 255, 70 + r.below(60)); });
    scatterDots(tile, random, 180, 0.4, 1.4,
                [](Random& r) { return QColor(255, 255, 255, 150 + r.below(105)); });
    return tile;
}

QImage pebbles(Random& random, int density) {
    const CellNoise stones(random, 8, 7);
    const FractalNoise speckle(random, 24, 20, 2);
    std::vector<QColor> shades;
    // One shade for each cell of the 8 by 7 stone grid. The shading below indexes this list by
    // cellId without a check, so this count and the grid given to CellNoise have to change
    // together.
    for (int k = 0; k < 8 * 7; ++k) {
        const QColor palette[] = {QColor(176, 168, 156), QColor(206, 196, 178),
                                  QColor(150, 140, 130), QColor(214, 206, 196),
                                  QColor(188, 164, 140), QColor(160, 160, 166)};
        shades.push_back(palette[random.below(6)]);
    }
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        const CellSample s = stones.at(u, v);
        const QColor sand = scaleColour(QColor(214, 198, 168), 0.92 + 0.16 * speckle.at(u, v));
        const double gap = s.secondNearest - s.nearest;
        // The sand is darkest on the border itself, factor 0.80, and reaches 0.80 + 0.20 = 1.0
        // where the stone begins.
        if (gap < 0.10) return scaleColour(sand, 0.80 + gap * 2.0);
        // Relief is strongest at the stone's edge and gone from a gap of 0.3 inwards, so stones
        // have round sides and flat tops. At a gap of 0.1, dx and dy of -0.2 give 1 + 0.35 * 0.4 =
        // 1.14, and +0.2 gives 0.86.
        const double light = 1.0 + 0.35 * (-s.dx - s.dy) * (1.0 - smoothEdge(0.1, 0.3, gap));
        return scaleColour(shades[static_cast<std::size_t>(s.cellId)],
                           light * (0.94 + 0.12 * speckle.at(u, v)));
    });
    return tile;
}

QImage marble(Random& random, int density) {
    const FractalNoise warp(random, 3, 5, 3, 0.45);
    const FractalNoise detail(random, 12, 10, 2);
    const FractalNoise cloud(random, 6, 5, 3);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        const double bend = 5.0 * warp.at(u, v) + 0.6 * detail.at(u, v);
        // 1 - |sin| peaks where the sine crosses zero, and the power narrows the peak to a line:
        // at |sin| = 0.1 the 14th power leaves about 0.23, the 40th below about 0.015. The
        // whole-number factors of u and v bring the stripes back into step when either grows by 1.
        const double vein = std::pow(1.0 - std::abs(std::sin(kTau * (u + 2 * v) + bend)), 14.0);
        const double thread =
            std::pow(1.0 - std::abs(std::sin(kTau * (2 * u - v) + 1.3 * bend)), 40.0);
        const QColor base =
            mixColours(QColor(228, 228, 224), QColor(248, 246, 242), cloud.at(u, v));
        return mixColours(base, QColor(110, 116, 128), vein * 0.65 + thread * 0.3);
    });
    return tile;
}

QImage mud(Random& random, int density) {
    const FractalNoise wet(random, 12, 10, 4, 0.6);
    const FractalNoise grit(random, 24, 20, 2);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        const double w = 0.7 * smoothEdge(0.42, 0.62, wet.at(u, v));
        const QColor dry = scaleColour(QColor(186, 152, 108), 0.9 + 0.2 * grit.at(u, v));
        // w tops out at 0.7, so the wettest spots take at most 0.7 * 0.8 = 0.56 of the dark colour
        // and keep their grit.
        return mixColours(dry, QColor(132, 100, 66), w * 0.8);
    });
    scatterDots(tile, random, 40, 0.4, 1.2, [](Random& r) {
        return r.next() < 0.5 ? QColor(96, 70, 44, 160) : QColor(220, 196, 160, 160);
    });
    return tile;
}

QImage stream(Random& random, int density) {
    const FractalNoise flow(random, 3, 10, 4, 0.6);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        // The sine makes two full turns over u, so the sway is back at its start at u = 1 and the
        // ripples join across the tile's edge.
        const double f = flow.at(u, v + 0.05 * std::sin(kTau * 2 * u));
        const double glint = std::pow(smoothEdge(0.55, 0.8, f), 2.0);
        return mixColours(mixColours(QColor(120, 176, 212), QColor(168, 210, 232), f),
                          QColor(245, 252, 255), glint);
    });
    scatterStrokes(tile, random, 50, 8, 20, 0.0, 0.06, 0.8,
                   [](Random& r) { return QColor(255, 255, 255, 60 + r.below(70)); });
    return tile;
}

// garden paints its flowers on this tile, so a change here, even in the number of random draws,
// changes that texture too.
QImage jungle(Random& random, int density) {
    QImage tile = newTile(QColor(14, 40, 20), density);
    const QColor greens[] = {QColor(22, 78, 34), QColor(34, 100, 40), QColor(16, 60, 30),
                             QColor(52, 112, 44), QColor(28, 88, 56)};
    for (int k = 0; k < 46; ++k) {
        const QPointF at(between(random, 0, kTextureWidth), between(random, 0, kTextureHeight));
        const double length = between(random, 16, 30);
        const double width = length * between(random, 0.28, 0.42);
        const double angle = between(random, 0, 360);
        const QColor leaf = greens[random.below(5)];
        drawWrapped(tile, [&](QPainter& painter) {
            // Moving first and turning second makes the leaf turn about its own base. In the other
            // order the offset would be rotated as well and the leaf would land elsewhere.
            painter.translate(at);
            painter.rotate(angle);
            QPainterPath shape;
            shape.moveTo(0, 0);
            shape.cubicTo(length * 0.3, -width, length * 0.8, -width * 0.6, length, 0);
            shape.cubicTo(length * 0.8, width * 0.6, length * 0.3, width, 0, 0);
            QLinearGradient shade(0, -width, 0, width);
            shade.setColorAt(0, leaf.lighter(125));
            shade.setColorAt(1, leaf.darker(130));
            painter.setPen(QPen(leaf.darker(200), 0.6));
            painter.setBrush(shade);
            painter.drawPath(shape);
            painter.setPen(QPen(leaf.lighter(150), 0.7));
            painter.drawLine(QPointF(0, 0), QPointF(length * 0.9, 0));
        });
    }
    return tile;
}

QImage lava(Random& random, int density) {
    const CellNoise crust(random, 7, 6);
    const FractalNoise heat(random, 6, 5, 4);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        const double h = heat.at(u, v);
        const CellSample s = crust.at(u + 0.03 * h, v - 0.03 * h);
        const double crack = 1.0 - smoothEdge(0.0, 0.12 + 0.08 * h, s.secondNearest - s.nearest);
        const QColor rock = mixColours(QColor(26, 18, 16), QColor(58, 36, 30), h);
        // crack serves twice, as the place on the colour ramp and as the share of glow over rock.
        // At 0 the rock is untouched, at 1 the pale yellow replaces it, and the dimmer reds
        // between are also mixed with more rock.
        return mixColours(rock,
                          rampColour({{0.0, QColor(150, 20, 0)},
                                      {0.6, QColor(240, 100, 10)},
                                      {1.0, QColor(255, 220, 90)}},
                                     crack),
                          crack);
    });
    return tile;
}

QImage mars(Random& random, int density) {
    const FractalNoise ground(random, 6, 5, 5, 0.6);
    const CellNoise craters(random, 4, 3);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        const double g = ground.at(u, v);
        QColor c = rampColour(
            {{0.3, QColor(74, 28, 16)}, {0.6, QColor(124, 52, 28)}, {0.85, QColor(160, 80, 44)}},
            g);
        const CellSample s = craters.at(u, v);
        if (s.nearest < 0.22) {
            const double rim = smoothEdge(0.14, 0.22, s.nearest);
            // With dx + dy at 0 the brightness climbs from 0.75 on the floor to 1.25 at the rim,
            // then returns to the plain ground beyond 0.22. The dx + dy term lights one side more
            // than the other.
            c = scaleColour(c, 0.75 + 0.5 * rim + 0.5 * (s.dx + s.dy));
        }
        return c;
    });
    return tile;
}

QImage moon(Random& random, int density) {
    const FractalNoise dust(random, 6, 5, 5, 0.55);
    const CellNoise big(random, 3, 3);
    const CellNoise small(random, 8, 7);
    QImage tile = newTile(Qt::white, density);
    const auto crater = [](const CellSample& s, double radius) {
        if (s.nearest > radius) return 1.0;
        const double r = s.nearest / radius;
        const double slope = (s.dx + s.dy) / radius;  // lit from the top left
        // The outer fifth is a rim, the rest a dark floor, and their slope signs differ because a
        // ridge and a hollow catch light on opposite sides. With radius 0.32 and dx + dy = 0.08
        // the slope is 0.25: distance 0.16 gives 0.78 + 0.075 = 0.855, distance 0.288 gives 1.15 -
        // 0.075 = 1.075.
        return r > 0.8 ? 1.15 - 0.3 * slope : 0.78 + 0.3 * slope;
    };
    shadeTile(tile, [&](double u, double v) {
        const double d = dust.at(u, v);
        const QColor base = mixColours(QColor(64, 64, 70), QColor(118, 118, 124), d);
        return scaleColour(base, crater(big.at(u, v), 0.32) * crater(small.at(u, v), 0.25));
    });
    return tile;
}

QImage wheat(Random& random, int density) {
    const FractalNoise field(random, 6, 5, 3);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(196, 156, 82), QColor(226, 192, 116), field.at(u, v));
    });
    for (int k = 0; k < 34; ++k) {
        const QPointF base(between(random, 0, kTextureWidth), between(random, 0, kTextureHeight));
        const double lean = between(random, -0.25, 0.25);
        const double height = between(random, 26, 40);
        const QColor grain = mixColours(QColor(236, 200, 120), QColor(176, 130, 60), random.next());
        drawWrapped(tile, [&](QPainter& painter) {
            painter.translate(base);
            // rotate takes degrees while lean is in radians, and 57 is roughly 180 / pi. The
            // largest lean, 0.25, tips the ear by about 14 degrees.
            painter.rotate(lean * 57.0);
            painter.setPen(QPen(grain.darker(115), 0.9));
            painter.drawLine(QPointF(0, 0), QPointF(0, -height));
            painter.setPen(QPen(grain.darker(140), 0.4));
            painter.setBrush(grain);
            for (int g = 0; g < 6; ++g) {
                // Six pairs step down from the tip over 16 units, so even the shortest stalk, 26,
                // keeps a bare foot. The right-hand grain sits 1.4 lower, which makes the sides
                // alternate.
                const double y = -height + g * 3.2;
                painter.drawEllipse(QPointF(-1.4, y), 1.3, 2.2);
                painter.drawEllipse(QPointF(1.4, y + 1.4), 1.3, 2.2);
            }
            painter.setPen(QPen(grain.lighter(110), 0.4));
            painter.drawLine(QPointF(0, -height), QPointF(-1.5, -height - 8));
            painter.drawLine(QPointF(0, -height), QPointF(1.5, -height - 8));
        });
    }
    return tile;
}

QImage straw(Random& random, int density) {
    QImage tile = newTile(QColor(206, 170, 90), density);
    // Broad straws come first, since they are opaque and would hide the thin dark lines of the
    // next scatter. Both share angle and spread, so the lines run with the straws.
    scatterStrokes(tile, random, 240, 30, 70, 0.12, 0.25, 1.8, [](Random& r) {
        const QColor tones[] = {QColor(240, 210, 126), QColor(222, 184, 96), QColor(188, 146, 64),
                                QColor(250, 228, 160)};
        return tones[r.below(4)];
    });
    scatterStrokes(tile, random, 120, 20, 50, 0.12, 0.25, 0.5,
                   [](Random&) { return QColor(150, 110, 40, 120); });
    return tile;
}

QImage mist(Random& random, int density) {
    const FractalNoise fog(random, 3, 5, 5, 0.55);
    const FractalNoise drift(random, 6, 5, 3);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        const double f = fog.at(u + 0.1 * drift.at(u, v), v);
        return mixColours(QColor(190, 198, 206), QColor(238, 240, 244), f);
    });
    return tile;
}

QImage dust(Random& random, int density) {
    const FractalNoise floor(random, 6, 5, 4);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(42, 38, 34), QColor(66, 58, 50), floor.at(u, v));
    });
    scatterDots(tile, random, 160, 0.3, 0.9,
                [](Random& r) { return QColor(200, 186, 160, 40 + r.below(120)); });
    scatterStrokes(tile, random, 25, 3, 9, 0, std::numbers::pi, 0.5,
                   [](Random&) { return QColor(190, 176, 150, 90); });
    return tile;
}

QImage sea(Random& random, int density) {
    const FractalNoise swell(random, 6, 5, 4);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(8, 34, 70), QColor(20, 70, 112), swell.at(u, v));
    });
    constexpr int kRows = 5;
    constexpr int kWavesPerRow = 4;
    for (int row = 0; row < kRows; ++row) {
        for (int k = 0; k < kWavesPerRow; ++k) {
            // Odd rows are shifted by half the wave spacing, like bricks. In row 1 the first wave
            // is centred near x = 15, y = 30, give or take the jitter.
            const double x = k * 30.0 + (row % 2) * 15.0 + between(random, -2, 2);
            const double y = row * 20.0 + 10.0 + between(random, -1.5, 1.5);
            drawWrapped(tile, [&](QPainter& painter) {
                // The crest rises to a lip at x + 10, curls back under it to x + 4 and runs out to
                // x + 15. It is 30 wide, equal to the wave spacing, so neighbours meet except for
                // the jitter.
                QPainterPath crest(QPointF(x - 15, y));
                crest.cubicTo(QPointF(x - 8, y - 9), QPointF(x + 6, y - 9), QPointF(x + 10, y - 3));
                crest.cubicTo(QPointF(x + 6, y - 5), QPointF(x + 2, y - 3), QPointF(x + 4, y));
                crest.lineTo(QPointF(x + 15, y));
                painter.setPen(QPen(QColor(120, 180, 220, 200), 1.4));
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(crest);
                painter.setPen(QPen(QColor(235, 248, 255, 180), 0.8));
                // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock, so
                // this sweeps from 40 to 140 degrees over the top of the box.
                painter.drawArc(QRectF(x - 8, y - 8, 16, 12), 40 * 16, 100 * 16);
            });
        }
    }
    return tile;
}

QImage garden(Random& random, int density) {
    QImage tile = jungle(random, density);
    const QColor petals[] = {QColor(230, 60, 90), QColor(250, 200, 60), QColor(190, 110, 230),
                             QColor(250, 250, 250), QColor(250, 130, 40)};
    for (int k = 0; k < 16; ++k) {
        const QPointF at(between(random, 0, kTextureWidth), between(random, 0, kTextureHeight));
        const double size = between(random, 3.0, 5.0);
        const QColor petal = petals[random.below(5)];
        // Five petals repeat every 72 degrees, so a larger turn would add nothing new.
        const double turn = between(random, 0, 72);
        drawWrapped(tile, [&](QPainter& painter) {
            painter.translate(at);
            painter.rotate(turn);
            painter.setPen(QPen(petal.darker(140), 0.4));
            painter.setBrush(petal);
            for (int p = 0; p < 5; ++p) {
                painter.drawEllipse(QPointF(0, -size * 0.8), size * 0.5, size * 0.8);
                painter.rotate(72);
            }
            painter.setBrush(QColor(250, 220, 80));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPointF(0, 0), size * 0.35, size * 0.35);
        });
    }
    return tile;
}

}  // namespace

// The painters are local to their file and are reached through this list. Its numbers share one
// range with skyTextures without a clash, so a new entry needs a number that is free in both.
std::vector<TextureRecipe> earthTextures() {
    return {{1, paper},   {2, storm},   {4, pond},  {5, grass},   {6, blizzard},
            {7, pebbles}, {13, marble}, {14, mud},  {15, stream}, {19, jungle},
            {20, lava},   {21, mars},   {23, moon}, {40, wheat},  {43, straw},
            {46, mist},   {47, dust},   {48, sea},  {60, garden}};
}

}  // namespace ridavez
