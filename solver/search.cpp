/*
 * Looks for up to two distinct solutions by fixing one cell at a time and letting the propagator
 * work out what follows. Root has to run first: it fills frame 0, from which Explore starts Guess
 * and, if that uses up its share of nodes, Probe. Both build child boards in the next frame
 * through TryCell, and share the node count, the solutions and the out-of-budget flag, which Done
 * reads to unwind the recursion.
 */
#include "solver/search.h"

#include <algorithm>
#include <bit>

namespace solver::detail {

namespace {

constexpr std::int64_t kNodesBeforeMemo = 32;

}  // namespace

UniquenessSearch::UniquenessSearch(const PackedClues& clues, std::int64_t budget,
                                   std::int64_t guessing_nodes)
    : clues_(clues),
      propagator_(clues),
      lines_(clues.LineCount()),
      cells_(clues.Width() * clues.Height()),
      budget_(budget),
      guessing_nodes_(guessing_nodes) {}

// The resize can move every frame, so pointers from Frame may be stale after a call that goes
// deeper. Sizes stay whole multiples of lines_, which gives known_ one count per frame.
void UniquenessSearch::EnsureDepth(int depth) {
  const std::size_t needed = static_cast<std::size_t>(depth + 1) * lines_;
  if (frames_.size() < needed) {
    frames_.resize(std::max(needed, frames_.size() * 2));
    known_.resize(frames_.size() / lines_);
  }
}

bool UniquenessSearch::Root(PropagationStats& stats) {
  EnsureDepth(0);
  std::fill(frames_.begin(), frames_.begin() + lines_, LineCells{});
  known_[0] = 0;
  propagator_.QueueAll();
  return propagator_.Run(Frame(0), known_[0], &stats);
}

// Comparing with the first solution is enough, because the search stops at the second; on a
// complete board the filled masks of the rows determine the picture.
void UniquenessSearch::Record(const LineCells* board) {
  const int height = clues_.Height();
  if (!solutions_.empty()) {
    // Probing can reach the same solution again from another cell.
    bool same = true;
    for (int row = 0; row < height && same; ++row) same = board[row].filled == first_rows_[row];
    if (same) return;
  }
  if (solutions_.empty()) {
    first_rows_.clear();
    for (int row = 0; row < height; ++row) first_rows_.push_back(board[row].filled);
  }
  Bitmap picture(clues_.Width(), height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < clues_.Width(); ++column) {
      picture.Set(column, row, (board[row].filled >> column) & 1);
    }
  }
  solutions_.push_back(std::move(picture));
}

// The parent board stays as it was, so a failed child needs no undo: the next try overwrites it.
// The 1 added is the chosen cell; Run adds those it derives.
bool UniquenessSearch::TryCell(int depth, int column, int row, bool filled) {
  EnsureDepth(depth + 1);
  std::copy_n(Frame(depth), lines_, Frame(depth + 1));
  known_[depth + 1] = known_[depth] + 1;
  propagator_.SetCell(Frame(depth + 1), column, row, filled);
  return propagator_.Run(Frame(depth + 1), known_[depth + 1]);
}

// The unknown cell to guess: in the line with the fewest unknown cells, where either value
// tends to settle much of that line at once.
void UniquenessSearch::PickCell(const LineCells* board, int& column, int& row) const {
  const int height = clues_.Height();
  int best_line = -1;
  int best_unknown = 1 << 30;
  for (int line = 0; line < lines_; ++line) {
    const int unknown =
        clues_.LineLength(line) - std::popcount(board[line].filled | board[line].empty);
    if (unknown > 0 && unknown < best_unknown) {
      best_unknown = unknown;
      best_line = line;
    }
  }
  // Trailing ones are known cells, so a known mask of binary 10111 gives cell 3. At least one cell
  // must be unknown, or best_line is still -1; Guess rules out a full board first.
  const int at = std::countr_one(board[best_line].filled | board[best_line].empty);
  if (best_line < height) {
    row = best_line;
    column = at;
  } else {
    column = best_line - height;
    row = at;
  }
}

void UniquenessSearch::Guess(int depth, std::int64_t budget) {
  if (known_[depth] == cells_) {
    Record(Frame(depth));
    return;
  }
  if (nodes_ >= budget) {
    out_of_budget_ = true;
    return;
  }
  // A search that lasts revisits line states often enough to pay for the memo.
  if (++nodes_ == kNodesBeforeMemo) propagator_.EnableMemo();
  int column = 0;
  int row = 0;
  PickCell(Frame(depth), column, row);
  for (bool filled : {true, false}) {
    if (TryCell(depth, column, row, filled)) Guess(depth + 1, budget);
    if (Done()) return;
  }
}

void UniquenessSearch::Probe(int depth) {
  const int width = clues_.Width();
  const std::uint64_t row_mask =
      (width >= 64) ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
  for (;;) {
    if (known_[depth] == cells_) {
      Record(Frame(depth));
      return;
    }
    if (nodes_ >= budget_) {
      out_of_budget_ = true;
      return;
    }
    bool learned = false;
    int best_column = -1;
    int best_row = -1;
    std::int64_t best_score = -1;
    const int height = clues_.Height();
    // Probes next to decided cells are the ones likely to hit a contradiction quickly; a
    // board with no decided cell at all probes everywhere.
    const bool anything_known = known_[depth] > 0;
    for (int row = 0; row < height; ++row) {
      const LineCells* board = Frame(depth);
      const std::uint64_t known = board[row].filled | board[row].empty;
      std::uint64_t near = (known << 1) | (known >> 1);
      if (row > 0) near |= board[row - 1].filled | board[row - 1].empty;
      if (row + 1 < height) near |= board[row + 1].filled | board[row + 1].empty;
      if (!anything_known) near = ~std::uint64_t{0};
      for (std::uint64_t open = ~known & near & row_mask; open != 0; open &= open - 1) {
        const int column = std::countr_zero(open);
        // An earlier probe in this row may have settled the cell since open was computed. Frame is
        // asked again because TryCell may have moved the frames.
        if (((Frame(depth)[row].filled | Frame(depth)[row].empty) >> column) & 1) continue;
        int gain[2] = {0, 0};
        bool ok[2] = {false, false};
        for (int value = 0; value < 2; ++value) {
          ok[value] = TryCell(depth, column, row, value == 1);
          if (!ok[value]) continue;
          gain[value] = known_[depth + 1] - known_[depth];
          if (known_[depth + 1] == cells_) {
            Record(Frame(depth + 1));
            if (Done()) return;
          }
        }
        if (!ok[0] && !ok[1]) return;
        if (!ok[0] || !ok[1]) {
          // A failed value proves the other one: keep it on this board and carry on.
          propagator_.SetCell(Frame(depth), column, row, ok[1]);
          ++known_[depth];
          if (!propagator_.Run(Frame(depth), known_[depth])) return;
          learned = true;
          continue;
        }
        // Prefer guesses where both values teach a lot: the weaker one bounds the progress.
        const std::int64_t score =
            std::int64_t{std::min(gain[0], gain[1])} * 4096 + std::max(gain[0], gain[1]);
        // On boards up to 62 x 62, 3844 cells, the larger gain stays below 4096 and only breaks
        // ties: gains 4 and 4 score 16388 and beat 3 and 10 at 12298.
        if (score > best_score) {
          best_score = score;
          best_column = column;
          best_row = row;
        }
      }
    }
    if (learned) continue;  // the board changed: earlier probes may now fail
    if (best_column < 0) return;
    // Only this guess counts as a node; the probes before it do not.
    ++nodes_;
    for (bool filled : {true, false}) {
      if (TryCell(depth, best_column, best_row, filled)) Probe(depth + 1);
      if (Done()) return;
    }
    return;
  }
}

void UniquenessSearch::Explore() {
  Guess(0, std::min(budget_, guessing_nodes_));
  // The node count and any solution found so far carry over: with a budget of 1000 and 200
  // guessing nodes, Probe has 800 left.
  if (solutions_.size() >= 2 || !out_of_budget_ || budget_ <= guessing_nodes_) return;
  out_of_budget_ = false;
  probed_ = true;
  // With guessing_nodes_ below 32, Guess never reached the node that turns the memo on, and Probe
  // does not do it itself.
  if (nodes_ < kNodesBeforeMemo) propagator_.EnableMemo();
  Probe(0);
}

}  // namespace solver::detail
