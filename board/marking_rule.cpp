/*
 * Decides a tile's next state from tool, settings, stroke direction and current state alone,
 * keeping nothing between calls.
 */
#include "board/marking_rule.h"

namespace board {

using model::TileState;

TileState MarkingRule(Tool tool, const MarkingSettings& s, bool fill, TileState current) {
  if (tool == Tool::Fill) {
    // Inverting goes by the tile itself: fill and both locks are ignored, and a crossed tile stays
    // crossed.
    if (s.alwaysInvert) {
      if (current == TileState::Empty) return TileState::Filled;
      if (current == TileState::Filled) return TileState::Empty;
      return current;
    }
    if (fill) {
      if (current == TileState::Empty) return TileState::Filled;
      if (current == TileState::Crossed && !s.lockX) return TileState::Filled;
      return current;
    }
    if (current == TileState::Filled) return TileState::Empty;
    if (current == TileState::Crossed && !s.lockX) return TileState::Empty;
    return current;
  }
  if (s.alwaysInvert) {
    if (current == TileState::Empty) return TileState::Crossed;
    if (current == TileState::Crossed) return TileState::Empty;
    return current;
  }
  if (fill) {
    if (current == TileState::Empty) return TileState::Crossed;
    if (current == TileState::Filled && !s.lockFill) return TileState::Crossed;
    return current;
  }
  // Unlike an erasing fill stroke, which also clears unlocked crosses, an erasing X stroke never
  // touches filled tiles, whatever lockFill says.
  if (current == TileState::Crossed) return TileState::Empty;
  return current;
}

}  // namespace board
