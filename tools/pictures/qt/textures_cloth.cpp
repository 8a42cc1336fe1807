// Textures of cloth, knits, felts and printed patterns.

#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "tools/pictures/qt/suit_shapes.h"
#include "tools/pictures/qt/texture_painting.h"
#include "tools/pictures/qt/texture_recipes.h"

namespace ridavez {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

QPointF anywhere(Random& random) {
    // Braces evaluate from left to right, so x always takes the first random number and y the
    // second; this keeps the tiles repeatable.
    return {between(random, 0, kTextureWidth), between(random, 0, kTextureHeight)};
}

void drawHeart(QPainter& painter, QPointF at, double size, double turn, const QColor& colour) {
    painter.save();
    painter.translate(at);
    painter.rotate(turn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The box is centred on the moved origin, so the heart turns about its own middle. The turn is
    // in degrees.
    painter.drawPath(suitPath(kHearts, QRectF(-size / 2, -size / 2, size, size)));
    painter.restore();
}

QImage love(Random& random, int density) {
    const FractalNoise blush(random, 6, 5, 4);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(236, 168, 186), QColor(248, 200, 212), blush.at(u, v));
    });
    for (int k = 0; k < 30; ++k) {
        // Position, size, turn and colour are fixed here, outside the callback, so that all nine
        // wrapped copies of a heart are alike. Reordering these draws would change the picture,
        // since they share one generator.
        const QPointF at = anywhere(random);
        const double size = between(random, 4, 8);
        const double turn = between(random, -30, 30);
        const QColor colour =
            withAlpha(mixColours(QColor(220, 60, 100), QColor(255, 240, 245), random.next()), 0.55);
        drawWrapped(tile, [&](QPainter& painter) { drawHeart(painter, at, size, turn, colour); });
    }
    return tile;
}

QImage lovePattern(Random& random, int density) {
    const FractalNoise blush(random, 6, 5, 3);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(250, 214, 224), QColor(255, 232, 238), blush.at(u, v));
    });
    drawWrapped(tile, [&](QPainter& painter) {
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 5; ++column) {
                // Five columns of 24 fill the 120 pixel width and four rows of 25 the 100 pixel
                // height. The number of rows has to stay even, or two rows with the same shift
                // would meet at the seam. Row 1, column 4 lands at x = 96 + 12 + 6 = 114, y =
                // 37.5, where the heart touches the right edge and relies on the wrapping.
                const QPointF at(column * 24.0 + (row % 2) * 12.0 + 6.0, row * 25.0 + 12.5);
                // A translucent dark copy, slightly down and to the right, goes underneath as a
                // shadow.
                drawHeart(painter, at + QPointF(0.6, 0.8), 12, row % 2 ? 12 : -12,
                          QColor(150, 30, 60, 60));
                drawHeart(painter, at, 12, row % 2 ? 12 : -12, QColor(214, 36, 72));
            }
        }
    });
    return tile;
}

QImage bluePoles(Random& random, int density) {
    const FractalNoise canvas(random, 24, 20, 2);
    QImage tile = newTile(Qt::white, density);
    shadeTile(tile, [&](double u, double v) {
        return scaleColour(QColor(232, 222, 198), 0.94 + 0.1 * canvas.at(u, v));
    });
    const QColor paints[] = {QColor(20, 20, 20), QColor(250, 250, 245), QColor(230, 150, 30),
                             QColor(240, 210, 60), QColor(160, 150, 140)};
    for (int k = 0; k < 60; ++k) {
        QPointF at = anywhere(random);
        double heading = between(random, 0, kTau);
        QPainterPath drip(at);
        for (int step = 0; step < 6; ++step) {
            // The heading changes by at most one radian per step, so the line wanders instead of
            // jumping about. Six steps of at most 9 pixels keep a drip within 54 pixels of its
            // start, less than a tile, so the neighbouring copies are enough to wrap it.
            heading += between(random, -1.0, 1.0);
            at += QPointF(std::cos(heading), std::sin(heading)) * between(random, 3, 9);
            drip.lineTo(at);
        }
        // The argument has to match the number of paints in the array above.
        const QColor paint = paints[random.below(5)];
        const double width = between(random, 0.5, 1.8);
        drawWrapped(tile, [&](QPainter& painter) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(paint, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(drip);
        });
    }
    // The poles lean and bend but meet themselves again across the tile's top and bottom.
    for (int k = 0; k < 2; ++k) {
        const double x = 30.0 + k * 60.0 + between(random, -8, 8);
        const double bend = between(random, -9, 9);
        drawWrapped(tile, [&](QPainter& painter) {
            QPainterPath pole(QPointF(x, 0));
            // Both ends share the same x, and the control points mirror each other, so the pole
            // leaves the bottom in the direction in which it enters the top: sideways by bend over
            // 0.3 of the height. That keeps the joint free of a kink as well as a step.
            pole.cubicTo(QPointF(x + bend, kTextureHeight * 0.3),
                         QPointF(x - bend, kTextureHeight * 0.7), QPointF(x, kTextureHeight));
            painter.setBrush(Qt::NoBrush);
            // Flat caps stop the line at the tile's edge, where the next copy takes over.
            painter.setPen(QPen(QColor(30, 50, 130), 3.2, Qt::SolidLine, Qt::FlatCap));
            painter.drawPath(pole);
        });
    }
    return tile;
}

QImage japan(Random& random, int density) {
    const FractalNoise sheen(random, 6, 5, 4);
    const FractalNoise cloud(random, 6, 5, 3);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(16, 8, 8), QColor(52, 16, 14), sheen.at(u, v));
    });
    for (int k = 0; k < 260; ++k) {
        const QPointF at = anywhere(random);
        const double cover = cloud.at(at.x() / kTextureWidth, at.y() / kTextureHeight);
        // The cloud noise decides how thickly the gold lies. At a cover of 0.7 or more every speck
        // stays, at 0.525 about half of them do, and at 0.35 or below practically none. A skipped
        // speck takes no numbers for radius or colour, so changing these limits also moves the
        // specks that follow.
        if (random.next() > smoothEdge(0.35, 0.7, cover)) continue;
        const double radius = between(random, 0.3, 0.9);
        const QColor gold = mixColours(QColor(170, 120, 40), QColor(250, 214, 120), random.next());
        drawWrapped(tile, [&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(gold);
            painter.drawEllipse(at, radius, radius);
        });
    }
    return tile;
}

QImage vert(Random& random, int density) {
    const FractalNoise pile(random, 6, 25, 3);
    QImage tile = newTile(Qt::black, density);
    constexpr int kRibs = 30;
    shadeTile(tile, [&](double u, double v) {
        // The squared sine has one crest per rib, and a whole number of ribs makes the left and
        // right edges meet. At density 1 a rib is 4 pixels wide, with values of about 0.15, 0.85,
        // 0.85 and 0.15.
        const double rib = std::pow(std::sin(std::numbers::pi * u * kRibs), 2.0);
        return scaleColour(QColor(10, 92, 46), 0.55 + 0.5 * rib + 0.15 * (pile.at(u, v) - 0.5));
    });
    return tile;
}

// One knitted motif, drawn stitch by stitch ('#' is a cream stitch).
struct KnitMotif {
    std::array<std::string_view, 11> rows;
};

constexpr KnitMotif kReindeer = {{
    "........#.#..",
    "........#.#..",
    ".........##..",
    ".........###.",
    ".........####",
    "#........##..",
    ".##########..",
    ".#########...",
    ".##.....##...",
    ".#.#...#.#...",
    ".#.#...#.#...",
}};

// Symmetrical both ways, so unlike the reindeer it is set without a mirrored copy.
constexpr std::array<std::string_view, 7> kSnowflake = {
    "#..#..#", ".#.#.#.", "..###..", "#######", "..###..", ".#.#.#.", "#..#..#",
};

QImage raindeer(Random& random, int density) {
    constexpr int kStitch = 4;
    constexpr int kColumns = kTextureWidth / kStitch;
    constexpr int kRows = kTextureHeight / kStitch;
    std::array<std::array<bool, kColumns>, kRows> cream{};
    const auto set = [&](int column, int row) {
        // Wraps the stitch round the tile. Adding the size first also makes small negative
        // positions valid, as % alone would keep them negative.
        cream[static_cast<std::size_t>((row + kRows) % kRows)]
             [static_cast<std::size_t>((column + kColumns) % kColumns)] = true;
    };
    // Dotted border lines: even columns on rows 1 and 24, odd ones on row 15. The 30 columns are
    // an even number, so the dots keep alternating across the seam.
    for (int column = 0; column < kColumns; column += 2) {
        set(column, 1);
        set(column + 1, 15);
        set(column, 24);
    }
    // The deer fill rows 3 to 13, between the borders on rows 1 and 15. The first takes columns 1
    // to 13 and its mirror image 16 to 28.
    for (int row = 0; row < 11; ++row) {
        const std::string_view line = kReindeer.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(line.size()); ++column) {
            if (line[static_cast<std::size_t>(column)] != '#') continue;
            set(1 + column, 3 + row);
            set(28 - column, 3 + row);  // the second deer faces the first
        }
    }
    // The snowflakes fill rows 17 to 23, between the borders on rows 15 and 24, in columns 4 to 10
    // and 19 to 25.
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            if (kSnowflake[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] !=
                '#') {
                continue;
            }
            set(4 + column, 17 + row);
            set(19 + column, 17 + row);
        }
    }
    const FractalNoise fuzz(random, 24, 20, 2);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        // Rounding down to plain tile pixels keeps the stitches the same at every density. Pixel
        // centres lie below 1.0 in u and v, so the stitch indexes taken from x and y stay inside
        // the grid.
        const int x = static_cast<int>(u * kTextureWidth);
        const int y = static_cast<int>(v * kTextureHeight);
        const double lx = (x % kStitch + 0.5) / kStitch;
        const double ly = (y % kStitch + 0.5) / kStitch;
        // Brightest in the middle of a stitch and darker at its sides, which makes each one look
        // rounded: the four pixels get 0.25, 0.75, 0.75 and 0.25. The ly term below darkens the
        // stitch towards its lower end.
        const double loop = lx < 0.5 ? lx * 2 : (1 - lx) * 2;
        const bool isCream =
            cream[static_cast<std::size_t>(y / kStitch)][static_cast<std::size_t>(x / kStitch)];
        const QColor wool = isCream ? QColor(236, 226, 200) : QColor(118, 14, 22);
        return scaleColour(wool, 0.72 + 0.32 * loop - 0.08 * ly + 0.1 * (fuzz.at(u, v) - 0.5));
    });
    return tile;
}

// The generator goes unused because the sett is fixed, but the parameter has to stay to match the
// function pointer in TextureRecipe.
QImage tartan(Random&, int density) {
    struct Stripe {
        QColor colour;
        int width;
    };
    const QColor navy(20, 30, 70), black(14, 14, 20), green(18, 70, 40), red(164, 22, 32),
        yellow(222, 192, 64);
    // The widths must add up to the half width given to threadColour below: 8 + 2 + 10 + 2 + 6 + 2
    // = 30 here, and 25 for the other direction.
    const std::array<Stripe, 6> acrossHalf = {
        {{navy, 8}, {black, 2}, {green, 10}, {black, 2}, {red, 6}, {yellow, 2}}};
    const std::array<Stripe, 6> downHalf = {
        {{navy, 7}, {black, 2}, {green, 8}, {black, 2}, {red, 5}, {yellow, 1}}};
    // A sett is mirrored about its pivots: 60 threads across, 50 down, twice per tile.
    const auto threadColour = [](const std::array<Stripe, 6>& half, int position, int halfWidth) {
        int p = position % (2 * halfWidth);
        // Folds the second half back onto the first. Position 35 with a half width of 30 becomes
        // 59 - 35 = 24; taking off 8, 2, 10 and 2 leaves 2, which falls in the red stripe.
        if (p >= halfWidth) p = 2 * halfWidth - 1 - p;
        for (const Stripe& stripe : half) {
            if (p < stripe.width) return stripe.colour;
            p -= stripe.width;
        }
        // Reached only if the widths add up to less than halfWidth.
        return half.back().colour;
    };
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const int x = static_cast<int>(u * kTextureWidth);
        const int y = static_cast<int>(v * kTextureHeight);
        const QColor warp = threadColour(acrossHalf, x, 30);
        const QColor weft = threadColour(downHalf, y, 25);
        // Two threads over, two under, moving one pixel per row, gives the diagonal of a twill.
        // Its period of 4 divides both tile sides, so it runs on across the seams.
        const bool warpOnTop = (x + y) % 4 < 2;
        const QColor top = warpOnTop ? warp : weft;
        // The hidden thread shows through at 22 percent, and neighbouring pixels are lightened and
        // darkened by 8 percent in turn to suggest single threads.
        return mixColours(scaleColour(top, (x + y) % 2 == 0 ? 1.08 : 0.92), warpOnTop ? weft : warp,
                          0.22);
    });
    return tile;
}

QImage usa(Random& random, int density) {
    const FractalNoise cloth(random, 24, 20, 2);
    QImage tile = newTile(Qt::black, density);
    constexpr double kStripesTop = 0.6;
    shadeTile(tile, [&](double u, double v) {
        QColor c(22, 32, 86);
        if (v >= kStripesTop) {
            // The lower 40 pixels hold four stripes of 10: v = 0.65 gives stripe 0, which is
            // light, and v = 0.75 gives stripe 1, which is red.
            const int stripe = static_cast<int>((v - kStripesTop) * kTextureHeight / 10.0);
            c = stripe % 2 == 0 ? QColor(226, 220, 206) : QColor(154, 22, 36);
        }
        return scaleColour(c, 0.94 + 0.1 * cloth.at(u, v));
    });
    drawWrapped(tile, [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(246, 244, 236));
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 6; ++column) {
                // Six columns of 20 fill the width, with every second row shifted by half a step.
                // The lowest row is centred at 48, so with a radius of 4.6 its stars end above the
                // stripes, which begin at 60.
                const QPointF centre(column * 20.0 + (row % 2) * 10.0 + 5.0, row * 18.0 + 12.0);
                QPolygonF star;
                for (int point = 0; point < 10; ++point) {
                    const double radius = point % 2 == 0 ? 4.6 : 1.9;
                    // Starts straight up, because y grows downwards, and moves on by 36 degrees;
                    // the alternating radii make five points and five notches.
                    const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
                    star << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
                }
                painter.drawPolygon(star);
            }
        }
    });
    return tile;
}

QImage serge(Random& random, int density) {
    const FractalNoise fibre(random, 60, 10, 2);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const int x = static_cast<int>(u * kTextureWidth);
        const int y = static_cast<int>(v * kTextureHeight);
        // Bright and dark bands two pixels wide run diagonally, each row shifted by one. The
        // period of 4 fits both tile sides, so the bands meet at the seams.
        const double twill = ((x + y) % 4 < 2) ? 1.3 : 0.75;
        return scaleColour(QColor(34, 40, 74), twill * (0.88 + 0.24 * fibre.at(u, v)));
    });
    return tile;
}

QImage weave(Random& random, int density) {
    const FractalNoise fibre(random, 24, 20, 2);
    constexpr int kBlock = 10;
    constexpr int kStrands = 3;
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        const int x = static_cast<int>(u * kTextureWidth);
        const int y = static_cast<int>(v * kTextureHeight);
        // A checkerboard of 12 by 10 blocks. Both counts are even, so the change of direction
        // carries on over the seams.
        const bool acrossOnTop = ((x / kBlock) + (y / kBlock)) % 2 == 0;
        // Measured across the strands, which lie horizontally where acrossOnTop holds; that is why
        // y is used there.
        const double along = acrossOnTop ? (y % kBlock + 0.5) : (x % kBlock + 0.5);
        // The whole part would be the strand's number, the remainder is the place within it. For y
        // = 14 this is 4.5 * 3 / 10 = 1.35, so 0.35 of the way through the second strand, where
        // the sine gives about 0.89. It falls towards 0 at the edges, which draws the dark gaps.
        const double strand = std::fmod(along * kStrands / kBlock, 1.0);
        const double round = std::sin(std::numbers::pi * strand);
        const QColor reed = acrossOnTop ? QColor(226, 204, 158) : QColor(212, 186, 136);
        return scaleColour(reed, 0.7 + 0.38 * round + 0.08 * (fibre.at(u, v) - 0.5));
    });
    return tile;
}

QImage skin(Random& random, int density) {
    const FractalNoise tone(random, 6, 5, 4);
    const CellNoise pores(random, 24, 20);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        // Is 1 at a distance of 0 and fades to nothing at 0.18, so each pore is a small soft dot,
        // at most 8 percent darker than the skin around it.
        const double pore = 1.0 - smoothEdge(0.0, 0.18, pores.at(u, v).nearest);
        const QColor base = mixColours(QColor(222, 178, 150), QColor(236, 198, 172), tone.at(u, v));
        return scaleColour(base, 1.0 - 0.08 * pore);
    });
    return tile;
}

QImage baize(Random& random, int density) {
    const FractalNoise felt(random, 60, 50, 2);
    const FractalNoise wear(random, 6, 5, 3);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        // The wear is taken relative to 0.5, so it can lighten as well as darken. With both noises
        // at 0.5 the factor is 0.9 + 0.08 = 0.98, which turns the green channel from 96 into 94.
        const double f = 0.9 + 0.16 * felt.at(u, v) + 0.06 * (wear.at(u, v) - 0.5);
        return scaleColour(QColor(22, 96, 50), f);
    });
    return tile;
}

QImage business(Random& random, int density) {
    const FractalNoise cloth(random, 60, 50, 2);
    QImage tile = newTile(Qt::black, density);
    constexpr int kStripeGap = 12;
    shadeTile(tile, [&](double u, double v) {
        const int x = static_cast<int>(u * kTextureWidth);
        const int y = static_cast<int>(v * kTextureHeight);
        const double twill = ((x + y) % 3 == 0) ? 0.95 : 1.02;
        QColor c = scaleColour(QColor(196, 198, 204), twill * (0.95 + 0.08 * cloth.at(u, v)));
        // Every twelfth column carries a pinstripe that skips one row in three, so it looks
        // stitched. It replaces the cloth's shade instead of tinting it.
        if (x % kStripeGap == 0 && (y % 3) != 2) c = QColor(246, 246, 250);
        return c;
    });
    return tile;
}

QImage curtain(Random& random, int density) {
    const FractalNoise sway(random, 3, 5, 3);
    const FractalNoise velvet(random, 24, 60, 2);
    constexpr int kFolds = 4;
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        // The whole number of folds lets the wave close at the tile's sides. The noise shifts the
        // phase by 0.12 of a turn per unit, which makes the folds waver on their way down.
        const double fold = std::sin(kTau * (kFolds * u + 0.12 * sway.at(u, v)));
        // Moves the sine from -1..1 to the ramp's 0..1. A fold value of 0 gives 0.5, which is 0.91
        // of the way to the stop at 0.55 and so the colour (105, 9, 21).
        const double light = 0.5 + 0.5 * fold;
        const QColor c = rampColour(
            {{0.0, QColor(36, 2, 6)}, {0.55, QColor(112, 10, 22)}, {1.0, QColor(184, 34, 46)}},
            light);
        return scaleColour(c, 0.9 + 0.2 * velvet.at(u, v));
    });
    return tile;
}

QImage beige(Random& random, int density) {
    const FractalNoise warp(random, 60, 2, 2);
    const FractalNoise weft(random, 2, 50, 2);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        // The two noises have opposite proportions, 60 by 2 and 2 by 50, so their sum suggests
        // threads crossing. With both at 0.5 the factor is 1.01, close to the plain colour.
        const double t = 0.94 + 0.07 * warp.at(u, v) + 0.07 * weft.at(u, v);
        return scaleColour(QColor(220, 204, 172), t);
    });
    return tile;
}

// Draws the leaf from the origin along the x axis, so the caller places and turns it through the
// painter. It leaves its own pen and brush set.
void hollyLeaf(QPainter& painter, double length) {
    QPainterPath leaf;
    const double w = length * 0.32;
    leaf.moveTo(0, 0);
    // One edge out to the tip, the other back to the stem. For length 15, w is 4.8: the spikes
    // stand at x = 5 and 10, y = -4.32, and the tip at (15, 0). The control points lie nearer the
    // midrib, which hollows the edge between the spikes.
    for (int spike = 1; spike <= 3; ++spike) {
        const double x = length * spike / 3.0;
        leaf.quadTo(x - length / 6, -w * 0.5, x, -w * (spike == 3 ? 0.0 : 0.9));
    }
    for (int spike = 2; spike >= 0; --spike) {
        const double x = length * spike / 3.0;
        leaf.quadTo(x + length / 6, w * 0.5, x, spike == 0 ? 0.0 : w * 0.9);
    }
    leaf.closeSubpath();
    painter.setPen(QPen(QColor(8, 40, 18), 0.6));
    painter.setBrush(QColor(30, 120, 50));
    painter.drawPath(leaf);
    painter.setPen(QPen(QColor(120, 190, 110), 0.5));
    painter.drawLine(QPointF(0, 0), QPointF(length * 0.95, 0));
}

QImage christmas(Random& random, int density) {
    const FractalNoise depth(random, 6, 5, 3);
    QImage tile = newTile(Qt::black, density);
    shadeTile(tile, [&](double u, double v) {
        return mixColours(QColor(8, 46, 24), QColor(16, 72, 38), depth.at(u, v));
    });
    const QPointF sprigs[] = {{26, 24}, {86, 30}, {54, 76}, {112, 84}};
    for (const QPointF& at : sprigs) {
        // Drawn outside the callback, so that every wrapped copy of the sprig is turned alike.
        const double turn = between(random, 0, 360);
        drawWrapped(tile, [&](QPainter& painter) {
            // These transforms need no undoing here, since drawWrapped restores the painter after
            // each copy.
            painter.translate(at);
            painter.rotate(turn);
            hollyLeaf(painter, 15);
            // Adds to the first turn, so the second leaf always stands 140 degrees from the first.
            // The berries follow last, to cover the point where the two leaves meet.
            painter.rotate(140);
            hollyLeaf(painter, 13);
            painter.setPen(QPen(QColor(90, 0, 0), 0.5));
            for (const QPointF& berry : {QPointF(0, 0), QPointF(2.6, 1.6), QPointF(-0.6, 2.9)}) {
                painter.setBrush(QColor(210, 20, 30));
                painter.drawEllipse(berry, 1.9, 1.9);
            }
        });
    }
    for (int k = 0; k < 14; ++k) {
        // As with the sprigs, place and size are settled before the wrapping, and the star's
        // points are then computed anew for each copy from the same values.
        const QPointF at = anywhere(random);
        const double radius = between(random, 1.5, 3.0);
        drawWrapped(tile, [&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(250, 216, 100));
            QPolygonF star;
            for (int point = 0; point < 10; ++point) {
                const double r = point % 2 == 0 ? radius : radius * 0.4;
                const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
                star << at + QPointF(std::cos(angle), std::sin(angle)) * r;
            }
            painter.drawPolygon(star);
        });
    }
    return tile;
}

}  // namespace

std::vector<TextureRecipe> clothTextures() {
    // The order of entries does not matter, as drawTextureStrip files them by index, but an index
    // may occur only once over all families. It also feeds the tile's seed, so giving a texture
    // another number changes its random details as well as its place.
    return {{3, love},      {16, bluePoles}, {18, japan},       {25, vert},
            {26, raindeer}, {32, tartan},    {34, usa},         {36, serge},
            {37, weave},    {38, skin},      {39, baize},       {41, business},
            {45, curtain},  {49, beige},     {52, lovePattern}, {54, christmas}};
}

}  // namespace ridavez
