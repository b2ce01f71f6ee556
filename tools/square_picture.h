#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace levels_tool {

// A square black-and-white picture, stored column by column like a level line: cell k is
// column k / size, row k % size, row 0 at the top.
class SquarePicture {
 public:
  SquarePicture() = default;
  explicit SquarePicture(int size)
      : size_(size), cells_(static_cast<std::size_t>(size * size), 0) {}

  int Size() const { return size_; }
  bool Filled(int column, int row) const { return cells_[Index(column, row)] != 0; }
  void Set(int column, int row, bool filled) { cells_[Index(column, row)] = filled ? 1 : 0; }

  int FilledCount() const;
  // Share of filled cells, 0 for an empty grid.
  double FillRatio() const;

  // The left-right mirror image.
  SquarePicture MirroredLeftRight() const;

  // "1"/"0" cells joined by commas in the level-line order.
  std::string ToLevelCells() const;
  // One text row per grid row, '#' filled and '.' empty, each ended by '\n'.
  std::string ToRows() const;

  const std::vector<std::uint8_t>& ColumnMajorCells() const { return cells_; }

  bool operator==(const SquarePicture& other) const = default;
  bool operator<(const SquarePicture& other) const {
    return size_ != other.size_ ? size_ < other.size_ : cells_ < other.cells_;
  }

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(column * size_ + row);
  }

  int size_ = 0;
  std::vector<std::uint8_t> cells_;
};

}  // namespace levels_tool
