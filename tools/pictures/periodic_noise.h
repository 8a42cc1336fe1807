#pragma once

// Noise that wraps around: a texture built from it tiles without a seam. Positions are
// fractions of the tile (u, v in [0, 1)); values repeat with period 1 in both.

#include <vector>

#include "model/random.h"

namespace ridavez {

// Smoothly interpolated random values on a cellsX x cellsY lattice; result in [0, 1].
class ValueNoise {
  public:
    ValueNoise(Random& random, int cellsX, int cellsY);
    double at(double u, double v) const;

  private:
    double lattice(int i, int j) const;

    int cellsX_;
    int cellsY_;
    std::vector<double> values_;
};

// Several octaves of value noise, each with twice the lattice of the one before and
// `gain` times its weight; result normalised to [0, 1].
class FractalNoise {
  public:
    FractalNoise(Random& random, int cellsX, int cellsY, int octaves, double gain = 0.5);
    double at(double u, double v) const;

  private:
    std::vector<ValueNoise> octaves_;
    std::vector<double> weights_;
    double totalWeight_ = 0.0;
};

// Jittered points, one per lattice cell; distances measured in cell widths.
struct CellSample {
    double nearest = 0.0;        // distance to the closest point
    double secondNearest = 0.0;  // distance to the next closest
    int cellId = 0;              // stable number of the closest point's cell
    double dx = 0.0;             // offset from the closest point, in cells
    double dy = 0.0;
};

class CellNoise {
  public:
    CellNoise(Random& random, int cellsX, int cellsY);
    CellSample at(double u, double v) const;

  private:
    int cellsX_;
    int cellsY_;
    std::vector<double> jitterX_;
    std::vector<double> jitterY_;
};

// Wraps a tile fraction into [0, 1).
double wrapUnit(double value);

}  // namespace ridavez
