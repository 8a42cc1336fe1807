/*
 * Computes random patterns over a lattice whose indices wrap, so the last cell blends into the
 * first. The constructors draw all their random numbers up front, and the at() methods only read
 * them, so a position gives the same result on each call. FractalNoise sums several ValueNoise
 * layers, while CellNoise searches for the nearest jittered points.
 */
#include "tools/pictures/periodic_noise.h"

#include <cmath>
#include <limits>

namespace ridavez {

namespace {

// Rises from 0 to 1 with zero first and second derivatives at both ends, so neighbouring cells
// meet without a visible crease.
double smoothStep(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// The remainder of a negative number is negative in C++, hence the second step: index -1 with
// period 4 gives -1, then 3. The period must be positive.
int wrapIndex(int index, int period) {
    return ((index % period) + period) % period;
}

}  // namespace

// floor rounds towards minus infinity, so -0.25 becomes 0.75 and not 0.25.
double wrapUnit(double value) {
    return value - std::floor(value);
}

ValueNoise::ValueNoise(Random& random, int cellsX, int cellsY)
    : cellsX_(cellsX), cellsY_(cellsY), values_(static_cast<std::size_t>(cellsX * cellsY)) {
    for (double& value : values_)
        value = random.next();
}

double ValueNoise::lattice(int i, int j) const {
    return values_[static_cast<std::size_t>(wrapIndex(j, cellsY_) * cellsX_ +
                                            wrapIndex(i, cellsX_))];
}

double ValueNoise::at(double u, double v) const {
    const double x = wrapUnit(u) * cellsX_;
    const double y = wrapUnit(v) * cellsY_;
    const int i = static_cast<int>(std::floor(x));
    const int j = static_cast<int>(std::floor(y));
    const double tx = smoothStep(x - i);
    const double ty = smoothStep(y - j);
    // Blends along x on the two lattice rows around the point, then along y between them. With 4
    // cells, u = 0.9 gives x = 3.6, so columns 3 and 4 are used, and lattice() wraps 4 to 0.
    const double top = lattice(i, j) + (lattice(i + 1, j) - lattice(i, j)) * tx;
    const double bottom = lattice(i, j + 1) + (lattice(i + 1, j + 1) - lattice(i, j + 1)) * tx;
    return top + (bottom - top) * ty;
}

FractalNoise::FractalNoise(Random& random, int cellsX, int cellsY, int octaves, double gain) {
    double weight = 1.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Doubling keeps a whole number of cells per tile (4, 8, 16), so each octave still repeats
        // at the tile's edge.
        octaves_.emplace_back(random, cellsX << octave, cellsY << octave);
        weights_.push_back(weight);
        totalWeight_ += weight;
        weight *= gain;
    }
}

double FractalNoise::at(double u, double v) const {
    double sum = 0.0;
    for (std::size_t k = 0; k < octaves_.size(); ++k)
        sum += octaves_[k].at(u, v) * weights_[k];
    // With three octaves and gain 0.5 the weights 1, 0.5 and 0.25 add up to 1.75. At least one
    // octave is needed, or this divides zero by zero.
    return sum / totalWeight_;
}

CellNoise::CellNoise(Random& random, int cellsX, int cellsY)
    : cellsX_(cellsX),
      cellsY_(cellsY),
      jitterX_(static_cast<std::size_t>(cellsX * cellsY)),
      jitterY_(static_cast<std::size_t>(cellsX * cellsY)) {
    for (std::size_t k = 0; k < jitterX_.size(); ++k) {
        // The x and y draws alternate, so swapping them or splitting the loop would change the
        // pattern for a given random sequence.
        jitterX_[k] = random.next();
        jitterY_[k] = random.next();
    }
}

CellSample CellNoise::at(double u, double v) const {
    const double x = wrapUnit(u) * cellsX_;
    const double y = wrapUnit(v) * cellsY_;
    const int i = static_cast<int>(std::floor(x));
    const int j = static_cast<int>(std::floor(y));
    CellSample sample;
    sample.nearest = std::numeric_limits<double>::max();
    sample.secondNearest = std::numeric_limits<double>::max();
    // A point may lie anywhere in its cell, so the one in the sample's own cell can be up to 1.41
    // away. Cells outside this 5 x 5 block are at least 2 away and cannot hold a nearer one.
    for (int dj = -2; dj <= 2; ++dj) {
        for (int di = -2; di <= 2; ++di) {
            const int ci = i + di;
            const int cj = j + dj;
            const int id = wrapIndex(cj, cellsY_) * cellsX_ + wrapIndex(ci, cellsX_);
            // The jitter comes from the wrapped cell but is added to the unwrapped index, so
            // across the tile's edge the distance is measured to the copy next door, not to the
            // far side of the tile.
            const double px = ci + jitterX_[static_cast<std::size_t>(id)];
            const double py = cj + jitterY_[static_cast<std::size_t>(id)];
            const double distance = std::hypot(x - px, y - py);
            if (distance < sample.nearest) {
                // The old nearest moves down before it is overwritten, otherwise the second
                // distance would be lost.
                sample.secondNearest = sample.nearest;
                sample.nearest = distance;
                sample.cellId = id;
                sample.dx = x - px;
                sample.dy = y - py;
            } else if (distance < sample.secondNearest) {
                sample.secondNearest = distance;
            }
        }
    }
    return sample;
}

}  // namespace ridavez
