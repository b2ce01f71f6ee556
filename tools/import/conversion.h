#pragma once

#include <string>
#include <vector>

#include "coverage.h"
#include "solver/puzzle.h"

namespace nonogram::import {

struct ConversionOptions {
  // Tried in order; a threshold that needs no repair beats an earlier one that does.
  std::vector<float> thresholds{0.5f, 0.4f, 0.35f};
  int max_flips = 3;         // repair steps allowed when line logic stalls
  int flip_candidates = 12;  // undecided cells nearest the threshold tried per step
  double min_fill = 0.15;    // share of filled cells, inclusive
  double max_fill = 0.85;
  int max_isolated = 2;  // filled cells with no filled neighbour: specks, not picture
};

struct Conversion {
  bool accepted = false;
  solver::Bitmap grid;  // the best attempt, also when rejected
  float threshold = 0.0f;
  int flips = 0;          // cells changed from the plain threshold to make it line-solvable
  std::string rejection;  // why it was rejected, empty when accepted
};

// Cells at or above the threshold are filled.
solver::Bitmap ApplyThreshold(const Coverage& coverage, float threshold);

double FillShare(const solver::Bitmap& grid);
int IsolatedCells(const solver::Bitmap& grid);

// Cells line logic leaves undecided on the grid's own clues (row-major indices);
// empty means line-solvable and therefore unique.
std::vector<std::size_t> UndecidedCells(const solver::Bitmap& grid);

// Thresholds the coverage into a puzzle that is line-solvable and neither nearly
// blank nor nearly full. When line logic stalls it flips, up to max_flips times,
// the undecided cell whose coverage is nearest the threshold, choosing each time
// the flip that leaves the fewest undecided cells: such cells are the ones the
// eye cannot tell either way, so the picture barely changes.
Conversion Convert(const Coverage& coverage, const ConversionOptions& options);

}  // namespace nonogram::import
