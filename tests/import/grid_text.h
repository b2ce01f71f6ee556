#pragma once

#include <string>
#include <vector>

#include "solver/puzzle.h"

namespace nonogram::import::testing {

// Rows of '#' and '.' as a bitmap, so expected pictures read like the .pics files.
inline solver::Bitmap GridFromRows(const std::vector<std::string>& rows) {
  solver::Bitmap grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) grid.Set(x, y, rows[y][x] == '#');
  }
  return grid;
}

inline std::vector<std::string> RowsOf(const solver::Bitmap& grid) {
  std::vector<std::string> rows;
  for (int y = 0; y < grid.height; ++y) {
    std::string row;
    for (int x = 0; x < grid.width; ++x) row += grid.At(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

}  // namespace nonogram::import::testing
