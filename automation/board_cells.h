#pragma once

#include <optional>

#include "platform/geometry.h"

namespace automation {

// A behaviour that shows a board of cells offers this, so `cell-pos` finds the cells of any
// board (the play board, the tutorial's) without knowing its type.
class BoardCells {
 public:
  virtual ~BoardCells() = default;
  virtual int CellColumns() const = 0;
  virtual int CellRows() const = 0;
  // The world point a finger aims at on the cell; empty outside the board.
  virtual std::optional<platform::Vec2> CellWorldCentre(int column, int row) const = 0;
};

}  // namespace automation
