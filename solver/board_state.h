#pragma once

// The solver's working form of a board and the queue-driven propagation over it. Internal to
// the solver; the public entry points are in check.h.

#include <cstdint>
#include <span>
#include <vector>

#include "solver/line_solver.h"
#include "solver/puzzle.h"

namespace solver::detail {

// A puzzle's clues packed for the hot loop. Lines 0..height-1 are the rows, height.. the
// columns. Expects a puzzle that passed ValidatePuzzle.
class PackedClues {
 public:
  explicit PackedClues(const Puzzle& puzzle);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int LineCount() const { return width_ + height_; }
  int LineLength(int line) const { return line < height_ ? width_ : height_; }
  std::span<const std::uint8_t> Runs(int line) const {
    return {runs_.data() + offsets_[line], runs_.data() + offsets_[line + 1]};
  }
  // Some clue can never fit its line (a run longer than the line, too many runs).
  bool Impossible() const { return impossible_; }

 private:
  int width_;
  int height_;
  bool impossible_ = false;
  std::vector<std::uint8_t> runs_;
  std::vector<std::size_t> offsets_;
};

// What line logic did on one propagation.
struct PropagationStats {
  int passes = 0;
  int line_solves = 0;
  int min_cells_per_pass = 0;  // over passes that decided something
};

// A board is LineCount() LineCells, rows first; every cell is kept in both its row and its
// column. The propagator owns the queue and the line solver's scratch; after construction (and
// EnableMemo) it does not allocate.
class Propagator {
 public:
  explicit Propagator(const PackedClues& clues);

  // Remembers line results from now on; worth its setup only for long searches.
  void EnableMemo();
  // Queues every line (for a fresh board).
  void QueueAll();
  // Decides one unknown cell in both of its lines and queues them; the caller counts it.
  void SetCell(LineCells* board, int column, int row, bool filled);
  // Re-solves queued lines until nothing changes. `known` counts decided cells and is kept up
  // to date. Returns false on a contradiction (the queue is then cleared).
  bool Run(LineCells* board, int& known, PropagationStats* stats = nullptr);

 private:
  void Queue(int line);
  void ClearQueue();
  // The line solver behind a small per-line memo: searches and probes present the same line
  // states over and over.
  bool SolveLine(int line, LineCells& cells);

  struct MemoEntry {
    LineCells in{~std::uint64_t{0}, ~std::uint64_t{0}};  // never a real input: marks unused
    LineCells out;
    bool ok = false;
  };
  static constexpr int kMemoBits = 6;

  const PackedClues& clues_;
  LineSolver solver_;
  std::vector<int> current_;
  std::vector<int> next_;
  std::vector<std::uint8_t> queued_;
  std::vector<MemoEntry> memo_;
};

}  // namespace solver::detail
