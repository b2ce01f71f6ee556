#pragma once

// Pictures written as text for the solver tests: one string per row, '#' filled, '.' empty.

#include <string>
#include <vector>

#include "solver/puzzle.h"

namespace solver::testing {

inline Bitmap BitmapOfText(const std::vector<std::string>& rows) {
  Bitmap picture(rows.empty() ? 0 : static_cast<int>(rows[0].size()),
                 static_cast<int>(rows.size()));
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      picture.Set(column, row, rows[row][column] == '#');
    }
  }
  return picture;
}

inline std::string TextOfBitmap(const Bitmap& picture) {
  std::string text;
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      text += picture.At(column, row) ? '#' : '.';
    }
    text += '\n';
  }
  return text;
}

}  // namespace solver::testing
