// A saved board as the play screen restores it: the first byte picks the board size (5, 10,
// 15 or 20), the rest is the board-state string stored under the level's ID. The shipped play
// scene is opened on a level of that size; the restored tiles must be what the string says,
// leaving the board must store them back in the one clean form, and the board must then play.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "board/grid.h"
#include "board/level_opening.h"
#include "fuzz_support.h"
#include "model/application_model.h"
#include "platform/services.h"
#include "scene_harness.h"

namespace {

using model::TileState;

// One level per board size, all in the one resource.
std::string LevelId(int side) {
  return "fuzz-" + std::to_string(side);
}

std::string LevelLines() {
  std::string lines;
  for (int side = 5; side <= 20; side += 5) {
    lines += LevelId(side);
    for (int k = 0; k < side * side; ++k) lines += k % 3 == 0 ? ",1" : ",0";
    lines += '\n';
  }
  return lines;
}

// The tiles a saved string gives a fresh board: pieces between commas, empty ones skipped,
// "1" filled, "X" crossed, anything else empty; extra pieces ignored, missing ones empty.
std::vector<TileState> Restored(std::string_view saved, std::size_t tiles) {
  std::vector<TileState> states(tiles, TileState::Empty);
  std::size_t next = 0;
  std::size_t start = 0;
  while (start <= saved.size() && next < tiles) {
    std::size_t comma = saved.find(',', start);
    if (comma == std::string_view::npos) comma = saved.size();
    const std::string_view piece = saved.substr(start, comma - start);
    start = comma + 1;
    if (piece.empty()) continue;
    states[next++] = piece == "1"   ? TileState::Filled
                     : piece == "X" ? TileState::Crossed
                                    : TileState::Empty;
  }
  return states;
}

std::string CleanForm(const std::vector<TileState>& states, bool& anyMarked) {
  std::string text;
  anyMarked = false;
  for (const TileState s : states) {
    text += s == TileState::Filled ? "1," : s == TileState::Crossed ? "X," : "0,";
    anyMarked = anyMarked || s != TileState::Empty;
  }
  return text;
}

// The play scene stays open across inputs, as a player reopening a level sees it: each input
// empties the tiles and restores them from its string. Each board size has an engine of its
// own with the scene open on a level of that size, so inputs of changing sizes never rebuild
// a board; a won board (which the stroke may make) opens its scene afresh.
struct OpenBoard {
  fuzz::SceneHarness harness{fuzz::ShippedDataRoot()};
  board::Grid* grid = nullptr;
};

// The board of that size with its services installed as the game's.
OpenBoard& BoardOfSide(int side) {
  static std::array<OpenBoard, 4> boards;
  OpenBoard& board = boards[static_cast<std::size_t>(side / 5 - 1)];
  board.harness.Services().Install();
  platform::GetServices().engine = &board.harness.Engine();
  return board;
}

// Opens the level of the board's size as the level select screen would; true when the scene
// had to be built afresh (the build restores the stored string itself).
bool OpenLevel(OpenBoard& board, int side) {
  fuzz::SceneHarness& harness = board.harness;
  if (board.grid != nullptr && !board.grid->Win) {
    fuzz::Expect(board::OpenLevelById(LevelId(side)), "the fuzz level opens");
    return false;
  }
  fuzz::ResetApplicationModel();
  harness.Services().texts.Set("levels", LevelLines());
  fuzz::Expect(board::OpenLevelById(LevelId(side)), "the fuzz level opens");
  fuzz::Expect(harness.StartCachedScene("level1").ok, "the shipped play scene loads");
  platform::SceneObject* object = harness.Engine().Find("Grid");
  fuzz::Expect(object != nullptr, "the play scene has its Grid");
  board.grid = object->GetBehaviour<board::Grid>();
  fuzz::Expect(board.grid != nullptr, "the Grid object has its controller");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int side = 5 * (1 + data[0] % 4);
  const std::string_view saved = fuzz::AsText(std::span(data + 1, size - 1));

  const std::string id = LevelId(side);
  OpenBoard& board = BoardOfSide(side);
  fuzz::SceneHarness& harness = board.harness;
  fuzz::GameServices& services = harness.Services();
  services.prefs.DeleteAll();
  services.prefs.SetString(id, saved);
  const bool fresh = OpenLevel(board, side);
  board::Grid* grid = board.grid;
  platform::Engine& engine = harness.Engine();
  if (!fresh) {
    // What a fresh build does with the stored string.
    for (board::Tile* tile : grid->Tiles) tile->State = TileState::Empty;
    grid->LoadLevelState();
  }

  const std::size_t tileCount = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
  fuzz::Expect(grid->Tiles.size() == tileCount, "one tile per cell");
  const std::vector<TileState> expected = Restored(saved, tileCount);
  for (std::size_t i = 0; i < tileCount; ++i) {
    fuzz::Expect(grid->Tiles[i] != nullptr && grid->Tiles[i]->State == expected[i],
                 "each tile restored as the string says");
  }

  engine.NotifyQuitOrSuspend();
  bool anyMarked = false;
  const std::string clean = CleanForm(expected, anyMarked);
  if (!grid->Win) {
    if (anyMarked) {
      fuzz::Expect(services.prefs.HasKey(id) && services.prefs.GetString(id) == clean,
                   "leaving stores the board in its clean form");
    } else {
      fuzz::Expect(!services.prefs.HasKey(id), "leaving an empty board stores nothing");
    }
  }
  harness.PlayStroke(fuzz::OneIn(std::span(data, size), 32));
  return 0;
}
