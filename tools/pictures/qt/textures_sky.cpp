// Textures of skies by night and day, light, and fancies.

#include <QFont>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

#include "tools/pictures/qt/texture_painting.h"
#include "tools/pictures/qt/texture_recipes.h"

namespace ridavez {

namespace {

// Paints skies, lights and fancies, and offers them through skyTextures as numbered painting
// functions. Most painters shade a noisy ground first and then draw figures over it, while matrix
// starts from a plain tile. Stars, bats, lightning and peacock eyes have helpers of their own,
// which the painters call. Random values are taken outside the drawWrapped callbacks, so a figure
// stays the same each time its callback runs, and the order of those draws decides what later
// figures receive.
constexpr double kTau = 2.0 * std::numbers::pi;

QPointF anywhere(Random& random) {
    // A braced list is evaluated from left to right, so x takes the first draw and y the second.
    return {between(random, 0, kTextureWidth), between(random, 0, kTextureHeight)};
}

void drawStars(QImage& tile, Random& random, int count, double brightest) {
    for (int k = 0; k < count; ++k) {
        const QPointF at = anywhere(random);
        // Cubing makes faint stars common and bright ones rare: a draw of 0.5 gives a glow of
        // 0.125. With brightest at 1 a draw must exceed about 0.84 to pass 0.6 and earn the cross.
        // Above 1, brightest could push the alpha below past 1.
        const double glow = std::pow(random.next(), 3.0) * brightest;
        const QColor tint = random.next() < 0.7 ? QColor(255, 255, 255) : QColor(255, 230, 170);
        drawWrapped(tile, [&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withAlpha(tint, 0.35 + 0.65 * glow));
            painter.drawEllipse(at, 0.45 + glow * 0.9, 0.45 + glow * 0.9);
            if (glow > 0.6) {
                painter.setPen(QPen(withAlpha(tint, 0.5), 0.5));
                painter.drawLine(at - QPointF(3, 0), at + QPointF(3, 0));
                painter.drawLine(at - QPointF(0, 3), at + QPointF(0, 3));
            }
        });
    }
}

QImage night(Random& random, int density) {
    const FractalNoise haze(random, 6, 5, 4);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(8, 12, 40), QColor(24, 30, 72), haze.at(u, v));
    });
    drawStars(tile, random, 70, 1.0);
    return tile;
}

// Builds the outline around the origin with the head towards negative y, so a caller can translate
// and rotate it into place. Lengths are fractions of half the span: a span of 32 puts the wing
// tips at x = 16 and -16.
QPainterPath batShape(double span) {
    const double s = span / 2;
    // One wing from the shoulder out to the tip and back along the scalloped edge
    // between the finger tips; the other wing is its mirror image.
    const std::array<QPointF, 4> fingers = {
        {{s * 0.74, s * 0.10}, {s * 0.48, s * 0.08}, {s * 0.24, s * 0.22}, {0, s * 0.30}}};
    const auto wing = [&](double side) {
        QPainterPath path(QPointF(0, -s * 0.16));
        path.cubicTo(QPointF(side * s * 0.3, -s * 0.42), QPointF(side * s * 0.7, -s * 0.72),
                     QPointF(side * s, -s * 0.52));
        QPointF from(side * s, -s * 0.52);
        for (const QPointF& finger : fingers) {
            const QPointF to(side * finger.x(), finger.y());
            // The control point is the middle of the two finger tips raised by 0.16 s, so each
            // scallop arches up into the wing. The first runs from (s, -0.52 s) to (0.74 s, 0.10
            // s) with its control at (0.87 s, -0.37 s).
            path.quadTo((from + to) / 2 - QPointF(0, s * 0.16), to);
            from = to;
        }
        // The last finger lies at x = 0, so closing runs down the middle of the body, where the
        // mirrored wing has the same edge.
        path.closeSubpath();
        return path;
    };
    // Uniting the parts gives one outline; as separate shapes the pen would also trace the seams
    // between wings, body and ears.
    QPainterPath bat = wing(1.0).united(wing(-1.0));
    QPainterPath body;
    body.addEllipse(QPointF(0, -s * 0.02), s * 0.11, s * 0.24);
    body.addEllipse(QPointF(0, -s * 0.26), s * 0.09, s * 0.09);
    QPainterPath ears;
    // The ears' base line at -0.3 s lies inside the head, which spans -0.35 s to -0.17 s, so the
    // union joins them without a gap.
    ears.moveTo(-s * 0.08, -s * 0.3);
    ears.lineTo(-s * 0.07, -s * 0.44);
    ears.lineTo(0, -s * 0.33);
    ears.lineTo(s * 0.07, -s * 0.44);
    ears.lineTo(s * 0.08, -s * 0.3);
    ears.closeSubpath();
    return bat.united(body).united(ears);
}

QImage bat(Random& random, int density) {
    const FractalNoise dusk(random, 6, 5, 4);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(34, 16, 52), QColor(70, 34, 86), dusk.at(u, v));
    });
    // At 0.5 the glow cannot pass the 0.6 that drawStars asks for, so these stars stay plain dots
    // behind the bats.
    drawStars(tile, random, 20, 0.5);
    const QPointF places[] = {{28, 24}, {88, 40}, {50, 76}, {110, 88}};
    for (const QPointF& at : places) {
        const double span = between(random, 28, 36);
        const double tilt = between(random, -20, 20);
        const QPainterPath shape = batShape(span);
        drawWrapped(tile, [&](QPainter& painter) {
            painter.translate(at);
            painter.rotate(tilt);
            painter.setPen(QPen(QColor(130, 90, 150, 110), 0.6));
            painter.setBrush(QColor(12, 6, 16));
            painter.drawPath(shape);
        });
    }
    return tile;
}

QImage space(Random& random, int density) {
    const FractalNoise nebula(random, 6, 5, 5, 0.6);
    const FractalNoise hue(random, 3, 5, 2);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        // Nebula values up to 0.45 give 0 and leave plain dark space between the clouds. Even at
        // full strength a cloud contributes only 0.55 of its colour.
        const double n = smoothEdge(0.45, 0.8, nebula.at(u, v));
        const QColor cloud = mixColours(QColor(90, 30, 120), QColor(20, 90, 120), hue.at(u, v));
        return mixColours(QColor(4, 4, 12), cloud, n * 0.55);
    });
    drawStars(tile, random, 110, 1.0);
    return tile;
}

QImage sky(Random& random, int density) {
    const FractalNoise cloud(random, 3, 5, 5, 0.55);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        const QColor blue =
            mixColours(QColor(112, 168, 228), QColor(160, 200, 240), cloud.at(v, u));
        const double c = smoothEdge(0.5, 0.72, cloud.at(u, v));
        // One noise field is read three times: with swapped coordinates for the blue, directly for
        // the cover, and slightly displaced here. The displacement makes the cloud's tone differ
        // from its thickness, which suggests relief.
        const QColor white =
            mixColours(QColor(214, 222, 236), QColor(255, 255, 255), cloud.at(u + 0.02, v - 0.03));
        return mixColours(blue, white, c);
    });
    return tile;
}

// Bends a line by moving its middle and repeating on both halves, which yields 2 to the power
// depth segments: 32 for depth 5. Only end points are appended, so path must already stand at
// from. depth must not start below 0, as only 0 ends the recursion.
void lightningBolt(QPainterPath& path, Random& random, QPointF from, QPointF to, int depth) {
    if (depth == 0) {
        path.lineTo(to);
        return;
    }
    const QPointF middle = (from + to) / 2;
    // across is the segment turned by a quarter and just as long, so the kink scales with the
    // segment and finer levels get finer kinks. From (0, 0) to (0, 60) it is (-60, 0), and the
    // middle moves by at most 13.2.
    const QPointF across(-(to - from).y(), (to - from).x());
    const QPointF bent = middle + across * between(random, -0.22, 0.22);
    // The first half has to be finished before the second, because each call carries on from the
    // path's current end.
    lightningBolt(path, random, from, bent, depth - 1);
    lightningBolt(path, random, bent, to, depth - 1);
}

QImage electric(Random& random, int density) {
    const FractalNoise glow(random, 6, 5, 3);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(6, 8, 28), QColor(20, 24, 62), glow.at(u, v));
    });
    for (int k = 0; k < 4; ++k) {
        const QPointF from = anywhere(random);
        const QPointF to = from + QPointF(between(random, -50, 50), between(random, 40, 70));
        QPainterPath bolt(from);
        lightningBolt(bolt, random, from, to, 5);
        // Taking the start from the finished bolt puts the fork exactly on its jagged line.
        const QPointF forkStart = bolt.pointAtPercent(0.45);
        QPainterPath fork(forkStart);
        lightningBolt(fork, random, forkStart,
                      forkStart + QPointF(between(random, -25, 25), between(random, 15, 30)), 4);
        drawWrapped(tile, [&](QPainter& painter) {
            painter.setBrush(Qt::NoBrush);
            for (const QPainterPath* path : {&bolt, &fork}) {
                // Three passes go from wide and faint to narrow and bright. In the reverse order
                // the blue glow would tint the white core.
                painter.setPen(QPen(QColor(60, 140, 255, 60), 5, Qt::SolidLine, Qt::RoundCap));
                painter.drawPath(*path);
                painter.setPen(QPen(QColor(130, 200, 255, 150), 2.2));
                painter.drawPath(*path);
                painter.setPen(QPen(QColor(235, 248, 255), 0.8));
                painter.drawPath(*path);
            }
        });
    }
    return tile;
}

QImage hope(Random& random, int density) {
    const FractalNoise depth(random, 6, 5, 3);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(10, 36, 52), QColor(26, 62, 78), depth.at(u, v));
    });
    for (int k = 0; k < 22; ++k) {
        const QPointF at = anywhere(random);
        const double radius = between(random, 2.5, 8.0);
        const QColor warm = mixColours(QColor(255, 190, 80), QColor(255, 240, 170), random.next());
        const double strength = between(random, 0.15, 0.45);
        drawWrapped(tile, [&](QPainter& painter) {
            QRadialGradient light(at, radius);
            light.setColorAt(0.0, withAlpha(warm, strength));
            // Strength drops only to 0.7 of its centre value by 0.8 of the radius, then to 0 at
            // the edge, so the light is a disc with a soft border rather than a point.
            light.setColorAt(0.8, withAlpha(warm, strength * 0.7));
            light.setColorAt(1.0, withAlpha(warm, 0.0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(light);
            painter.drawEllipse(at, radius, radius);
        });
    }
    drawStars(tile, random, 12, 0.9);
    return tile;
}

QImage psycho(Random& random, int density) {
    const FractalNoise swirl(random, 3, 5, 3);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const double w = swirl.at(u, v);
        const double bands = std::sin(kTau * (2 * u + 3 * v) + 9.0 * w);
        // Adding 10 keeps the dividend positive, since fmod keeps its sign and a hue must lie
        // between 0 and 1. With u = 0.5, v = 0.25 and w = 0.5 the sum is 12.25 and the hue 0.25.
        // The factors 1 and 2 are whole, so the hue matches when u or v grows by 1.
        const double hue = std::fmod(u + 2 * v + 2.5 * w + 10.0, 1.0);
        return QColor::fromHsvF(static_cast<float>(hue), 0.85f,
                                static_cast<float>(0.42 + 0.18 * bands));
    });
    return tile;
}

QImage snow(Random& random, int density) {
    const FractalNoise drift(random, 6, 5, 4);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(222, 230, 242), QColor(246, 249, 253), drift.at(u, v));
    });
    for (int k = 0; k < 16; ++k) {
        const QPointF at = anywhere(random);
        const double radius = between(random, 3, 7);
        // Six equal arms repeat every 60 degrees, so this range covers each distinct position of
        // the flake.
        const double turn = between(random, 0, 60);
        const QColor ice = mixColours(QColor(150, 184, 222), QColor(200, 220, 240), random.next());
        drawWrapped(tile, [&](QPainter& painter) {
            painter.translate(at);
            painter.rotate(turn);
            painter.setPen(QPen(ice, 0.9, Qt::SolidLine, Qt::RoundCap));
            for (int arm = 0; arm < 6; ++arm) {
                painter.drawLine(QPointF(0, 0), QPointF(0, -radius));
                painter.drawLine(QPointF(0, -radius * 0.6),
                                 QPointF(-radius * 0.25, -radius * 0.85));
                painter.drawLine(QPointF(0, -radius * 0.6), QPointF(radius * 0.25, -radius * 0.85));
                painter.rotate(60);
            }
        });
    }
    return tile;
}

QImage ghost(Random& random, int density) {
    const FractalNoise haze(random, 6, 5, 4);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(206, 204, 222), QColor(232, 230, 242), haze.at(u, v));
    });
    const QPointF places[] = {{28, 30}, {88, 24}, {58, 78}};
    for (const QPointF& at : places) {
        const double size = between(random, 20, 26);
        const double tilt = between(random, -12, 12);
        drawWrapped(tile, [&](QPainter& painter) {
            painter.translate(at);
            painter.rotate(tilt);
            const double w = size * 0.38;
            QPainterPath body;
            body.moveTo(-w, size * 0.45);
            body.lineTo(-w, 0);
            // The curve reaches three quarters of the way to its control points, so the head tops
            // out at -0.45 size, as far above the origin as the hem lies below it.
            body.cubicTo(-w, -size * 0.6, w, -size * 0.6, w, 0);
            body.lineTo(w, size * 0.45);
            // The hem runs from right to left in three arcs, each 2w / 3 wide. Their control
            // points at 0.32, 0.55 and 0.32 of size lie above, below and above the hem line at
            // 0.45, which makes it wave.
            for (int wave = 0; wave < 3; ++wave) {
                const double x = w - (wave + 1) * (2 * w / 3);
                body.quadTo(x + w / 3, size * (wave % 2 ? 0.55 : 0.32), x, size * 0.45);
            }
            body.closeSubpath();
            painter.setPen(QPen(QColor(170, 168, 200, 120), 0.8));
            painter.setBrush(QColor(252, 252, 255, 200));
            painter.drawPath(body);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(70, 66, 100, 170));
            painter.drawEllipse(QPointF(-w * 0.35, -size * 0.08), w * 0.16, w * 0.24);
            painter.drawEllipse(QPointF(w * 0.35, -size * 0.08), w * 0.16, w * 0.24);
            painter.drawEllipse(QPointF(0, size * 0.12), w * 0.14, w * 0.18);
        });
    }
    return tile;
}

void peacockEye(QPainter& painter, double size) {
    painter.setPen(Qt::NoPen);
    const struct {
        double scale;
        QColor colour;
    } rings[] = {{1.0, QColor(120, 170, 70)},
                 {0.78, QColor(176, 130, 60)},
                 {0.62, QColor(30, 140, 140)},
                 {0.42, QColor(20, 60, 140)},
                 {0.22, QColor(10, 20, 60)}};
    // The rings go from largest to smallest, as each covers the middle of the one before. Their
    // centres move up as they shrink: at size 20 the outer one sits at y = 2, the innermost at
    // 0.44.
    for (const auto& ring : rings) {
        painter.setBrush(ring.colour);
        painter.drawEllipse(QPointF(0, ring.scale * size * 0.1), size * 0.5 * ring.scale,
                            size * 0.62 * ring.scale);
    }
    painter.setPen(QPen(QColor(120, 150, 80, 150), 0.6));
    for (int barb = -7; barb <= 7; ++barb) {
        const double a = barb * 0.22;
        const QPointF start(std::sin(a) * size * 0.52, std::cos(a) * size * 0.64 + size * 0.1);
        painter.drawLine(start, start * 1.25);
        // This start is the first one mirrored through (0, 0.1 size), the centre of the outer
        // ring. The loop thus covers the lower half with one line and the upper half with the
        // other.
        painter.drawLine(QPointF(-start.x(), -start.y() + size * 0.2),
                         QPointF(-start.x() * 1.2, -start.y() * 1.2 + size * 0.2));
    }
}

QImage eye(Random& random, int density) {
    const FractalNoise silk(random, 6, 5, 3);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(226, 222, 196), QColor(242, 238, 218), silk.at(u, v));
    });
    // The second row is shifted by half the spacing of 60. The eye at x = 0 straddles the tile's
    // edge and relies on drawWrapped for its other half.
    const QPointF places[] = {{30, 25}, {90, 25}, {0, 75}, {60, 75}};
    for (const QPointF& at : places) {
        const double size = between(random, 20, 23);
        drawWrapped(tile, [&](QPainter& painter) {
            painter.translate(at);
            peacockEye(painter, size);
        });
    }
    return tile;
}

QImage oz(Random& random, int density) {
    const FractalNoise depth(random, 6, 5, 3);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(0, 44, 24), QColor(0, 76, 42), depth.at(u, v));
    });
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QPointF at(column * 30.0 + (row % 2) * 15.0, row * 25.0 + 12.5);
            const double w = 9.0;
            const double h = 11.0;
            const QColor emerald =
                mixColours(QColor(20, 150, 80), QColor(60, 200, 120), random.next());
            drawWrapped(tile, [&](QPainter& painter) {
                painter.translate(at);
                const QPointF top(0, -h), right(w, 0), bottom(0, h), left(-w, 0);
                // The four facets share this point. Raised above the middle, it makes the upper
                // triangles smaller than the lower ones, and the factors from 1.35 down to 0.7
                // make the stone look cut.
                const QPointF inner(0, -h * 0.2);
                const std::pair<QPolygonF, double> facets[] = {
                    {QPolygonF({top, right, inner}), 1.35},
                    {QPolygonF({top, inner, left}), 1.1},
                    {QPolygonF({left, inner, bottom}), 0.7},
                    {QPolygonF({inner, right, bottom}), 0.85}};
                painter.setPen(QPen(QColor(170, 255, 200, 120), 0.5));
                for (const auto& [facet, light] : facets) {
                    painter.setBrush(scaleColour(emerald, light));
                    painter.drawPolygon(facet);
                }
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(255, 255, 255, 190));
                painter.drawEllipse(QPointF(-w * 0.25, -h * 0.45), 1.0, 1.0);
            });
        }
    }
    return tile;
}

QImage cell(Random& random, int density) {
    const CellNoise cells(random, 5, 4);
    const FractalNoise plasma(random, 12, 10, 3);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const CellSample s = cells.at(u, v);
        const double wall = 1.0 - smoothEdge(0.0, 0.12, s.secondNearest - s.nearest);
        // The nucleus is solid within 0.12 of the cell's point and gone at 0.17. It is mixed in
        // last, over plasma and wall.
        const double nucleus = 1.0 - smoothEdge(0.12, 0.17, s.nearest);
        QColor c = mixColours(QColor(10, 52, 56), QColor(22, 86, 82), plasma.at(u, v));
        c = mixColours(c, QColor(150, 230, 170), wall * 0.85);
        return mixColours(c, QColor(110, 40, 110), nucleus * 0.9);
    });
    return tile;
}

QImage worm(Random& random, int density) {
    const FractalNoise soil(random, 12, 10, 4);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(36, 24, 16), QColor(70, 48, 30), soil.at(u, v));
    });
    for (int k = 0; k < 7; ++k) {
        QPointF at = anywhere(random);
        double heading = between(random, 0, kTau);
        QPainterPath body(at);
        for (int step = 0; step < 10; ++step) {
            // Turning the old heading by at most 0.7 radians, about 40 degrees, keeps the body a
            // smooth curve. Ten steps of 4 make every worm 40 long.
            heading += between(random, -0.7, 0.7);
            at += QPointF(std::cos(heading), std::sin(heading)) * 4.0;
            body.lineTo(at);
        }
        drawWrapped(tile, [&](QPainter& painter) {
            painter.setBrush(Qt::NoBrush);
            // Shadow, body and highlight use ever thinner pens. The shadow is moved down and
            // right, the highlight up and left, so the light seems to come from the top left.
            painter.setPen(
                QPen(QColor(20, 12, 8, 150), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(body.translated(0.8, 1.0));
            painter.setPen(
                QPen(QColor(176, 104, 98), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(body);
            painter.setPen(
                QPen(QColor(230, 170, 160, 170), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(body.translated(-0.6, -0.6));
        });
    }
    return tile;
}

QImage shadow(Random& random, int density) {
    const FractalNoise light(random, 6, 5, 3);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(62, 62, 70), QColor(88, 88, 96), light.at(u, v));
    });
    // Dappled shade of leaves: soft dark blots, some long like a leaf's shadow.
    for (int k = 0; k < 36; ++k) {
        const QPointF at(between(random, 0, kTextureWidth), between(random, 0, kTextureHeight));
        const double length = between(random, 6, 16);
        const double width = length * between(random, 0.35, 0.8);
        const double turn = between(random, 0, 180);
        const double depth = between(random, 0.35, 0.7);
        drawWrapped(tile, [&](QPainter& painter) {
            painter.translate(at);
            painter.rotate(turn);
            // Squeezing the painter turns both the circle and its gradient into an ellipse: length
            // 10 and width 5 give half-axes of 10 and 5. Called after rotate, it squeezes along
            // the blot's own axis.
            painter.scale(1.0, width / length);
            QRadialGradient blot(QPointF(0, 0), length);
            blot.setColorAt(0.0, QColor(14, 14, 20, static_cast<int>(255 * depth)));
            blot.setColorAt(0.6, QColor(14, 14, 20, static_cast<int>(200 * depth)));
            blot.setColorAt(1.0, QColor(14, 14, 20, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(blot);
            painter.drawEllipse(QPointF(0, 0), length, length);
        });
    }
    return tile;
}

QImage matrix(Random& random, int density) {
    QImage tile = newTile(QColor(220, 236, 220), density);
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(9);
    font.setBold(true);
    constexpr int kColumns = 12;
    constexpr int kRows = 10;
    const QString glyphs = QStringLiteral("0123456789ABCDEFZ<>*+=");
    for (int column = 0; column < kColumns; ++column) {
        const int head = random.below(kRows);
        const int length = 4 + random.below(5);
        for (int row = 0; row < kRows; ++row) {
            // Counts how far a row lies above the head, wrapping from top to bottom. Adding kRows
            // avoids a negative remainder: head 2 and row 9 give (2 - 9 + 10) % 10 = 3.
            const int behind = (head - row + kRows) % kRows;
            if (behind >= length) continue;
            // The trail fades but never vanishes: with length 5 and behind 2, fade is 0.6 and the
            // alpha 0.25 + 0.36 = 0.61.
            const double fade = 1.0 - static_cast<double>(behind) / length;
            const QString glyph = glyphs.at(random.below(static_cast<int>(glyphs.size())));
            const QColor ink = behind == 0 ? QColor(10, 90, 30)
                                           : withAlpha(QColor(40, 140, 60), 0.25 + 0.6 * fade);
            drawWrapped(tile, [&](QPainter& painter) {
                painter.setFont(font);
                painter.setPen(ink);
                painter.drawText(QRectF(column * 10.0, row * 10.0, 10, 10), Qt::AlignCenter, glyph);
            });
        }
    }
    return tile;
}

}  // namespace

// Each number belongs to one painter and also must not occur in earthTextures.
std::vector<TextureRecipe> skyTextures() {
    return {{8, night}, {9, bat},     {10, space}, {11, sky},  {17, electric},
            {22, hope}, {24, psycho}, {29, cell},  {31, worm}, {33, shadow},
            {42, snow}, {44, matrix}, {50, ghost}, {55, eye},  {56, oz}};
}

}  // namespace ridavez
