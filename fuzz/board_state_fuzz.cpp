// A saved board as the play screen restores it: the first byte picks the board size (5, 10,
// 15 or 20), the rest is the board-state string stored under the level's ID. The shipped play
// scene is opened on a level of that size; the restored tiles must be what the string says,
// leaving the board must store them back in the one clean form, and the board must then play.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "board/grid.h"
#include "board/level_opening.h"
#include "fuzz_support.h"
#include "model/application_model.h"
#include "scene_harness.h"

namespace {

using model::TileState;

constexpr const char* kLevelId = "fuzz-level";

std::string LevelLine(int side) {
  std::string line = kLevelId;
  for (int k = 0; k < side * side; ++k) line += k % 3 == 0 ? ",1" : ",0";
  return line;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int side = 5 * (1 + data[0] % 4);
  const std::string_view saved = fuzz::AsText(std::span(data + 1, size - 1));

  // One engine for the whole run, as the game has: its resource cache keeps the shipped
  // pictures decoded, and each input opens the play scene afresh over a reset model.
  static fuzz::SceneHarness harness(fuzz::ShippedDataRoot());
  fuzz::ResetApplicationModel();
  fuzz::GameServices& services = harness.Services();
  services.prefs.DeleteAll();
  services.texts.Set("levels", LevelLine(side));
  services.prefs.SetString(kLevelId, saved);
  fuzz::Expect(board::OpenLevelById(kLevelId), "the fuzz level opens");
  platform::Engine& engine = harness.Engine();
  const platform::LoadResult loaded = engine.StartScene("level1");
  fuzz::Expect(loaded.ok, "the shipped play scene loads");
  platform::SceneObject* gridObject = engine.Find("Grid");
  fuzz::Expect(gridObject != nullptr, "the play scene has its Grid");
  board::Grid* grid = gridObject->GetBehaviour<board::Grid>();
  fuzz::Expect(grid != nullptr, "the Grid object has its controller");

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
      fuzz::Expect(services.prefs.HasKey(kLevelId) && services.prefs.GetString(kLevelId) == clean,
                   "leaving stores the board in its clean form");
    } else {
      fuzz::Expect(!services.prefs.HasKey(kLevelId), "leaving an empty board stores nothing");
    }
  }
  harness.Play();
  fuzz::Expect(static_cast<bool>(engine.StartScene(platform::SceneDescription{}, "Empty")),
               "the play scene ends");
  return 0;
}
