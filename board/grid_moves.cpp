// Judging, moves, undo, saving and the win of the board.
#include <algorithm>

#include "board/board_state_string.h"
#include "board/button.h"
#include "board/grid.h"
#include "board/undo.h"
#include "board/win_record.h"
#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/preference_store.h"
#include "platform/scene_object.h"
#include "platform/services.h"

namespace board {

using model::ApplicationModel;
using platform::Color;

namespace {

constexpr Color kErrorFlash{212.0f / 255.0f, 96.0f / 255.0f, 96.0f / 255.0f, 1.0f};

platform::PreferenceStore* Prefs() {
  return platform::GetServices().prefs;
}

}  // namespace

// Copies PerTag afresh before judging, so a value changed since the last move already counts for
// this one.
void Grid::CheckMeta(int row, int column) {
  Lines.PerTag = ApplicationModel::PerTag;
  Lines.CheckMeta(row, column);
}

void Grid::RecheckAllMeta() {
  Lines.PerTag = ApplicationModel::PerTag;
  Lines.RecheckAllMeta();
}

// Relies on Win being current, so CheckForWin has to run first; otherwise a solved board would
// flash as an error.
void Grid::CheckForWinError() {
  if (Lines.AllCompleted() && !Win) {
    FlashMeta(kErrorFlash);
    Play(kErrorSound);
  }
}

TileState Grid::MarkingRuleFor(const Tile& tile) const {
  return MarkingRule(StrokeTool(), markingSettings_, Fill, tile.State);
}

Tool Grid::StrokeTool() const {
  return secondaryStroke_ ? Tool::X : CurrentTool();
}

void Grid::ProcessTileMove(Tile& tile) {
  const TileState previous = tile.State;
  const TileState next = MarkingRuleFor(tile);
  if (next == previous) return;
  Play(kTileSound);
  // The new state is written before AddMove, whose checks read the tiles; the old one travels in
  // the move so that undo can restore it.
  tile.State = next;
  AddMove(Move(ClickCount, &tile, previous));
}

// The highlight goes on before the win checks because their flash repaints the same clue bands and
// has to end up on top.
void Grid::AddMove(const Move& move) {
  Moves.Push(move);
  UpdateThumbnail(move);
  UpdateHighlight(move);
  CheckMeta(move.Tile->YValue, move.Tile->XValue);
  CheckForWin();
  CheckForWinError();
}

// Restored tiles may lie in several lines, so all clues are judged again instead of one row and
// column. Win is then worked out anew before saving, since SaveIfPlayable skips a won board.
void Grid::Undo() {
  if (!Moves.UndoStroke()) return;
  UpdateThumbnail();
  RecheckAllMeta();
  CheckForWin();
  SaveIfPlayable();
}

// Only the coordinate along the locked line varies: with LockX, a drag from (3, 4) to (5, 1) marks
// x = 3 for y 1 to 4. With neither lock set nothing is marked, even for a single tile.
void Grid::ApplyMove(Tile* start, Tile* end) {
  if (start == nullptr || end == nullptr) return;
  if (LockX) {
    const int from = std::min(start->YValue, end->YValue);
    const int to = std::max(start->YValue, end->YValue);
    for (int y = from; y <= to; ++y) {
      if (Tile* t = TileAt(start->XValue, y)) ProcessTileMove(*t);
    }
  } else if (LockY) {
    const int from = std::min(start->XValue, end->XValue);
    const int to = std::max(start->XValue, end->XValue);
    for (int x = from; x <= to; ++x) {
      if (Tile* t = TileAt(x, start->YValue)) ProcessTileMove(*t);
    }
  }
}

void Grid::SaveLevelState() {
  // The tiles of a board showing a solution are the solution, not the player's board.
  if (showsSolution_) return;
  platform::PreferenceStore* prefs = Prefs();
  if (prefs == nullptr || ApplicationModel::LevelID.empty()) return;
  bool anyMarked = false;
  const std::string state = BuildBoardState(Tiles, anyMarked);
  // An unmarked board has its key removed, so LoadLevelState later takes the branch that empties
  // each tile.
  if (anyMarked) {
    prefs->SetString(ApplicationModel::LevelID, state);
  } else if (prefs->HasKey(ApplicationModel::LevelID)) {
    prefs->DeleteKey(ApplicationModel::LevelID);
  }
  prefs->Save();
}

void Grid::SaveIfPlayable() {
  if (!built_ || Win || showsSolution_ || ApplicationModel::ViewSolutionMode) return;
  SaveLevelState();
}

void Grid::LoadLevelState() {
  platform::PreferenceStore* prefs = Prefs();
  if (prefs != nullptr && !ApplicationModel::LevelID.empty() &&
      prefs->HasKey(ApplicationModel::LevelID)) {
    ApplyBoardState(prefs->GetString(ApplicationModel::LevelID), Tiles);
  } else {
    for (Tile* t : Tiles) t->State = TileState::Empty;
  }
  // States were set directly, without moves, so clue completion has to be rebuilt here.
  RecheckAllMeta();
}

void Grid::OnQuitOrSuspend() {
  SaveIfPlayable();
}

void Grid::ProcessWin() {
  Play(kWinSound);
  if (WinMessage != nullptr) {
    winLabel_.SetScale(0.0f);
    if (auto* t = WinMessage->GetText()) t->SetVisible(true);
    if (auto* s = WinMessage->GetSprite()) s->SetVisible(true);
    for (platform::SceneObject* child : WinMessage->Children()) {
      if (auto* t = child->GetText()) t->SetVisible(true);
      if (auto* s = child->GetSprite()) s->SetVisible(true);
    }
  }
  if (RecordSolvedLevel(Prefs(), ApplicationModel::LevelID)) IncrementSolvedLevelCount();
}

void Grid::IncrementSolvedLevelCount() {
  // The qualifier is needed: inside the class the member of this name hides the free function.
  board::IncrementSolvedLevelCount(W());
}

}  // namespace board
