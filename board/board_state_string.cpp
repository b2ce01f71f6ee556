/*
 * Turns the tiles into text and back. A token's position alone says which tile it belongs to, so
 * saving and restoring must pass the tiles in the same order.
 */
#include "board/board_state_string.h"

namespace board {

std::string BuildBoardState(const std::vector<Tile*>& tiles, bool& anyMarked) {
  std::string text;
  text.reserve(tiles.size() * 2);
  anyMarked = false;
  for (const Tile* tile : tiles) {
    // A missing tile still writes a token, which keeps the later tokens in place.
    const TileState s = tile != nullptr ? tile->State : TileState::Empty;
    if (s == TileState::Filled)
      text += "1,";
    else if (s == TileState::Crossed)
      text += "X,";
    else
      text += "0,";
    anyMarked = anyMarked || s != TileState::Empty;
  }
  return text;
}

void ApplyBoardState(std::string_view saved, const std::vector<Tile*>& tiles) {
  std::size_t next = 0;
  std::size_t start = 0;
  while (start <= saved.size() && next < tiles.size()) {
    std::size_t comma = saved.find(',', start);
    if (comma == std::string_view::npos) comma = saved.size();
    const std::string_view piece = saved.substr(start, comma - start);
    start = comma + 1;
    // An empty piece uses up no tile: "1,,X" fills the first tile and crosses the second.
    if (piece.empty()) continue;
    Tile* tile = tiles[next++];
    // A missing tile has already used up its token, matching the one written for it.
    if (tile == nullptr) continue;
    if (piece == "1")
      tile->State = TileState::Filled;
    else if (piece == "X")
      tile->State = TileState::Crossed;
    else
      tile->State = TileState::Empty;
  }
}

}  // namespace board
