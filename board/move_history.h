#pragma once

#include <vector>

#include "board/tile.h"
#include "model/move.h"

namespace board {

using Move = model::Move<Tile*>;

// The undo history: every recorded tile change, newest last. All changes of one stroke share
// its stroke number and go back together.
class MoveHistory {
 public:
  MoveHistory() { moves_.reserve(1024); }

  void Push(const Move& move) { moves_.push_back(move); }
  int Count() const { return static_cast<int>(moves_.size()); }
  bool Empty() const { return moves_.empty(); }
  const Move& Top() const { return moves_.back(); }
  void Clear() { moves_.clear(); }

  // Takes back the newest stroke, newest change first, so a tile changed twice in one stroke
  // returns to its state from before the stroke. False when there was nothing to undo.
  bool UndoStroke();

 private:
  std::vector<Move> moves_;
};

}  // namespace board
