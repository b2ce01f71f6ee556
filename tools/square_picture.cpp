/*
 * Counts, mirrors and writes out a square picture; ToLevelCells follows the stored column order,
 * while ToRows goes across the columns to give readable rows.
 */
#include "tools/square_picture.h"

#include <numeric>

namespace levels_tool {

int SquarePicture::FilledCount() const {
  // The sum equals the count because Set stores only 0 or 1.
  return std::accumulate(cells_.begin(), cells_.end(), 0);
}

double SquarePicture::FillRatio() const {
  if (cells_.empty()) return 0.0;
  return static_cast<double>(FilledCount()) / static_cast<double>(cells_.size());
}

SquarePicture SquarePicture::MirroredLeftRight() const {
  SquarePicture mirror(size_);
  for (int c = 0; c < size_; ++c) {
    // In a picture of size 5, column 0 goes to column 4 and column 2 stays.
    for (int r = 0; r < size_; ++r) mirror.Set(size_ - 1 - c, r, Filled(c, r));
  }
  return mirror;
}

std::string SquarePicture::ToLevelCells() const {
  std::string text;
  text.reserve(cells_.size() * 2);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    if (k != 0) text += ',';
    text += cells_[k] != 0 ? '1' : '0';
  }
  return text;
}

std::string SquarePicture::ToRows() const {
  std::string text;
  text.reserve(static_cast<std::size_t>(size_ * (size_ + 1)));
  for (int r = 0; r < size_; ++r) {
    for (int c = 0; c < size_; ++c) text += Filled(c, r) ? '#' : '.';
    text += '\n';
  }
  return text;
}

}  // namespace levels_tool
