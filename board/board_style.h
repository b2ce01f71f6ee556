#pragma once

namespace board {

// What differs between the play board's look and the tutorial's: the same builder draws both.
struct BoardStyle {
  // A thin grid line's thickness; bold lines are this much thicker again.
  float lineThickness = 0.06f;
  // Drawing orders of the even row bands (odd ones and all clue bands are at 3) and of the
  // bold lines (thin ones are at 5).
  int evenRowBandOrder = 4;
  int boldLineOrder = 6;
  // Parts are children of the board object, and its flat parts are marked as not moving.
  bool partsParented = true;
  bool partsStatic = true;
  // Load the tile outline pieces of the drag preview.
  bool tileOutlines = true;
};

// The play screen's board.
inline constexpr BoardStyle kPlayBoardStyle{};

}  // namespace board
