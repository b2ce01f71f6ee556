// The board's frame: strokes from the pointer, the keys, view-solution mode and the win
// sequence.
#include <algorithm>
#include <cmath>

#include "board/button.h"
#include "board/grid.h"
#include "board/undo.h"
#include "model/application_model.h"
#include "model/colors.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "ui/press_target.h"

namespace board {

using model::ApplicationModel;
using platform::Vec2;
using platform::Vec3;

void Grid::SetBackPressed(bool pressed) {
  if (BackButton != nullptr) BackButton->Pressed = pressed;
}

void Grid::SelectTool(bool fill) {
  // The switch sound waits for the end of the frame.
  if (SelectToolButton(fill) && ApplicationModel::SoundsOn) PlayFillSound = true;
}

// Sets up one press table for play and one for a shown solution. Awake calls it only after
// BackButton and Camera are bound, because both pointers are handed over here.
void Grid::BuildPressTables() {
  // Without a back widget the board still leaves the way the widget would, at once.
  BuildPressTable(
      BackButton,
      [this] {
        ApplicationModel::ViewSolutionMode = false;
        Engine().LoadScene("LevelSelect");
      },
      [this] { UndoByPlayer(); }, [this](bool fill) { SelectTool(fill); });
  solutionPresses_.SetOwner(Object());
  solutionPresses_.SetVariant(ui::PressVariant::ReleaseAtRememberedPoint);
  solutionPresses_.SetCamera(Camera);
  if (const ui::PressControl* back = BackRow()) solutionPresses_.Add(*back);
  solutionPresses_.SetEscape(
      [this] {
        leaving_ = true;
        ApplicationModel::ViewSolutionMode = false;
        Engine().LoadScene("LevelSelect");
      },
      ui::EscapeWhen::EveryFrame);
}

void Grid::ActivateBackButton(bool save) {
  if (save) SaveLevelState();
  leaving_ = true;
  ActivateBackRow();
}

void Grid::PlaySound(platform::SoundSource* source, ui::PressTarget* button) {
  ui::PlaySound(Object(), source, [button] {
    if (button != nullptr) button->Submit();
  });
}

void Grid::Update() {
  if (!built_) return;
  FrameRoutine();
}

void Grid::LateUpdate() {
  // Tool switches only raise the flag, so several in one frame give one sound. The flag is cleared
  // even when the sound is missing.
  if (PlayFillSound) {
    if (kToolSound < static_cast<int>(Sounds.size()) && Sounds[kToolSound] != nullptr) {
      Sounds[kToolSound]->Play();
    }
    PlayFillSound = false;
  }
}

// Order matters: the layout comes before pointer positions are turned into tiles, and the solution
// branch before Win is looked at, so a shown solution never reaches the stroke or win steps.
void Grid::FrameRoutine() {
  const platform::InputSnapshot& in = Engine().Input();
  FadeHighlight();
  if (!ApplicationModel::ForceLandscape && !ApplicationModel::ForcePortrait) {
    SetOrientation(false);
    PlaceBackButton();
  }
  // Leaving the mode flag is cleared at once while the scene leaves only after the click, so
  // the board keeps to what it was built as.
  showsSolution_ = showsSolution_ || ApplicationModel::ViewSolutionMode;
  // A solution board that is leaving passes on, because ViewSolutionFrame handles leaving itself.
  if (leaving_ && !showsSolution_) {
    SetBackPressed(false);
    return;
  }
  Tile* hovered = in.pointerHeld ? GetTileFromPosition(PointerWorld()) : nullptr;
  // Off the board the last tile reached stays the end of the outline, so sliding past the edge
  // does not drop the stroke.
  if (ApplicationModel::PreviewMode) {
    if (hovered != nullptr)
      OutlineEndClick = hovered;
    else
      hovered = OutlineEndClick;
    RefreshOutline(OutlineStartClick, hovered);
  }
  if (showsSolution_) {
    ViewSolutionFrame();
    return;
  }
  if (!Win) {
    // Cleared each frame and set again by HeldStep, so the button looks pressed only while the
    // pointer is on it.
    SetBackPressed(false);
    if (in.pointerDown)
      PressStep();
    else if (in.pointerHeld)
      HeldStep();
    else if (in.pointerUp)
      ReleaseStep();
    // Win is read again because the step may have completed the puzzle; then the win sequence
    // starts in this same frame and the keys are no longer heard.
    if (!Win) {
      KeyStep();
      return;
    }
  }
  WinSequence();
}

void Grid::PressStep() {
  ClickPosition = PointerWorld();
  LockX = LockY = false;
  FirstClickedTile = SecondClickedTile = nullptr;
  ++ClickCount;
  strokeChanged_ = false;
  secondaryStroke_ = Engine().Input().pointerSecondary;
  Tile* tile = GetTileFromPosition(ClickPosition);
  if (tile != nullptr) {
    OutlineStartClick = tile;
    FirstClickPosition = ClickPosition;
    FirstClickedTile = tile;
    // The first tile decides for the stroke: with the fill tool, starting on an empty or crossed
    // tile gives true, on a filled one false.
    Fill = StrokeTool() == Tool::Fill ? tile->State != TileState::Filled
                                       : tile->State != TileState::Crossed;
    return;
  }
  PressBesideBoard(ClickPosition);
}

void Grid::HeldStep() {
  ClickPosition = PointerWorld();
  if (ApplicationModel::EasySlide && FirstClickedTile != nullptr) {
    // Once a second tile has been reached the axis is fixed; until then it is chosen afresh each
    // frame, so a shaky start can be corrected.
    const bool keep = SecondClickedTile != nullptr && (LockX || LockY);
    if (!keep) {
      if (SecondClickedTile == nullptr) LockX = LockY = false;
      const float dx = std::fabs(FirstClickPosition.x - ClickPosition.x);
      const float dy = std::fabs(FirstClickPosition.y - ClickPosition.y);
      // A pointer 0.30 across and 0.10 up from the start passes 0.16 and sets LockY, which puts y
      // back to the start's and keeps the stroke in its row.
      if (dx > kAxisLockDistance || dy > kAxisLockDistance) {
        if (dx > dy)
          LockY = true;
        else
          LockX = true;
      }
    }
    if (LockX)
      ClickPosition.x = FirstClickPosition.x;
    else if (LockY)
      ClickPosition.y = FirstClickPosition.y;
  }
  Tile* tile = GetTileFromPosition(ClickPosition);
  if (tile != nullptr && tile != LastChecked) {
    if (FirstClickedTile != nullptr && FirstClickedTile != tile) SecondClickedTile = tile;
    const TileState next = MarkingRuleFor(*tile);
    // In preview mode nothing is marked during the drag; ReleaseStep applies the line as a whole.
    if (!ApplicationModel::PreviewMode && next != tile->State) {
      Play(kTileSound);
      const TileState previous = tile->State;
      tile->State = next;
      strokeChanged_ = true;
      AddMove(Move(ClickCount, tile, previous));
      LastChecked = tile;
    }
    return;
  }
  if (BackButtonAt(ClickPosition)) SetBackPressed(true);
}

void Grid::ReleaseStep() {
  if (ApplicationModel::PreviewMode) {
    const int before = MoveCount();
    // Must run before the outline tiles are cleared below. The move count tells whether it changed
    // anything worth saving.
    ApplyMove(OutlineStartClick, OutlineEndClick);
    strokeChanged_ = strokeChanged_ || MoveCount() != before;
  }
  OutlineStartClick = OutlineEndClick = FirstClickedTile = SecondClickedTile = nullptr;
  if (ApplicationModel::PreviewMode) RefreshOutline(nullptr, nullptr);
  bool leaving = false;
  // Tests the position last pressed or held, as the release itself does not update ClickPosition.
  if (GetTileFromPosition(ClickPosition) == nullptr) {
    if (BackButtonAt(ClickPosition) && !Win) {
      ActivateBackButton(true);
      leaving = true;
    }
  }
  LastChecked = nullptr;
  // Keeping every finished stroke means a killed or crashed program loses nothing.
  if (strokeChanged_ && !leaving) SaveIfPlayable();
  strokeChanged_ = false;
}

void Grid::KeyStep() {
  const platform::InputSnapshot& in = Engine().Input();
  if (in.KeyDown(platform::Key::Escape)) {
    SaveLevelState();
    leaving_ = true;
    ApplicationModel::ViewSolutionMode = false;
    Engine().LoadScene("LevelSelect");
  } else if (in.CtrlHeld() && in.KeyDown(platform::Key::Z)) {
    UndoByPlayer();
  }
}

void Grid::ViewSolutionFrame() {
  if (leaving_) {
    SetBackPressed(false);
  } else if (const ui::PressControl* acted = solutionPresses_.Frame();
             acted != nullptr && acted->tag == RETURNBUTTON_STRING) {
    ApplicationModel::ViewSolutionMode = false;
    leaving_ = true;
  }
  // Done once, on the first frame. The tool buttons are hidden, but UpdateButtonPositions is still
  // needed to size and measure the back button.
  if (!SolutionShown) {
    if (UndoButtonObject != nullptr) UndoButtonObject->SetActive(false);
    if (ButtonXObject != nullptr) ButtonXObject->SetActive(false);
    if (ButtonFillObject != nullptr) ButtonFillObject->SetActive(false);
    UpdateButtonPositions(false);
    ShowSolution();
    UpdateThumbnail();
    SolutionShown = true;
  }
}

void Grid::WinSequence() {
  // Init hides the text, so a hidden text marks the first won frame; a message without text, or
  // none at all, goes by winShown_ instead.
  const bool hidden = WinMessage == nullptr              ? !winShown_
                      : WinMessage->GetText() != nullptr ? !WinMessage->GetText()->Visible()
                                                         : !winShown_;
  if (hidden) {
    ProcessWin();
    winShown_ = true;
    return;
  }
  WinMessageTimer -= Engine().DeltaTime();
  if (WinMessageTimer <= 0.0f) Engine().LoadScene("LevelSelect");
  if (WinMessage == nullptr) return;
  // Sized by the cell block alone: the clue columns' width says nothing about the board. At
  // scale 1 the message is about 25 world units wide, so this keeps it just inside the cell
  // block: a board that fills the screen's width would otherwise push it off the screen.
  const float target = CellBlockWidth() / kWinMessageCellBlockDivisor;
  // Goes from 0 to 1 as the timer runs from 2 seconds to 0, so the factor 0.5 must follow
  // kWinMessageSeconds. It is the share of the remaining gap closed in this frame, not of the
  // whole growth.
  const float t = std::clamp(1.0f - 0.5f * WinMessageTimer, 0.0f, 1.0f);
  const float s = winLabel_.Scale();
  winLabel_.SetScale(s + (target - s) * t);
}

void Grid::RefreshOutline(Tile* start, Tile* end) {
  for (Tile* t : Tiles) {
    if (t->Outline != nullptr && t->Outline->Visible())
      t->SetOutline(false, Outlines[0], HighLight);
  }
  if (start == nullptr || end == nullptr) return;
  auto piece = [this](int i) { return Outlines[static_cast<std::size_t>(i)]; };
  // The longer distance wins and a tie goes to the row. From (2, 3) to (4, 8) the distances are 2
  // and 5, so column 2 is outlined from 3 to 8 with pieces 4, 6, 6, 6, 6, 5; the end's column is
  // ignored.
  if (std::abs(start->XValue - end->XValue) < std::abs(start->YValue - end->YValue)) {
    LockX = true;
    LockY = false;
    const int from = std::min(start->YValue, end->YValue),
              to = std::max(start->YValue, end->YValue);
    for (int y = from; y <= to; ++y) {
      Tile* t = TileAt(start->XValue, y);
      if (t == nullptr) continue;
      t->SetOutline(true, piece(y == from ? 4 : y == to ? 5 : 6), HighLight);
    }
    return;
  }
  LockX = false;
  LockY = true;
  // Equal columns here mean equal rows too, or the branch above would have returned, so this is a
  // single tile.
  if (start->XValue == end->XValue) {
    start->SetOutline(true, piece(0), HighLight);
    return;
  }
  const int from = std::min(start->XValue, end->XValue), to = std::max(start->XValue, end->XValue);
  for (int x = from; x <= to; ++x) {
    Tile* t = TileAt(x, start->YValue);
    if (t == nullptr) continue;
    t->SetOutline(true, piece(x == from ? 1 : x == to ? 2 : 3), HighLight);
  }
}

void Grid::ShowSolution() {
  // Writes the states directly, so no moves are recorded and crosses give way to the solution.
  for (Tile* t : Tiles) t->State = t->SolvedState ? TileState::Filled : TileState::Empty;
}

}  // namespace board
