#pragma once

// The uniqueness search behind CheckPuzzle. Internal to the solver.

#include <cstdint>
#include <vector>

#include "solver/board_state.h"

namespace solver::detail {

// Depth-first search over single cells, each guess followed by line logic, which stops at the
// second distinct solution. Every board of the current path is kept, so backtracking is a
// pointer move; the frame stack only grows when the search goes deeper than before.
class UniquenessSearch {
 public:
  // budget: nodes in all; guessing_nodes: how many of them plain guessing may use before
  // the search restarts with probing.
  UniquenessSearch(const PackedClues& clues, std::int64_t budget, std::int64_t guessing_nodes);

  // Line logic from the empty board; false on a contradiction.
  bool Root(PropagationStats& stats);
  int RootKnown() const { return known_[0]; }
  const LineCells* RootBoard() const { return frames_.data(); }

  // Searches from the root board. Cheap guessing goes first, because most puzzles fall to a
  // handful of guesses; when that has not settled it within guessing_nodes, the search
  // starts over with probing, which tries both values of every open cell before each guess
  // and so prunes the long tail.
  void Explore();

  const std::vector<Bitmap>& Solutions() const { return solutions_; }
  bool OutOfBudget() const { return out_of_budget_; }
  std::int64_t Nodes() const { return nodes_; }
  bool Probed() const { return probed_; }

 private:
  LineCells* Frame(int depth) { return frames_.data() + static_cast<std::size_t>(depth) * lines_; }
  void EnsureDepth(int depth);
  bool Done() const { return solutions_.size() >= 2 || out_of_budget_; }
  void Record(const LineCells* board);
  // Copies the board at depth to depth + 1, decides one cell there and runs line logic.
  bool TryCell(int depth, int column, int row, bool filled);
  void PickCell(const LineCells* board, int& column, int& row) const;
  void Guess(int depth, std::int64_t budget);
  void Probe(int depth);

  const PackedClues& clues_;
  Propagator propagator_;
  int lines_;
  int cells_;
  std::int64_t budget_;
  std::int64_t guessing_nodes_;
  std::int64_t nodes_ = 0;
  bool out_of_budget_ = false;
  bool probed_ = false;
  std::vector<LineCells> frames_;
  std::vector<int> known_;
  std::vector<Bitmap> solutions_;
  std::vector<std::uint64_t> first_rows_;
};

}  // namespace solver::detail
