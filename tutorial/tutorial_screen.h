#pragma once

#include <string_view>
#include <vector>

#include "board/puzzle_board.h"
#include "board/undo.h"
#include "tutorial/text_fade.h"
#include "ui/orientation_table.h"
#include "ui/outlined_label.h"
#include "ui/press_routing.h"

namespace platform {
class SceneObject;
class SoundSource;
}  // namespace platform

namespace board {
class Button;
}  // namespace board

namespace ui {
class Camera2D;
class PressTarget;
}  // namespace ui

namespace tutorial {

// The tutorial board's look: thinner lines, every row band and every grid line on one order,
// parts that are not children of the board nor marked as not moving, no drag-preview pieces.
inline constexpr board::BoardStyle kTutorialBoardStyle{
    .lineThickness = 0.04f,
    .evenRowBandOrder = 3,
    .boldLineOrder = 5,
    .partsParented = false,
    .partsStatic = false,
    .tileOutlines = false,
};

// The controller on the scene object "Tutorial": builds the board of the current tutorial
// step, fades in its two instruction lines, takes simple strokes, judges whole lines and, two
// seconds after a solve, opens the next step (or the main menu after the last).
class TutorialScreen : public board::PuzzleBoard, public board::TutorialUndoTarget {
 public:
  static constexpr float kAxisLockDistance = 0.16f;
  static constexpr float kWinMessageSeconds = 2.0f;
  static constexpr float kWinMessageScale = 0.175f;
  static constexpr float kWinMessageGrowth = 0.1f;
  static constexpr float kBackButtonScale = 0.11f;

  // --- the two instruction lines and their outline copies ("Border")
  platform::SceneObject* TutorialText1 = nullptr;
  platform::SceneObject* TutorialText2 = nullptr;
  platform::SceneObject* TutorialText1Border = nullptr;
  platform::SceneObject* TutorialText2Border = nullptr;
  // Text1Delay, Text2Delay and where each line's fade stands.
  TextFade Texts;

  // --- input
  int ClickCount = 0;
  platform::Vec2 FirstClickPosition;
  platform::Vec2 ClickPosition;
  bool Fill = false;
  bool LockX = false;
  bool LockY = false;
  float WinMessageTimer = kWinMessageSeconds;

  // --- scene references
  platform::SceneObject* WinMessage = nullptr;
  platform::SceneObject* BGScene = nullptr;
  platform::SceneObject* BackButtonObject = nullptr;
  ui::PressTarget* BackButton = nullptr;
  platform::SceneObject* BackButtonBorder = nullptr;
  ui::Camera2D* View = nullptr;
  platform::Vec2 BottomLeft;
  platform::Vec2 BackButtonBounds;

  // --- engine calls
  void Awake() override;
  void Start() override;
  void Update() override;

  // The undo widget's way in.
  bool IsWon() const override { return Win; }
  void UndoMove() override { Undo(); }

  // --- build
  void CenterGrid();
  void LoadLevel();
  void Init();
  void AdjustButtonPosition();

  // --- rules
  void CheckMeta();
  void AddMove(const board::Move& move);
  void Undo() override;
  void ProcessWin();

  // What a test reads of the screen.
  struct Snapshot {
    int step = 0;
    float text1Alpha = 0.0f;
    float text2Alpha = 0.0f;
    bool winShown = false;
    float winScale = 0.0f;
  };
  Snapshot Snap() const;

 private:
  void BuildLayout();
  void PressStep();
  void HeldStep();
  void ReleaseStep();
  void WinFrame();
  void ShowTexts();
  void PlaceBackButton();
  void SelectTool(bool fill);
  void SetBackPressed(bool pressed);

  board::MarkingSettings markingSettings_;
  ui::OutlinedLabel winLabel_;
  ui::OrientationTable layout_;
  bool winShown_ = false;
  bool leaving_ = false;
  bool built_ = false;
};

}  // namespace tutorial
