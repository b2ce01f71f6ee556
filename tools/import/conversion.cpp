/*
 * Turns coverage values into a filled/empty grid that line logic can solve from its own clues.
 * Convert tries each threshold, first as it is and then with a few repaired cells, and returns the
 * first grid that passes the fill, speck and solvability checks. Repair and Convert both rely on
 * UndecidedCells, which rebuilds the clues and runs the solver each time it is called, so those
 * calls dominate the cost. A rejected result still carries a grid and a reason to show.
 */
#include "conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "solver/check.h"

namespace nonogram::import {
namespace {

// Zero undecided cells means the grid is line-solvable.
struct Attempt {
  solver::Bitmap grid;
  int flips = 0;
  std::size_t undecided = 0;
};

std::string Format(const char* fmt, double a, double b = 0.0) {
  char text[128];
  std::snprintf(text, sizeof text, fmt, a, b);
  return text;
}

// Greedy repair: each round tries the candidate flips one at a time and keeps the one that leaves
// the fewest undecided cells, even if that is no fewer than before. With max_flips at 0 it only
// measures the grid. Each trial is a full solver run, so 3 flips with 12 candidates cost up to 1 +
// 3 * 12 = 37 runs per threshold.
Attempt Repair(const Coverage& coverage, float threshold, solver::Bitmap grid, int max_flips,
               int flip_candidates) {
  Attempt attempt{std::move(grid), 0, 0};
  std::vector<std::size_t> undecided = UndecidedCells(attempt.grid);
  while (!undecided.empty() && attempt.flips < max_flips) {
    // Sorted again every round because the list from the last trial comes back in row-major order.
    std::sort(undecided.begin(), undecided.end(), [&](std::size_t a, std::size_t b) {
      return std::fabs(coverage.value[a] - threshold) < std::fabs(coverage.value[b] - threshold);
    });
    if (undecided.size() > static_cast<std::size_t>(flip_candidates))
      undecided.resize(flip_candidates);
    std::size_t best_cell = undecided.front();
    std::vector<std::size_t> best_left;
    bool have_best = false;
    for (std::size_t cell : undecided) {
      attempt.grid.cells[cell] ^= 1;
      std::vector<std::size_t> left = UndecidedCells(attempt.grid);
      // Undoes the trial flip, so every candidate is judged against the same grid.
      attempt.grid.cells[cell] ^= 1;
      // Strictly fewer, so a tie goes to the earlier candidate, whose coverage is at least as near
      // the threshold.
      if (!have_best || left.size() < best_left.size()) {
        best_cell = cell;
        best_left = std::move(left);
        have_best = true;
      }
    }
    attempt.grid.cells[best_cell] ^= 1;
    ++attempt.flips;
    // The winning trial already holds the undecided cells of the new grid, which saves another
    // solver run.
    undecided = std::move(best_left);
  }
  attempt.undecided = undecided.size();
  return attempt;
}

}  // namespace

solver::Bitmap ApplyThreshold(const Coverage& coverage, float threshold) {
  solver::Bitmap grid(coverage.size, coverage.size);
  for (std::size_t i = 0; i < coverage.value.size(); ++i)
    grid.cells[i] = coverage.value[i] >= threshold ? 1 : 0;
  return grid;
}

double FillShare(const solver::Bitmap& grid) {
  if (grid.cells.empty()) return 0.0;
  const auto filled =
      std::count_if(grid.cells.begin(), grid.cells.end(), [](auto c) { return c != 0; });
  return static_cast<double>(filled) / static_cast<double>(grid.cells.size());
}

// Diagonal neighbours do not count, so two cells touching only at a corner are both isolated.
int IsolatedCells(const solver::Bitmap& grid) {
  int isolated = 0;
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      if (!grid.At(x, y)) continue;
      const bool neighbour =
          (x > 0 && grid.At(x - 1, y)) || (x + 1 < grid.width && grid.At(x + 1, y)) ||
          (y > 0 && grid.At(x, y - 1)) || (y + 1 < grid.height && grid.At(x, y + 1));
      if (!neighbour) ++isolated;
    }
  }
  return isolated;
}

// The solver gets only the clues, not the picture, so a cell it settles follows from the clues
// alone.
std::vector<std::size_t> UndecidedCells(const solver::Bitmap& grid) {
  const solver::Puzzle puzzle = solver::PuzzleFromBitmap(grid);
  solver::CellGrid state(grid.width, grid.height);
  solver::Propagate(puzzle, state);
  std::vector<std::size_t> undecided;
  for (std::size_t i = 0; i < state.cells.size(); ++i) {
    if (state.cells[i] == solver::Cell::Unknown) undecided.push_back(i);
  }
  return undecided;
}

Conversion Convert(const Coverage& coverage, const ConversionOptions& options) {
  auto fill_ok = [&](const solver::Bitmap& grid) {
    const double fill = FillShare(grid);
    return fill >= options.min_fill && fill <= options.max_fill;
  };
  Conversion result;
  // Stays in place only when the threshold list is empty.
  result.rejection = "no threshold given";
  // What to show for a rejected picture: the nearest miss if some threshold got as
  // far as line logic, otherwise why the first threshold failed.
  bool have_near_miss = false;
  std::size_t near_miss_undecided = 0;

  // First pass: plain thresholds only; second pass: with repair.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1 && options.max_flips <= 0) break;
    for (float threshold : options.thresholds) {
      solver::Bitmap grid = ApplyThreshold(coverage, threshold);
      // The first threshold's failure is recorded once, and any near miss found later replaces it.
      const bool first_look = pass == 0 && threshold == options.thresholds.front();
      std::string problem;
      // These cheap checks come before the solver. With the default limits, 10 filled cells of 100
      // give "10% filled" and the threshold is skipped.
      if (!fill_ok(grid)) {
        problem = Format("%.0f%% filled", FillShare(grid) * 100.0);
      } else if (const int isolated = IsolatedCells(grid); isolated > options.max_isolated) {
        problem = Format("%.0f isolated cells", isolated);
      }
      if (!problem.empty()) {
        if (first_look) {
          result.grid = std::move(grid);
          result.threshold = threshold;
          result.rejection = problem;
        }
        continue;
      }
      Attempt attempt = Repair(coverage, threshold, std::move(grid),
                               pass == 0 ? 0 : options.max_flips, options.flip_candidates);
      // Flips change the fill share and can create specks, so both limits are checked again on the
      // repaired grid.
      if (attempt.undecided == 0 && fill_ok(attempt.grid) &&
          IsolatedCells(attempt.grid) <= options.max_isolated) {
        result.accepted = true;
        result.grid = std::move(attempt.grid);
        result.threshold = threshold;
        result.flips = attempt.flips;
        result.rejection.clear();
        return result;
      }
      // The near miss is kept across both passes, and on a tie the earlier attempt stays. A
      // repaired grid that became solvable but broke a limit counts as 0 undecided, so it outranks
      // stalled ones.
      if (!have_near_miss || attempt.undecided < near_miss_undecided) {
        have_near_miss = true;
        near_miss_undecided = attempt.undecided;
        result.grid = std::move(attempt.grid);
        result.threshold = threshold;
        result.flips = attempt.flips;
        result.rejection = attempt.undecided > 0 ? Format("line logic leaves %.0f cells undecided",
                                                          static_cast<double>(attempt.undecided))
                                                 : "repair made it too full, too empty or specked";
      }
    }
  }
  return result;
}

}  // namespace nonogram::import
