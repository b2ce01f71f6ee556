#pragma once

#include <cstddef>
#include <vector>

namespace model {

// A square grid of ints indexed (column, row), column 0 at the left and row 0 at the top.
// Cells are stored column by column, each column top to bottom: the order of the level line
// and of the board-state string, so both are read straight into place.
class Grid {
 public:
  Grid() = default;
  explicit Grid(int size, int value = 0)
      : size_(size > 0 ? size : 0),
        cells_(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_), value) {}

  int Size() const { return size_; }

  int& operator()(int column, int row) { return cells_[Index(column, row)]; }
  int operator()(int column, int row) const { return cells_[Index(column, row)]; }

  bool Contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < size_ && row < size_;
  }

  // Column-major cells: index column * Size() + row.
  const std::vector<int>& Cells() const { return cells_; }
  std::vector<int>& MutableCells() { return cells_; }

  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(column) * static_cast<std::size_t>(size_) +
           static_cast<std::size_t>(row);
  }

  int size_ = 0;
  std::vector<int> cells_;
};

}  // namespace model
