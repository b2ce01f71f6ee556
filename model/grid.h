#pragma once

#include <cstddef>
#include <vector>

namespace model {

// A grid of ints indexed (column, row), column 0 at the left and row 0 at the top. Levels are
// square; the tutorial's small boards are not. Cells are stored column by column, each column
// top to bottom: the order of the level line and of the board-state string, so both are read
// straight into place.
class Grid {
 public:
  Grid() = default;
  explicit Grid(int size, int value = 0) : Grid(size, size, value) {}
  Grid(int width, int height, int value)
      : width_(width > 0 && height > 0 ? width : 0),
        height_(width > 0 && height > 0 ? height : 0),
        cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), value) {}

  // The side of a square grid (its width).
  int Size() const { return width_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  int& operator()(int column, int row) { return cells_[Index(column, row)]; }
  int operator()(int column, int row) const { return cells_[Index(column, row)]; }

  bool Contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < width_ && row < height_;
  }

  // Column-major cells: index column * Height() + row.
  const std::vector<int>& Cells() const { return cells_; }
  std::vector<int>& MutableCells() { return cells_; }

  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(column) * static_cast<std::size_t>(height_) +
           static_cast<std::size_t>(row);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<int> cells_;
};

}  // namespace model
