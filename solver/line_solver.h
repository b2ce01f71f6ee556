#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "solver/puzzle.h"

namespace solver {

// One line as two masks over bits 0..length-1; a cell in neither mask is unknown. Bit i is
// cell i in reading order (leftmost cell of a row, topmost of a column).
struct LineCells {
  std::uint64_t filled = 0;
  std::uint64_t empty = 0;
  friend bool operator==(const LineCells&, const LineCells&) = default;
};

// The exact line solver: finds every cell that has the same value in all placements of the
// runs that agree with the known cells, by reachability over (position, run index). It works
// on whole 64-bit masks, so a call costs O(runs × longest run) word operations and never
// allocates; an instance is the caller's reusable scratch space.
class LineSolver {
 public:
  // Runs are in reading order, each at least 1 (drop zeros first), length in
  // 1..kMaxLineLength. On success widens `cells` with the certain cells and returns true;
  // returns false when no placement agrees with the known cells (cells is then unchanged).
  bool Solve(std::span<const std::uint8_t> runs, int length, LineCells& cells);

  // Convenience form over Cell values; runs may contain zeros and any values. Returns false
  // on a contradiction, which includes runs that cannot be valid (negative, longer than the
  // line) and lines longer than kMaxLineLength; the line is then unchanged.
  bool Solve(std::span<const int> runs, std::span<Cell> line);

 private:
  static constexpr int kMaxRuns = kMaxLineLength / 2 + 1;
  // Reachable prefix lengths after each run count, forward and mirrored.
  std::array<std::uint64_t, kMaxRuns + 1> forward_{};
  std::array<std::uint64_t, kMaxRuns + 1> backward_{};
  std::array<std::uint64_t, kMaxRuns> fits_{};  // where each run fits the known cells
  std::array<std::uint8_t, kMaxRuns> reversed_runs_{};
};

}  // namespace solver
