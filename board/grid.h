#pragma once

#include <string_view>
#include <vector>

#include "board/camera_fit.h"
#include "board/puzzle_board.h"
#include "platform/device.h"
#include "platform/geometry.h"
#include "ui/outlined_label.h"
#include "ui/press_routing.h"

namespace platform {
class SceneObject;
class SoundSource;
}  // namespace platform

namespace board {

class Button;
class Undo;

// The play screen's controller on the scene object "Grid": builds the board for the opened
// level, turns pointer and keys into strokes, judges clues and the win, animates, saves.
class Grid : public PuzzleBoard {
 public:
  // How far the pointer must travel before a stroke picks its axis.
  static constexpr float kAxisLockDistance = 0.16f;
  static constexpr float kWinMessageSeconds = 2.0f;
  static constexpr float kWinMessageCellBlockDivisor = 27.0f;

  // --- input
  int ClickCount = 0;
  platform::Vec2 FirstClickPosition;
  platform::Vec2 ClickPosition;
  Tile* FirstClickedTile = nullptr;
  Tile* SecondClickedTile = nullptr;
  Tile* LastChecked = nullptr;
  bool Fill = false;
  bool LockX = false;
  bool LockY = false;
  Tile* OutlineStartClick = nullptr;
  Tile* OutlineEndClick = nullptr;
  bool PlayFillSound = false;
  bool SolutionShown = false;
  float WinMessageTimer = kWinMessageSeconds;

  // --- layout
  platform::Vec2 BottomLeft;
  platform::Vec2 BackButtonBounds;
  platform::ScreenOrientation Orientation = platform::ScreenOrientation::Portrait;

  // --- scene references
  platform::SceneObject* WinMessage = nullptr;
  platform::SceneObject* LevelText = nullptr;
  platform::SceneObject* BGScene = nullptr;
  platform::SceneObject* Area = nullptr;
  platform::SceneObject* BackButtonObject = nullptr;
  // The back widget on "BackButton", whatever class is registered as "ReturnButton".
  ui::PressTarget* BackButton = nullptr;
  platform::SceneObject* BackButtonBorder = nullptr;
  platform::SceneObject* ButtonFillBorder = nullptr;
  CameraZoom* Zoom = nullptr;

  // --- engine calls
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnQuitOrSuspend() override;

  // --- model

  // --- judging
  void CheckMeta(int row, int column);
  void RecheckAllMeta();
  void CheckForWinError();

  // --- moves
  TileState MarkingRuleFor(const Tile& tile) const;
  // The tool of the stroke under way: X for a right-button stroke, else the selected one.
  Tool StrokeTool() const;
  void ProcessTileMove(Tile& tile);
  void AddMove(const Move& move);
  void Undo() override;
  void ApplyMove(Tile* start, Tile* end);
  void SaveLevelState();
  void LoadLevelState();
  // Saves while the board is still being played: never a solution being shown, never once won.
  void SaveIfPlayable();
  // A board that has shown a solution is never saved and never played, whatever the mode flag
  // says later; once leaving has begun (back or Escape) the board takes no more input.
  bool ShowsSolution() const { return showsSolution_; }
  bool Leaving() const { return leaving_; }

  // --- input
  void RefreshOutline(Tile* start, Tile* end);
  void ShowSolution();

  // --- win
  void ProcessWin();
  void IncrementSolvedLevelCount();

  // --- build and drawing
  void Init();
  void ShowLevelTitle();

  // --- fitting and buttons
  void SetButtonPositions();
  void AdjustArea(bool forceLandscape);
  void UpdateButtonPositions(bool forceLandscape);
  void SetOrientation(bool forceLandscape);
  void TakeScreenshot();
  void PlaceBackButton();
  void PlaySound(platform::SoundSource* source, ui::PressTarget* button);

 private:
  void FrameRoutine();
  void PressStep();
  void HeldStep();
  void ReleaseStep();
  void KeyStep();
  void ViewSolutionFrame();
  void WinSequence();
  void ActivateBackButton(bool save);
  void SetBackPressed(bool pressed);
  void BuildPressTables();
  void SelectTool(bool fill);

  // The tags the board answers to while playing, and the back button alone while it shows a
  // solution (released at the point last pressed or held).
  ui::PressRouter solutionPresses_;
  MarkingSettings markingSettings_;
  bool built_ = false;
  bool winShown_ = false;
  ui::OutlinedLabel titleLabel_;
  ui::OutlinedLabel winLabel_;
  bool strokeChanged_ = false;
  // A mouse stroke made with the right button crosses, whatever tool is selected.
  bool secondaryStroke_ = false;
  bool showsSolution_ = false;
  bool leaving_ = false;
};

}  // namespace board
