/*
 * Judges whether a puzzle has no solution, one or several, and how far line logic gets with it.
 * CheckPuzzle validates, packs the clues, runs the root propagation and explores further only if
 * cells stay open. MeasureDifficulty stops after the root, while Propagate applies line logic to a
 * caller's grid. Validation comes first in all three, because PackedClues expects a puzzle that
 * passed it.
 */
#include "solver/check.h"

#include <algorithm>
#include <bit>

#include "solver/board_state.h"
#include "solver/search.h"

namespace solver {

namespace {

using detail::PackedClues;
using detail::PropagationStats;
using detail::Propagator;
using detail::UniquenessSearch;

// Reads the rows alone, as they hold every cell. An undecided cell would come out as not filled,
// so the board must be complete.
Bitmap BitmapOfBoard(const PackedClues& clues, const LineCells* board) {
  Bitmap picture(clues.Width(), clues.Height());
  for (int row = 0; row < clues.Height(); ++row) {
    for (int column = 0; column < clues.Width(); ++column) {
      picture.Set(column, row, (board[row].filled >> column) & 1);
    }
  }
  return picture;
}

// Bit 40 lifts boards that line logic cannot finish above the line-solvable ones. Below it the
// open cells outweigh the nodes, which are capped at 1048575 to stay under bit 20. A solvable
// board with 12 passes and 340 line solves scores 1200340.
std::int64_t Score(const Difficulty& d, std::int64_t nodes) {
  if (d.line_solvable) return std::int64_t{d.passes} * 100000 + d.line_solves;
  return std::int64_t{1} << 40 | std::int64_t{d.cells_left} << 20 |
         std::min<std::int64_t>(nodes, (1 << 20) - 1);
}

Difficulty DifficultyOfRoot(const PropagationStats& stats, bool contradiction, int known,
                            int cells) {
  Difficulty d;
  d.passes = stats.passes;
  d.line_solves = stats.line_solves;
  d.min_cells_per_pass = stats.min_cells_per_pass;
  d.cells_left = cells - known;
  // Both tests are needed, since a contradiction can show after the last cell has been counted.
  d.line_solvable = !contradiction && known == cells;
  d.needed_search = false;
  return d;
}

}  // namespace

const char* VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Invalid:
      return "invalid";
    case Verdict::NoSolution:
      return "no solution";
    case Verdict::Unique:
      return "unique";
    case Verdict::Multiple:
      return "multiple solutions";
    case Verdict::Undecided:
      return "undecided";
  }
  return "unknown";
}

CheckResult CheckPuzzle(const Puzzle& puzzle, const CheckOptions& options) {
  CheckResult result;
  result.problem = ValidatePuzzle(puzzle);
  // The verdict is still its initial Invalid here.
  if (!result.problem.empty()) return result;
  const PackedClues clues(puzzle);
  if (clues.Impossible()) {
    result.verdict = Verdict::NoSolution;
    return result;
  }
  const int cells = puzzle.width * puzzle.height;
  UniquenessSearch search(clues, std::max<std::int64_t>(options.node_budget, 0),
                          std::max<std::int64_t>(options.guessing_nodes, 0));
  PropagationStats stats;
  const bool consistent = search.Root(stats);
  result.difficulty = DifficultyOfRoot(stats, !consistent, search.RootKnown(), cells);
  if (!consistent) {
    result.verdict = Verdict::NoSolution;
  } else if (result.difficulty.line_solvable) {
    // Line logic only makes forced deductions, so a complete, consistent board is the only
    // solution.
    result.verdict = Verdict::Unique;
    result.solutions.push_back(BitmapOfBoard(clues, search.RootBoard()));
  } else {
    result.difficulty.needed_search = true;
    search.Explore();
    result.nodes = search.Nodes();
    result.difficulty.needed_probing = search.Probed();
    // Two solutions settle the matter even if the budget also ran out, so this test comes first.
    // Zero or one proves something only when the search ran to its end.
    if (search.Solutions().size() >= 2) {
      result.verdict = Verdict::Multiple;
    } else if (search.OutOfBudget()) {
      result.verdict = Verdict::Undecided;
    } else {
      result.verdict = search.Solutions().empty() ? Verdict::NoSolution : Verdict::Unique;
    }
    // A single picture found before the budget ran out is left out, as it is not proven unique.
    if (result.verdict != Verdict::Undecided) result.solutions = search.Solutions();
  }
  result.difficulty.score = Score(result.difficulty, result.nodes);
  return result;
}

bool Propagate(const Puzzle& puzzle, CellGrid& grid) {
  if (!ValidatePuzzle(puzzle).empty() || grid.width != puzzle.width ||
      grid.height != puzzle.height ||
      grid.cells.size() != static_cast<std::size_t>(grid.width) * grid.height) {
    return false;
  }
  const PackedClues clues(puzzle);
  if (clues.Impossible()) return false;
  std::vector<LineCells> board(static_cast<std::size_t>(clues.LineCount()));
  int known = 0;
  for (int row = 0; row < grid.height; ++row) {
    for (int column = 0; column < grid.width; ++column) {
      const Cell cell = grid.At(column, row);
      if (cell == Cell::Unknown) continue;
      const bool filled = cell == Cell::Filled;
      (filled ? board[row].filled : board[row].empty) |= std::uint64_t{1} << column;
      (filled ? board[grid.height + column].filled : board[grid.height + column].empty) |=
          std::uint64_t{1} << row;
      ++known;
    }
  }
  Propagator propagator(clues);
  propagator.QueueAll();
  const bool consistent = propagator.Run(board.data(), known);
  // The deductions are copied back even after a contradiction; cells still unknown are left
  // untouched.
  for (int row = 0; row < grid.height; ++row) {
    for (int column = 0; column < grid.width; ++column) {
      if ((board[row].filled >> column) & 1) grid.Set(column, row, Cell::Filled);
      if ((board[row].empty >> column) & 1) grid.Set(column, row, Cell::Empty);
    }
  }
  return consistent;
}

bool LineSolvable(const Puzzle& puzzle) {
  // Invalid or impossible puzzles give a default Difficulty, so the answer for them is false.
  return MeasureDifficulty(puzzle).line_solvable;
}

Difficulty MeasureDifficulty(const Puzzle& puzzle) {
  if (!ValidatePuzzle(puzzle).empty()) return {};
  const PackedClues clues(puzzle);
  if (clues.Impossible()) return {};
  // Zero budgets are enough because only the root step is used and Explore is not called.
  UniquenessSearch search(clues, 0, 0);
  PropagationStats stats;
  const bool consistent = search.Root(stats);
  Difficulty d =
      DifficultyOfRoot(stats, !consistent, search.RootKnown(), puzzle.width * puzzle.height);
  d.score = Score(d, 0);
  return d;
}

}  // namespace solver
