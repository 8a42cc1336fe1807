#pragma once

// A small two-index table read as grid(a, b), so the game's tables keep the shape
// they are described with (handRank(slot, seat), scoreTable(row, team)).

#include <cassert>
#include <vector>

namespace ridavez {

template <typename T>
class Grid {
  public:
    Grid() = default;
    Grid(int rows, int columns, T value = T{}) { resize(rows, columns, value); }

    // Indices run 0..rows and 0..columns inclusive, so 1-based tables need no offsets.
    void resize(int rows, int columns, T value = T{}) {
        rows_ = rows;
        columns_ = columns;
        cells_.assign(static_cast<size_t>((rows + 1) * (columns + 1)), value);
    }
    void fill(T value) { cells_.assign(cells_.size(), value); }

    T& operator()(int row, int column) { return cells_[index(row, column)]; }
    const T& operator()(int row, int column) const { return cells_[index(row, column)]; }

    // Row 0 of a column; row r of it is r * rowStride() further on. For loops down many
    // rows, which would otherwise work out every cell's place again.
    T* columnData(int column) { return cells_.data() + index(0, column); }
    const T* columnData(int column) const { return cells_.data() + index(0, column); }
    size_t rowStride() const { return static_cast<size_t>(columns_) + 1; }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool operator==(const Grid&) const = default;

  private:
    size_t index(int row, int column) const {
        assert(row >= 0 && row <= rows_ && column >= 0 && column <= columns_);
        return static_cast<size_t>(row * (columns_ + 1) + column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};

}  // namespace ridavez
