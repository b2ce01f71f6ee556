#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/tile.h"

namespace board {

// The saved form of a board: one token per tile in column-major order, "1," filled, "X,"
// crossed, "0," empty. `anyMarked` tells whether any tile is filled or crossed.
std::string BuildBoardState(const std::vector<Tile*>& columnMajorTiles, bool& anyMarked);

// Sets the tiles from a saved string: empty pieces are skipped, "1" fills, "X" crosses, any
// other piece empties. A string with more pieces than tiles fills what it can and ignores the
// rest; one with fewer leaves the remaining tiles as they are.
void ApplyBoardState(std::string_view saved, const std::vector<Tile*>& columnMajorTiles);

}  // namespace board
