#include "solver/check.h"

#include <algorithm>
#include <bit>

#include "solver/board_state.h"

namespace solver {

namespace {

using detail::PackedClues;
using detail::PropagationStats;
using detail::Propagator;

Bitmap BitmapOfBoard(const PackedClues& clues, const LineCells* board) {
  Bitmap picture(clues.Width(), clues.Height());
  for (int row = 0; row < clues.Height(); ++row) {
    for (int column = 0; column < clues.Width(); ++column) {
      picture.Set(column, row, (board[row].filled >> column) & 1);
    }
  }
  return picture;
}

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
  d.line_solvable = !contradiction && known == cells;
  d.needed_search = false;
  return d;
}

// Depth-first search over one cell at a time, each guess followed by line logic, stopping at
// the second solution. Every board of the current path is kept, so backtracking is a pointer
// move; the frame stack only grows when the search goes deeper than before.
class UniquenessSearch {
 public:
  UniquenessSearch(const PackedClues& clues, std::int64_t budget)
      : clues_(clues),
        propagator_(clues),
        lines_(clues.LineCount()),
        cells_(clues.Width() * clues.Height()),
        budget_(budget) {}

  // Line logic from the empty board; false on a contradiction.
  bool Root(PropagationStats& stats) {
    EnsureDepth(0);
    std::fill(frames_.begin(), frames_.begin() + lines_, LineCells{});
    known_[0] = 0;
    propagator_.QueueAll();
    return propagator_.Run(Frame(0), known_[0], &stats);
  }

  int Known() const { return known_[0]; }
  const LineCells* RootBoard() const { return frames_.data(); }

  void Explore() { Explore(0); }

  std::vector<Bitmap>& Solutions() { return solutions_; }
  bool OutOfBudget() const { return out_of_budget_; }
  std::int64_t Nodes() const { return nodes_; }

 private:
  LineCells* Frame(int depth) { return frames_.data() + static_cast<std::size_t>(depth) * lines_; }

  void EnsureDepth(int depth) {
    const std::size_t needed = static_cast<std::size_t>(depth + 1) * lines_;
    if (frames_.size() < needed) {
      frames_.resize(std::max(needed, frames_.size() * 2));
      known_.resize(frames_.size() / lines_);
    }
  }

  // The unknown cell to guess: in the line with the fewest unknown cells, where either value
  // tends to settle much of that line at once.
  void PickCell(const LineCells* board, int& column, int& row) const {
    const int height = clues_.Height();
    int best_line = -1;
    int best_unknown = 1 << 30;
    for (int line = 0; line < lines_; ++line) {
      const int length = clues_.LineLength(line);
      const int unknown = length - std::popcount(board[line].filled | board[line].empty);
      if (unknown > 0 && unknown < best_unknown) {
        best_unknown = unknown;
        best_line = line;
      }
    }
    const std::uint64_t decided = board[best_line].filled | board[best_line].empty;
    const int at = std::countr_one(decided);
    if (best_line < height) {
      row = best_line;
      column = at;
    } else {
      column = best_line - height;
      row = at;
    }
  }

  void Explore(int depth) {
    if (known_[depth] == cells_) {
      solutions_.push_back(BitmapOfBoard(clues_, Frame(depth)));
      return;
    }
    if (nodes_ >= budget_) {
      out_of_budget_ = true;
      return;
    }
    ++nodes_;
    int column = 0;
    int row = 0;
    PickCell(Frame(depth), column, row);
    for (bool filled : {true, false}) {
      EnsureDepth(depth + 1);
      std::copy_n(Frame(depth), lines_, Frame(depth + 1));
      known_[depth + 1] = known_[depth] + 1;
      propagator_.SetCell(Frame(depth + 1), column, row, filled);
      if (propagator_.Run(Frame(depth + 1), known_[depth + 1])) Explore(depth + 1);
      if (solutions_.size() >= 2 || out_of_budget_) return;
    }
  }

  const PackedClues& clues_;
  Propagator propagator_;
  int lines_;
  int cells_;
  std::int64_t budget_;
  std::int64_t nodes_ = 0;
  bool out_of_budget_ = false;
  std::vector<LineCells> frames_;
  std::vector<int> known_;
  std::vector<Bitmap> solutions_;
};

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
  if (!result.problem.empty()) return result;
  const PackedClues clues(puzzle);
  if (clues.Impossible()) {
    result.verdict = Verdict::NoSolution;
    return result;
  }
  const int cells = puzzle.width * puzzle.height;
  UniquenessSearch search(clues, std::max<std::int64_t>(options.node_budget, 0));
  PropagationStats stats;
  const bool consistent = search.Root(stats);
  result.difficulty = DifficultyOfRoot(stats, !consistent, search.Known(), cells);
  if (!consistent) {
    result.verdict = Verdict::NoSolution;
  } else if (result.difficulty.line_solvable) {
    result.verdict = Verdict::Unique;
    result.solutions.push_back(BitmapOfBoard(clues, search.RootBoard()));
  } else {
    result.difficulty.needed_search = true;
    search.Explore();
    result.nodes = search.Nodes();
    if (search.Solutions().size() >= 2) {
      result.verdict = Verdict::Multiple;
    } else if (search.OutOfBudget()) {
      result.verdict = Verdict::Undecided;
    } else {
      result.verdict = search.Solutions().empty() ? Verdict::NoSolution : Verdict::Unique;
    }
    if (result.verdict != Verdict::Undecided) result.solutions = std::move(search.Solutions());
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
  for (int row = 0; row < grid.height; ++row) {
    for (int column = 0; column < grid.width; ++column) {
      if ((board[row].filled >> column) & 1) grid.Set(column, row, Cell::Filled);
      if ((board[row].empty >> column) & 1) grid.Set(column, row, Cell::Empty);
    }
  }
  return consistent;
}

bool LineSolvable(const Puzzle& puzzle) {
  return MeasureDifficulty(puzzle).line_solvable;
}

Difficulty MeasureDifficulty(const Puzzle& puzzle) {
  if (!ValidatePuzzle(puzzle).empty()) return {};
  const PackedClues clues(puzzle);
  if (clues.Impossible()) return {};
  UniquenessSearch search(clues, 0);
  PropagationStats stats;
  const bool consistent = search.Root(stats);
  Difficulty d = DifficultyOfRoot(stats, !consistent, search.Known(), puzzle.width * puzzle.height);
  d.score = Score(d, 0);
  return d;
}

}  // namespace solver
