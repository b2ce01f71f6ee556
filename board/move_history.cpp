/*
 * Unwinds the move stack by stroke: the ID of the last move decides how far.
 */
#include "board/move_history.h"

namespace board {

bool MoveHistory::UndoStroke() {
  if (moves_.empty()) return false;
  const int id = moves_.back().ID;
  while (!moves_.empty() && moves_.back().ID == id) {
    moves_.back().Tile->State = moves_.back().Previous;
    moves_.pop_back();
  }
  return true;
}

}  // namespace board
