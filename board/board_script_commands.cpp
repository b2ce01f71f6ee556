/*
 * Gives scripts commands to open a level, touch cells, print the board and store a setting. A
 * handler returns an empty string when it has nothing to report and an error text otherwise. Both
 * cell commands go through Stroke, which turns cells into screen pixels with the camera and sends
 * press, move and release to the backend, so the board gets them as pointer input. The board is
 * looked up afresh for each command and is not kept between them.
 */
#include "board/board_script_commands.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "automation/object_description.h"
#include "automation/script.h"
#include "automation/script_context.h"
#include "board/button.h"
#include "board/level_opening.h"
#include "board/puzzle_board.h"
#include "model/settings.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene_object.h"

namespace board {

namespace {

using automation::ArgKind;
using automation::ScriptArgs;
using automation::ScriptContext;

// The board of the active scene, whichever controller shows it (the play board, the
// tutorial's).
PuzzleBoard* FindGrid(ScriptContext& c, std::string& error) {
  // The cast gives null both when no board is found and when the one found is not a PuzzleBoard,
  // so both cases report the same error.
  PuzzleBoard* grid = dynamic_cast<PuzzleBoard*>(automation::FindBoardCells(*c.engine));
  if (grid == nullptr) error = "no board in scene '" + c.engine->ActiveSceneName() + "'";
  return grid;
}

// The world centre of a tile: its position is its top-left corner.
platform::Vec2 TileCentre(const Tile& tile) {
  const platform::SceneObject& o = tile.Object();
  const platform::Vec3 p = o.Position();
  const platform::Vec3 s = o.WorldScale();
  // World y grows upwards, so half the height is subtracted: a tile at (2, 5) with scale 1 has its
  // centre at (2.5, 4.5).
  return {p.x + s.x / 2, p.y - s.y / 2};
}

// The screen pixel at the centre of a cell.
platform::Vec2 CellCentre(ScriptContext& c, const Tile& tile) {
  const platform::Vec2 world = TileCentre(tile);
  const platform::Vec3 screen = c.engine->MainCamera().WorldToScreen({world.x, world.y, 0.0f});
  return {screen.x, screen.y};
}

std::string Stroke(ScriptContext& c, int c1, int r1, int c2, int r2) {
  std::string error;
  PuzzleBoard* grid = FindGrid(c, error);
  if (grid == nullptr) return error;
  const Tile* first = grid->TileAt(c1, r1);
  const Tile* last = grid->TileAt(c2, r2);
  // Both ends are checked before the press, so a bad cell sends no input at all.
  if (first == nullptr || last == nullptr) {
    return "cell outside the " + std::to_string(grid->W()) + "x" + std::to_string(grid->H()) +
           " board";
  }
  const int dc = c2 - c1, dr = r2 - r1;
  // The longer axis sets the number of steps, so each step advances one cell along it and at most
  // one along the other.
  const int steps = std::max(std::abs(dc), std::abs(dr));
  c.backend->Press(CellCentre(c, *first));
  // Step 0 moves to the pressed cell itself, so even a tap, with zero steps, gets one move between
  // press and release.
  for (int k = 0; k <= steps; ++k) {
    // Re-read the board each step: the stroke may have won and left the scene.
    grid = FindGrid(c, error);
    if (grid == nullptr) return {};
    // Integer division cuts towards zero, so half the steps is added with the sign of the
    // difference to round to the nearest cell. For 4 columns and 2 rows, the row offsets at steps
    // 0 to 4 are 0, 1, 1, 2, 2. A tap has zero steps and must skip the division.
    const int col = steps == 0 ? c1 : c1 + (dc * k + (dc >= 0 ? steps / 2 : -steps / 2)) / steps;
    const int row = steps == 0 ? r1 : r1 + (dr * k + (dr >= 0 ? steps / 2 : -steps / 2)) / steps;
    const Tile* tile = grid->TileAt(col, row);
    if (tile == nullptr) break;
    c.backend->Move(CellCentre(c, *tile));
  }
  c.backend->Release();
  return {};
}

std::string DumpBoard(ScriptContext& c, const ScriptArgs&) {
  std::string error;
  PuzzleBoard* grid = FindGrid(c, error);
  if (grid == nullptr) return error;
  std::ostringstream out;
  out << "{\"width\": " << grid->W() << ", \"height\": " << grid->H()
      << ", \"win\": " << (grid->Win ? "true" : "false") << ", \"moves\": " << grid->MoveCount()
      << ", \"tool\": \"" << (grid->CurrentTool() == Tool::Fill ? "fill" : "x")
      << "\", \"cells\": [";
  // Each row becomes one string, read left to right, so a row of filled, crossed and empty prints
  // as "#x.".
  for (int r = 0; r < grid->H(); ++r) {
    out << (r > 0 ? ", " : "") << '"';
    for (int col = 0; col < grid->W(); ++col) {
      const TileState s = grid->TileAt(col, r)->State;
      out << (s == TileState::Filled ? '#' : s == TileState::Crossed ? 'x' : '.');
    }
    out << '"';
  }
  // Prints each clue as a pair of value and mark, in stored order, nearest the board first: a row
  // read as 2 1 appears with the 1 before the 2.
  auto clues = [&out](const std::vector<std::vector<Meta*>>& lines) {
    out << '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
      out << (i > 0 ? ", " : "") << '[';
      for (std::size_t k = 0; k < lines[i].size(); ++k) {
        out << (k > 0 ? ", " : "") << '[' << lines[i][k]->Value << ", "
            << (lines[i][k]->Completed ? "true" : "false") << ']';
      }
      out << ']';
    }
    out << ']';
  };
  out << "], \"rowClues\": ";
  clues(grid->Lines.RowMeta);
  out << ", \"colClues\": ";
  clues(grid->Lines.ColumnMeta);
  out << "}";
  *c.out << out.str() << "\n" << std::flush;
  return {};
}

std::string Level(ScriptContext& c, const ScriptArgs& a) {
  std::string error;
  // The level is opened before the scene starts, and a failure here leaves the running scene in
  // place.
  if (!OpenLevelById(a.Word(0), &error)) return error;
  // Scene errors are not logged because the text goes back to the script as the command's result.
  platform::LoadResult result = c.engine->StartScene(kBoardScene, /*logErrors=*/false);
  if (!result) return result.error;
  return {};
}

std::string Option(ScriptContext& c, const ScriptArgs& a) {
  // A script context may have no store, so this is reported as an error before the pointer is
  // used.
  if (c.prefs == nullptr) return "no preference store";
  std::string error;
  if (!model::StoreSetting(*c.prefs, a.Word(0), static_cast<int>(a.Int(1)), &error)) return error;
  return {};
}

automation::ArgRule Cell(std::string name) {
  return {std::move(name), ArgKind::Int, {}, 0};
}

}  // namespace

// Gives no value for a cell without a tile, so callers must check before using the centre.
std::optional<platform::Vec2> PuzzleBoard::CellWorldCentre(int column, int row) const {
  const Tile* tile = TileAt(column, row);
  if (tile == nullptr) return std::nullopt;
  return TileCentre(*tile);
}

void RegisterBoardCommands(automation::CommandRegistry& r) {
  r.Add({"level",
         {{"ID", ArgKind::Word, {}, std::nullopt}},
         "read progress, settings, colours and levels, then open the level with this ID",
         Level});
  r.Add({"cell-tap",
         {Cell("C"), Cell("R")},
         "press, one held frame and release on a cell of the board",
         [](ScriptContext& c, const ScriptArgs& a) {
           const int col = static_cast<int>(a.Int(0)), row = static_cast<int>(a.Int(1));
           // A tap is a stroke whose two ends are the same cell.
           return Stroke(c, col, row, col, row);
         }});
  r.Add({"cell-drag",
         {Cell("C1"), Cell("R1"), Cell("C2"), Cell("R2")},
         "press on the first cell, one held frame on every cell of the run, release",
         [](ScriptContext& c, const ScriptArgs& a) {
           return Stroke(c, static_cast<int>(a.Int(0)), static_cast<int>(a.Int(1)),
                         static_cast<int>(a.Int(2)), static_cast<int>(a.Int(3)));
         }});
  r.Add({"dump-board", {}, "print the board as one JSON object", DumpBoard});
  r.Add({"option",
         {{"KEY", ArgKind::Word, {}, std::nullopt}, {"VALUE", ArgKind::Int, {}, std::nullopt}},
         "set an int setting in the store",
         Option});
}

}  // namespace board
