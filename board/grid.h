#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/board_cells.h"
#include "board/board_lines.h"
#include "board/camera_fit.h"
#include "board/marking_rule.h"
#include "board/meta.h"
#include "board/move_history.h"
#include "board/tile.h"
#include "model/enums.h"
#include "platform/color.h"
#include "platform/device.h"
#include "platform/geometry.h"
#include "platform/hit.h"
#include "ui/outlined_label.h"
#include "ui/press_routing.h"

namespace platform {
class Camera;
class Picture;
class SceneObject;
class SoundSource;
struct Sprite;
}  // namespace platform

namespace board {

class Button;
class Undo;

// The play screen's controller on the scene object "Grid": builds the board for the opened
// level, turns pointer and keys into strokes, judges clues and the win, animates, saves.
class Grid : public platform::Behaviour, public automation::BoardCells {
 public:
  static constexpr std::string_view UNDOBUTTON_STRING = "UndoButton";
  static constexpr std::string_view RETURNBUTTON_STRING = "ReturnButton";
  static constexpr std::string_view FILLBUTTON_STRING = "FillButton";
  static constexpr std::string_view XBUTTON_STRING = "XButton";

  // Sound sources on the board object, by index.
  enum SoundIndex { kBackSound = 0, kUndoSound, kErrorSound, kWinSound, kToolSound, kTileSound };

  // How far the pointer must travel before a stroke picks its axis.
  static constexpr float kAxisLockDistance = 0.16f;
  static constexpr float kWinMessageSeconds = 2.0f;
  static constexpr float kHighlightFade = 0.015f;

  // --- board model
  model::ESize Width = model::ESize::Size5;
  model::ESize Height = model::ESize::Size5;
  std::vector<Tile*> Tiles;  // column-major [column * Height + row], owned by the scene
  BoardLines Lines;          // tiles and clues as the rules see them
  std::vector<std::vector<int>> RowMetaData;
  std::vector<std::vector<int>> ColumnMetaData;
  int LongestMeta = 0;
  int TallestMeta = 0;
  float MinMetaX = 0.0f;
  float MinMetaY = 0.0f;
  std::vector<std::vector<platform::SceneObject*>> RowMeta;
  std::vector<std::vector<platform::SceneObject*>> ColumnMeta;
  MoveHistory Moves;
  bool Win = false;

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
  bool HasHighlights = false;

  // --- layout
  float LineThickness = 0.02f;
  float BoldLineDifference = 0.02f;
  float Spacing = 0.0f;
  float HalfBoldSize = 0.02f;
  float GridWidth = 0.0f;
  float GridHeight = 0.0f;
  int BoldLineSpacingX = 5;
  int BoldLineSpacingY = 5;
  platform::Vec2 TopLeft;
  platform::Vec2 BottomLeft;
  platform::Vec2 BackButtonBounds;
  platform::ScreenOrientation Orientation = platform::ScreenOrientation::Portrait;
  std::vector<platform::SceneObject*> RowLines, ColumnLines;
  std::vector<platform::SceneObject*> RowBackgrounds, RowBackgroundsMeta;
  std::vector<platform::SceneObject*> ColumnBackgrounds, ColumnBackgroundsMeta;
  platform::SceneObject* GridBackground = nullptr;
  platform::SceneObject* GridBorder = nullptr;
  platform::SceneObject* GridBlackBorder = nullptr;
  std::vector<std::shared_ptr<const platform::Sprite>> Numbers;
  std::vector<std::shared_ptr<const platform::Sprite>> Outlines;
  platform::Color ThemeColor, LightColor1, LightColor2, BoldLineColor, LineColor, BackgroundColor,
      HighLight;

  // --- scene references
  platform::SceneObject* WinMessage = nullptr;
  platform::SceneObject* LevelText = nullptr;
  platform::SceneObject* BGScene = nullptr;
  platform::SceneObject* Area = nullptr;
  platform::SceneObject* BackButtonObject = nullptr;
  // The back widget on "BackButton", whatever class is registered as "ReturnButton".
  ui::PressTarget* BackButton = nullptr;
  platform::SceneObject* BackButtonBorder = nullptr;
  platform::SceneObject* ButtonFillObject = nullptr;
  Button* ButtonFill = nullptr;
  platform::SceneObject* ButtonFillBorder = nullptr;
  platform::SceneObject* ButtonXObject = nullptr;
  Button* ButtonX = nullptr;
  platform::SceneObject* UndoButtonObject = nullptr;
  board::Undo* UndoButton = nullptr;
  platform::Camera* Camera = nullptr;
  CameraZoom* Zoom = nullptr;
  std::vector<platform::SoundSource*> Sounds;

  // --- thumbnail
  std::shared_ptr<platform::Picture> ThumbnailTexture;
  platform::SceneObject* Thumbnail = nullptr;

  // --- engine calls
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnQuitOrSuspend() override;

  // --- model
  int MoveCount() const { return Moves.Count(); }
  Tile* TileAt(int column, int row) const { return Lines.At(column, row); }
  int W() const { return static_cast<int>(Width); }
  int H() const { return static_cast<int>(Height); }
  // automation::BoardCells, so `cell-pos` finds this board's cells (board_script_commands.cpp).
  int CellColumns() const override { return W(); }
  int CellRows() const override { return H(); }
  std::optional<platform::Vec2> CellWorldCentre(int column, int row) const override;
  Tool CurrentTool() const;
  void Load();
  void InitializeMeta();

  // --- judging
  void CheckMeta(int row, int column);
  void RecheckAllMeta();
  void CheckForWin();
  void CheckForWinError();
  void FlashMeta(const platform::Color& color);

  // --- moves
  TileState MarkingRuleFor(const Tile& tile) const;
  void ProcessTileMove(Tile& tile);
  void AddMove(const Move& move);
  void Undo();
  void UpdateHighlight(const Move& move);
  void ApplyMove(Tile* start, Tile* end);
  void SaveLevelState();
  void LoadLevelState();
  // Saves while the board is still being played: never a solution being shown, never once won.
  void SaveIfPlayable();

  // --- input
  Tile* GetTileFromPosition(platform::Vec2 position) const;
  void RefreshOutline(Tile* start, Tile* end);
  void ShowSolution();

  // --- win
  void ProcessWin();
  void IncrementSolvedLevelCount();

  // --- build and drawing
  void LoadNumberSprites();
  void RefreshColors();
  void CalculateGridProperties();
  void InitializeTiles();
  void InitializeBackgrounds();
  void InitializeGrid();
  void Init();
  void RefreshGrid();
  void SetTileColors();
  void FadeHighlight();
  void CreateThumbnail();
  void UpdateThumbnail();
  void UpdateThumbnail(const Move& move);
  void ShowLevelTitle();

  // --- fitting and buttons
  void SetButtonPositions();
  void AdjustArea(bool forceLandscape);
  void UpdateButtonPositions(bool forceLandscape);
  void SetOrientation(bool forceLandscape);
  void TakeScreenshot();
  void PlaceBackButton();
  void PlaySound(platform::SoundSource* source, ui::PressTarget* button);

  // Board origin: the top-left corner of the cell block.
  platform::Vec2 Origin() const;

 private:
  void FrameRoutine();
  void PressStep();
  void HeldStep();
  void ReleaseStep();
  void KeyStep();
  void ViewSolutionFrame();
  void WinSequence();
  void Play(int index);
  void UndoByPlayer();
  void ActivateBackButton(bool save);
  void SetBackPressed(bool pressed);
  void BuildPressTables();
  void SelectTool(bool fill);
  platform::Vec2 PointerWorld() const;
  platform::SceneObject* MakeLine(platform::Vec2 topLeft, platform::Vec2 scale,
                                  const platform::Color& color, int order);
  int Nx(int c) const { return c / BoldLineSpacingX + 1; }
  int Ny(int r) const { return r / BoldLineSpacingY + 1; }
  platform::Color RestingMetaColor(int index) const;

  // The tags the board answers to while playing, and the back button alone while it shows a
  // solution (released at the point last pressed or held).
  ui::PressTable presses_;
  ui::PressRouter solutionPresses_;
  MarkingSettings markingSettings_;
  int bx_ = 1, by_ = 1;
  float cellBlockWidth_ = 0.0f, cellBlockHeight_ = 0.0f;
  bool built_ = false;
  bool winShown_ = false;
  ui::OutlinedLabel titleLabel_;
  ui::OutlinedLabel winLabel_;
  bool strokeChanged_ = false;
};

}  // namespace board
