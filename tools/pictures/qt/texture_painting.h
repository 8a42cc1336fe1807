#pragma once

// Tools for drawing one texture tile so that it repeats without a seam: shapes are drawn
// once for every neighbouring copy of the tile, and per-pixel shading uses the periodic
// noise of periodic_noise.h.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <functional>
#include <initializer_list>

#include "model/random.h"
#include "tools/pictures/periodic_noise.h"
#include "tools/pictures/texture_catalogue.h"

namespace ridavez {

// A tile `density` times as large as the plain one, marked with that device pixel ratio:
// painters draw on it in the plain tile's pixels, and shaders see every pixel it has.
QImage newTile(const QColor& fill, int density);

// Runs `draw` nine times, shifted by the tile's width and height each way, so that what
// leaves the tile on one side comes back on the other.
void drawWrapped(QImage& tile, const std::function<void(QPainter&)>& draw);

// Sets every pixel from `shader`, given the pixel centre as tile fractions (u, v).
void shadeTile(QImage& tile, const std::function<QColor(double u, double v)>& shader);

// Changes every pixel from its own colour and its position.
void reshadeTile(QImage& tile,
                 const std::function<QColor(const QColor& colour, double u, double v)>& shader);

QColor mixColours(const QColor& a, const QColor& b, double t);
QColor scaleColour(const QColor& colour, double factor);  // brightness, clamped

struct ColourStop {
    double at;
    QColor colour;
};
QColor rampColour(std::initializer_list<ColourStop> stops, double t);

double clampUnit(double value);
double smoothEdge(double edge0, double edge1, double value);

// A uniform number in [low, high).
double between(Random& random, double low, double high);

// A colour with its alpha set from 0..1.
QColor withAlpha(QColor colour, double alpha);

}  // namespace ridavez
