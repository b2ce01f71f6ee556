#pragma once

#include <vector>

#include "model/grid.h"

namespace board {

// The clue lists of a solution, each list nearest-the-board first: a row's rightmost run
// first, a column's bottom run first. A line without a filled cell gets the single clue 0.
struct ClueLists {
  std::vector<std::vector<int>> rows;
  std::vector<std::vector<int>> columns;
  int longestRow = 0;     // most clues in any row
  int tallestColumn = 0;  // most clues in any column
};

// `filled(c, r)` reads the solution; the board is width x height.
template <class Filled>
ClueLists DeriveClues(int width, int height, Filled filled) {
  ClueLists lists;
  lists.columns.resize(static_cast<std::size_t>(width));
  lists.rows.resize(static_cast<std::size_t>(height));
  auto close = [](std::vector<int>& list, int& n) {
    if (n > 0) list.push_back(n);
    n = 0;
  };
  for (int c = 0; c < width; ++c) {
    auto& list = lists.columns[static_cast<std::size_t>(c)];
    int n = 0;
    for (int r = height - 1; r >= 0; --r) {
      if (filled(c, r))
        ++n;
      else
        close(list, n);
    }
    if (n > 0 || list.empty()) list.push_back(n);
    if (static_cast<int>(list.size()) > lists.tallestColumn)
      lists.tallestColumn = static_cast<int>(list.size());
  }
  for (int r = 0; r < height; ++r) {
    auto& list = lists.rows[static_cast<std::size_t>(r)];
    int n = 0;
    for (int c = width - 1; c >= 0; --c) {
      if (filled(c, r))
        ++n;
      else
        close(list, n);
    }
    if (n > 0 || list.empty()) list.push_back(n);
    if (static_cast<int>(list.size()) > lists.longestRow)
      lists.longestRow = static_cast<int>(list.size());
  }
  return lists;
}

}  // namespace board
