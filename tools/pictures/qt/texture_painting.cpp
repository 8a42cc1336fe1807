/*
 * Holds the drawing tools the texture recipes build on. A recipe makes a tile with newTile,
 * usually fills its pixels through shadeTile and then lays shapes over them with drawWrapped.
 * Shaders work in fractions of the tile and painters in plain tile pixels, so neither depends on
 * the density. The colour helpers clamp their results, so a shader may overshoot a little.
 */
#include "tools/pictures/qt/texture_painting.h"

#include <algorithm>
#include <cmath>

namespace ridavez {

QImage newTile(const QColor& fill, int density) {
    QImage tile(kTextureWidth * density, kTextureHeight * density,
                QImage::Format_ARGB32_Premultiplied);
    tile.setDevicePixelRatio(density);
    tile.fill(fill);
    return tile;
}

void drawWrapped(QImage& tile, const std::function<void(QPainter&)>& draw) {
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            painter.save();
            painter.translate(dx * kTextureWidth, dy * kTextureHeight);
            // The callback runs once per copy, so random values have to be drawn before
            // drawWrapped is called, or the copies would differ and show a seam.
            draw(painter);
            painter.restore();
        }
    }
}

void shadeTile(QImage& tile, const std::function<QColor(double u, double v)>& shader) {
    for (int y = 0; y < tile.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            const QColor colour = shader((x + 0.5) / tile.width(), (y + 0.5) / tile.height());
            // qRgb makes the pixel opaque, so any alpha the shader returns is dropped.
            line[x] = qRgb(colour.red(), colour.green(), colour.blue());
        }
    }
}

void reshadeTile(QImage& tile,
                 const std::function<QColor(const QColor& colour, double u, double v)>& shader) {
    for (int y = 0; y < tile.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            const QColor colour = shader(QColor::fromRgb(line[x]), (x + 0.5) / tile.width(),
                                         (y + 0.5) / tile.height());
            line[x] = qRgb(colour.red(), colour.green(), colour.blue());
        }
    }
}

double clampUnit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

double smoothEdge(double edge0, double edge1, double value) {
    // The edges must differ, as their distance is the divisor. A quarter of the way gives 0.0625 *
    // 2.5 = 0.156, halfway gives 0.5.
    const double t = clampUnit((value - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

QColor mixColours(const QColor& a, const QColor& b, double t) {
    const double s = clampUnit(t);
    const auto channel = [s](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * s));
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

QColor scaleColour(const QColor& colour, double factor) {
    const auto channel = [factor](int value) {
        // Rounded first, then clamped: 200 at factor 1.3 gives 260 and ends as 255.
        return std::clamp(static_cast<int>(std::lround(value * factor)), 0, 255);
    };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()),
                  colour.alpha());
}

QColor rampColour(std::initializer_list<ColourStop> stops, double t) {
    // Needs at least one stop, in rising order of position; beyond either end the end colour
    // holds.
    const ColourStop* previous = stops.begin();
    if (t <= previous->at) return previous->colour;
    for (const ColourStop* stop = stops.begin() + 1; stop != stops.end(); ++stop) {
        if (t <= stop->at) {
            // Here t is above previous->at and not above stop->at, so the divisor is positive.
            return mixColours(previous->colour, stop->colour,
                              (t - previous->at) / (stop->at - previous->at));
        }
        previous = stop;
    }
    return previous->colour;
}

double between(Random& random, double low, double high) {
    return low + (high - low) * random.next();
}

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(clampUnit(alpha)));
    return colour;
}

}  // namespace ridavez
