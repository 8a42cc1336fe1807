// Textures of wood, paper goods, metal and walls.

#include <QFont>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

#include "tools/pictures/qt/texture_painting.h"
#include "tools/pictures/qt/texture_recipes.h"

namespace ridavez {

namespace {

// Grain of boards running across the tile: `rings` grain lines from top to bottom,
// bent by the noise so that no two lines run alike.
double woodGrain(const FractalNoise& warp, double u, double v, int rings) {
    // rings has to be a whole number: the phase then grows by a whole number from the top of the
    // tile to its bottom, the floor on the next line cancels it, and the grain meets itself
    // wherever warp repeats too. With 12 rings, v = 0.25 and a warp of 0.5, the phase is 3.45 and
    // ring is 0.45, which cubes to about 0.09.
    const double phase = rings * v + 0.9 * warp.at(u, v);
    const double ring = phase - std::floor(phase);
    return std::pow(ring, 3.0);  // a sharp late-wood edge, then a soft fade
}

QImage wood(Random& random, int density) {
    // The table scatters copies of this tile, so the grain is fine and soft: a copy's
    // edge must not cut a line the eye can follow.
    const FractalNoise warp(random, 3, 5, 2);
    const FractalNoise knots(random, 12, 20, 2);
    const FractalNoise fibre(random, 4, 50, 2);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        // The knots move only the place where warp is read, not v itself, so lines wobble locally
        // while the tile still holds 12 rings.
        const double g = woodGrain(warp, u + 0.08 * knots.at(u, v), v, 12);
        const QColor c = mixColours(QColor(226, 194, 146), QColor(204, 164, 112), g);
        return scaleColour(c, 0.93 + 0.12 * fibre.at(u, v));
    });
    return tile;
}

QImage mahogany(Random& random, int density) {
    const FractalNoise warp(random, 3, 5, 2);
    const FractalNoise fibre(random, 4, 50, 2);
    const FractalNoise polish(random, 3, 5, 2);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const double g = woodGrain(warp, u, v, 9);
        QColor c = mixColours(QColor(126, 52, 30), QColor(74, 26, 14), g);
        c = scaleColour(c, 0.92 + 0.14 * fibre.at(u, v));
        // The sheen is mixed in after the fibre scaling, so the fibre does not streak it. It
        // starts where polish passes 0.5 and is held to 15 percent.
        return mixColours(c, QColor(170, 90, 60), 0.15 * smoothEdge(0.5, 0.8, polish.at(u, v)));
    });
    return tile;
}

QImage page(Random& random, int density) {
    const FractalNoise grain(random, 24, 20, 3);
    QImage tile = newTile(Qt::black, density);
    constexpr int kLineGap = 10;
    constexpr int kMargin = 16;
    shadeTile(tile, [&](double u, double v) {
        // Cutting down to whole design pixels sends all samples within one design pixel down the
        // same branch, so ruled lines keep their width at higher densities.
        const int x = static_cast<int>(u * kTextureWidth);
        const int y = static_cast<int>(v * kTextureHeight);
        QColor c = scaleColour(QColor(250, 248, 240), 0.97 + 0.04 * grain.at(u, v));
        // Rules fall on rows 7, 17, 27 and so on, three pixels above the end of each gap.
        if (y % kLineGap == kLineGap - 3) c = mixColours(c, QColor(120, 160, 220), 0.6);
        // The margin is a double line at x = 16 and x = 18 with a clear pixel between. It is mixed
        // over the blue rule, so both colours show where they cross.
        if (x == kMargin || x == kMargin + 2) c = mixColours(c, QColor(220, 80, 90), 0.6);
        return c;
    });
    return tile;
}

QImage chainLinks(Random& random, int density) {
    const FractalNoise grime(random, 6, 5, 3);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(14, 14, 18), QColor(30, 30, 36), grime.at(u, v));
    });
    drawWrapped(tile, [](QPainter& painter) {
        // Ten rows 10 apart and ten columns 12 apart cover 120 by 100 design pixels. The number of
        // rows must stay even, or the half-link shift of odd rows would not carry on across the
        // wrapped edge.
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) {
                const QPointF centre(column * 12.0 + (row % 2) * 6.0, row * 10.0);
                QLinearGradient steel(centre - QPointF(5, 5), centre + QPointF(5, 5));
                steel.setColorAt(0.0, QColor(226, 228, 232));
                steel.setColorAt(0.5, QColor(140, 144, 152));
                steel.setColorAt(1.0, QColor(70, 72, 80));
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(QColor(0, 0, 0, 140), 2.6));
                // The shadow is wider than the steel and goes down first, so it shows as a rim at
                // the lower right. Links are 12.8 wide at a spacing of 12, so each one also
                // overlaps its neighbour and shades what was painted earlier.
                painter.drawEllipse(centre + QPointF(0.6, 0.8), 6.4, 5.4);
                painter.setPen(QPen(QBrush(steel), 1.8));
                painter.drawEllipse(centre, 6.4, 5.4);
            }
        }
    });
    return tile;
}

QImage graphPad(Random& random, int density) {
    const FractalNoise grain(random, 24, 20, 2);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const int x = static_cast<int>(u * kTextureWidth);
        const int y = static_cast<int>(v * kTextureHeight);
        QColor c = scaleColour(QColor(246, 250, 242), 0.98 + 0.03 * grain.at(u, v));
        const bool major = x % 20 == 0 || y % 20 == 0;
        const bool minor = x % 5 == 0 || y % 5 == 0;
        // Major lines are tested first because a multiple of 20 is also a multiple of 5: x = 40
        // satisfies both tests and must get the stronger colour. The early return also keeps
        // crossings no darker than the lines.
        if (major) return mixColours(c, QColor(70, 150, 150), 0.55);
        if (minor) return mixColours(c, QColor(110, 180, 180), 0.28);
        return c;
    });
    return tile;
}

QImage bench(Random& random, int density) {
    const FractalNoise warp(random, 3, 10, 2);
    const FractalNoise fibre(random, 4, 50, 2);
    constexpr int kSlat = 20;
    constexpr int kGap = 4;
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const int y = static_cast<int>(v * kTextureHeight);
        // Rows 0 to 15 of each 20 are wood and rows 16 to 19 are the dark gap. Row 0 is lightened
        // and row 15 darkened below to round the slat, so both follow kSlat and kGap.
        const int inSlat = y % kSlat;
        if (inSlat >= kSlat - kGap) return QColor(14, 10, 8);
        const double g = woodGrain(warp, u, v, 25);
        QColor c = mixColours(QColor(112, 70, 38), QColor(76, 44, 22), g);
        c = scaleColour(c, 0.9 + 0.18 * fibre.at(u, v));
        if (inSlat == 0) c = scaleColour(c, 1.3);
        if (inSlat == kSlat - kGap - 1) c = scaleColour(c, 0.6);
        return c;
    });
    drawWrapped(tile, [](QPainter& painter) {
        for (int slat = 0; slat < 5; ++slat) {
            // The offset of 8 centres the bolt in the 16 rows of wood. The 20 and 8 here repeat
            // kSlat and half the wood height, so they must change together with those constants.
            const QPointF bolt(slat % 2 == 0 ? 20.0 : 80.0, slat * 20.0 + 8.0);
            QRadialGradient head(bolt - QPointF(0.6, 0.6), 2.2);
            head.setColorAt(0.0, QColor(210, 210, 200));
            head.setColorAt(1.0, QColor(70, 70, 66));
            painter.setPen(QPen(QColor(20, 16, 12), 0.5));
            painter.setBrush(head);
            painter.drawEllipse(bolt, 2.0, 2.0);
        }
    });
    return tile;
}

QImage blind(Random& random, int density) {
    const FractalNoise grain(random, 24, 20, 2);
    constexpr int kSlat = 10;
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const int x = static_cast<int>(u * kTextureWidth);
        const int y = static_cast<int>(v * kTextureHeight);
        // Dividing by kSlat - 1 lets the last row reach exactly 1.0, the darkest stop. Row 17
        // gives 7 / 9, about 0.78, between the second and third stops.
        const double t = static_cast<double>(y % kSlat) / (kSlat - 1);
        QColor c = rampColour({{0.0, QColor(246, 244, 236)},
                               {0.7, QColor(222, 218, 206)},
                               {0.9, QColor(190, 184, 170)},
                               {1.0, QColor(120, 116, 106)}},
                              t);
        c = scaleColour(c, 0.98 + 0.04 * grain.at(u, v));
        // The cords replace the colour after the grain scaling, so they stay flat. The last row of
        // each slat is left out, which lets its shadow line run across the cord.
        if ((x == 30 || x == 90) && y % kSlat < kSlat - 1) c = QColor(170, 150, 120);
        return c;
    });
    return tile;
}

QImage barberPole(Random& random, int density) {
    const FractalNoise grain(random, 24, 20, 2);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        // Three stripe cycles across and two down keep the slant seamless.
        const double phase = std::fmod(3.0 * u + 2.0 * v, 1.0);
        // A band is a rising edge times a falling one, each 0.03 of a cycle wide. Both limits must
        // keep at least 0.015 away from 0 and 1, because an edge reaching past the wrap of the
        // phase would be cut off hard.
        const auto band = [phase](double from, double to) {
            return smoothEdge(from - 0.015, from + 0.015, phase) *
                   (1.0 - smoothEdge(to - 0.015, to + 0.015, phase));
        };
        QColor c = QColor(248, 246, 242);
        c = mixColours(c, QColor(204, 34, 44), band(0.05, 0.22));
        c = mixColours(c, QColor(36, 70, 160), band(0.55, 0.66));
        return scaleColour(c, 0.97 + 0.05 * grain.at(u, v));
    });
    return tile;
}

QImage pinyin(Random& random, int density) {
    const FractalNoise fibre(random, 24, 20, 3);
    const FractalNoise blotch(random, 6, 5, 2);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        return scaleColour(QColor(240, 232, 212),
                           0.95 + 0.06 * fibre.at(u, v) + 0.04 * blotch.at(u, v));
    });
    const std::array<QString, 18> syllables = {
        QStringLiteral("mā"),       QStringLiteral("má"),       QStringLiteral("mǎ"),
        QStringLiteral("mà"),       QStringLiteral("nǐ hǎo"),   QStringLiteral("xiè xie"),
        QStringLiteral("zài jiàn"), QStringLiteral("péng you"), QStringLiteral("chá"),
        QStringLiteral("shū"),      QStringLiteral("yuè"),      QStringLiteral("huā"),
        QStringLiteral("shuǐ"),     QStringLiteral("shān"),     QStringLiteral("fēng"),
        QStringLiteral("yǔ"),       QStringLiteral("xīn"),      QStringLiteral("ài")};
    QFont font(QStringLiteral("Liberation Serif"));
    // The size is in pixels, not points, so the text does not depend on the screen's resolution.
    // If the family is not installed Qt picks another, and the measured widths and word positions
    // change with it.
    font.setPixelSize(11);
    font.setItalic(true);
    for (int row = 0; row < 5; ++row) {
        double x = between(random, 0, 30);
        const double y = row * 20.0 + 14.0;
        while (x < kTextureWidth) {
            // The bound 18 must match the length of syllables.
            const QString word = syllables[static_cast<std::size_t>(random.below(18))];
            // Only the dark ink draws a second number, for its opacity, so the choice of colour
            // also alters every later draw from random.
            const QColor ink = random.next() < 0.2 ? QColor(170, 40, 40, 170)
                                                   : QColor(50, 44, 40, 120 + random.below(60));
            const QFontMetricsF metrics(font);
            const double width = metrics.horizontalAdvance(word);
            // A word may run at most 10 pixels past the right edge, where drawWrapped carries it
            // over. One starting 5 before the edge and 20 wide would end 15 past it, so the row
            // stops there without trying a shorter word.
            if (x + width > kTextureWidth + 10) break;
            drawWrapped(tile, [&](QPainter& painter) {
                painter.setFont(font);
                painter.setPen(ink);
                painter.drawText(QPointF(x, y), word);
            });
            x += width + between(random, 8, 16);
        }
    }
    return tile;
}

QImage leatherTop(Random& random, int density) {
    const CellNoise grain(random, 30, 25);
    const FractalNoise tone(random, 6, 5, 3);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const CellSample s = grain.at(u, v);
        // The two nearest cell points are equally far away on a border between cells, so a small
        // difference marks a crease.
        const double crease = 1.0 - smoothEdge(0.0, 0.15, s.secondNearest - s.nearest);
        QColor c = mixColours(QColor(22, 48, 32), QColor(36, 66, 44), tone.at(u, v));
        c = scaleColour(c, 1.0 - 0.25 * crease);
        // Tooled gold lattice: two crossing line families, two and three to the tile.
        const double a = std::fmod(2.0 * u + 2.0 * v, 1.0);
        // Adding 4 keeps the dividend positive, since fmod keeps its sign, and being whole it does
        // not move the lines. At u = 0 and v = 0.9 the phase is 0.2; without it, -0.8 would count
        // as lying on a line and gild the whole area.
        const double b = std::fmod(2.0 * u - 2.0 * v + 4.0, 1.0);
        const auto line = [](double phase) {
            // This is the distance to the nearest whole phase, so 0.01 and 0.99 both lie 0.01 from
            // a line and the line is drawn on both sides of the wrap.
            const double d = std::min(phase, 1.0 - phase);
            return 1.0 - smoothEdge(0.006, 0.018, d);
        };
        return mixColours(c, QColor(196, 160, 80), 0.8 * std::max(line(a), line(b)));
    });
    return tile;
}

QImage panel(Random& random, int density) {
    const FractalNoise warp(random, 5, 3, 2);
    const FractalNoise fibre(random, 60, 4, 2);
    constexpr double kFrame = 12.0;
    constexpr double kBevel = 7.0;
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const double x = u * kTextureWidth;
        const double y = v * kTextureHeight;
        // u and v are swapped, so the rings are counted across the width and the grain runs from
        // top to bottom.
        const double grain = woodGrain(warp, v, u, 10);
        QColor oak = mixColours(QColor(98, 62, 34), QColor(64, 38, 20), grain);
        oak = scaleColour(oak, 0.92 + 0.14 * fibre.at(u, v));
        const double left = x - kFrame;
        const double right = kTextureWidth - kFrame - x;
        const double top = y - kFrame;
        const double bottom = kTextureHeight - kFrame - y;
        // The distance to the nearest panel edge is negative in the frame. At mid-height x = 5
        // gives -7, which is frame, x = 15 gives 3, which is bevel, and from x = 19 the flat field
        // begins.
        const double inside = std::min({left, right, top, bottom});
        if (inside < 0) {  // the frame around the panel
            const double edge = std::min({x, kTextureWidth - x, y, kTextureHeight - y});
            return scaleColour(oak, edge < 1.0 ? 0.5 : 0.82);
        }
        if (inside < kBevel) {  // lit from the top left
            // inside is a copy of one of the four distances, so comparing for equality is exact.
            // On a corner shared by a lit and a shaded side, the lit side wins.
            const double light = (inside == left || inside == top) ? 1.25 : 0.65;
            return scaleColour(oak, light);
        }
        return oak;
    });
    return tile;
}

QImage brickWall(Random& random, int density) {
    constexpr int kCourse = 25;
    constexpr int kMortar = 4;
    constexpr int kBrick = 60;
    const FractalNoise grit(random, 24, 20, 3);
    std::array<QColor, 20> bricks;
    for (QColor& brick : bricks) {
        brick = mixColours(QColor(104, 36, 28), QColor(146, 62, 42), random.next());
    }
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const int x = static_cast<int>(u * kTextureWidth);
        const int y = static_cast<int>(v * kTextureHeight);
        const int course = y / kCourse;
        // Odd courses move by half a brick. Wrapping at the tile width gives a brick cut by the
        // tile's edge the same number, and so the same colour, on both sides.
        const int shifted = (x + (course % 2) * (kBrick / 2)) % kTextureWidth;
        const int inCourse = y % kCourse;
        const int inBrick = shifted % kBrick;
        const double g = grit.at(u, v);
        if (inCourse >= kCourse - kMortar || inBrick < kMortar) {
            return scaleColour(QColor(70, 66, 60), 0.85 + 0.3 * g);
        }
        // Each course takes two colours: course 1 at shifted = 70 uses entry 1 * 2 + 1 = 3. The
        // remainder keeps the index inside the array.
        QColor c = bricks[static_cast<std::size_t>(course * 2 + shifted / kBrick) % bricks.size()];
        // Mortar fills the first 4 columns and last 4 rows, so column 4 and row 0 are the brick's
        // first visible ones and catch the light.
        if (inCourse == 0 || inBrick == kMortar) c = scaleColour(c, 1.2);
        return scaleColour(c, 0.85 + 0.3 * g);
    });
    return tile;
}

}  // namespace

// The painters above are local to this file, so a new one can be reached from outside only through
// an entry here.
std::vector<TextureRecipe> woodworkTextures() {
    return {{12, wood},     {27, page},       {28, chainLinks}, {30, graphPad},
            {35, bench},    {51, blind},      {53, barberPole}, {57, pinyin},
            {58, mahogany}, {59, leatherTop}, {61, panel},      {62, brickWall}};
}

}  // namespace ridavez
