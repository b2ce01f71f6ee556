#pragma once

#include "model/enums.h"

namespace model {

// One undoable change of one tile; moves with the same ID (stroke number) are undone together.
// The tile type belongs to the board, which names its own: `using Move = model::Move<Tile*>;`.
template <class TileRef>
struct Move {
  Move(int id, TileRef tile, TileState previousState)
      : ID(id), Tile(tile), Previous(previousState) {}

  // Not const, so moves can live in any container; nothing writes them after construction.
  int ID;
  TileRef Tile;
  TileState Previous;
};

}  // namespace model
