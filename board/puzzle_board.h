#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "automation/board_cells.h"
#include "board/board_lines.h"
#include "board/board_style.h"
#include "board/marking_rule.h"
#include "board/meta.h"
#include "board/move_history.h"
#include "board/tile.h"
#include "model/enums.h"
#include "platform/behaviour.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "ui/press_routing.h"

namespace platform {
class Camera;
class SoundSource;
class Picture;
class SceneObject;
struct Sprite;
}  // namespace platform

namespace board {

class Button;
class Undo;

// The board that both the play screen and the tutorial build, colour and animate: tiles, clue
// numbers, bands, grid lines, borders and the thumbnail, with the rules that read them. The
// two controllers differ in how they draw it only by the BoardStyle they pass in, and in what
// they do with strokes. Script commands and tests reach either through this type.
class PuzzleBoard : public platform::Behaviour, public automation::BoardCells {
 public:
  static constexpr std::string_view UNDOBUTTON_STRING = "UndoButton";
  static constexpr std::string_view RETURNBUTTON_STRING = "ReturnButton";
  static constexpr std::string_view FILLBUTTON_STRING = "FillButton";
  static constexpr std::string_view XBUTTON_STRING = "XButton";

  // Sound sources on the board object, by index.
  enum SoundIndex { kBackSound = 0, kUndoSound, kErrorSound, kWinSound, kToolSound, kTileSound };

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
  platform::Camera* Camera = nullptr;

  // --- tools and sounds
  platform::SceneObject* ButtonFillObject = nullptr;
  Button* ButtonFill = nullptr;
  platform::SceneObject* ButtonXObject = nullptr;
  Button* ButtonX = nullptr;
  platform::SceneObject* UndoButtonObject = nullptr;
  board::Undo* UndoButton = nullptr;
  // The board object's sound sources, by index.
  std::vector<platform::SoundSource*> Sounds;

  // --- thumbnail
  std::shared_ptr<platform::Picture> ThumbnailTexture;
  platform::SceneObject* Thumbnail = nullptr;

  // --- model
  int MoveCount() const { return Moves.Count(); }
  Tile* TileAt(int column, int row) const { return Lines.At(column, row); }
  int W() const { return static_cast<int>(Width); }
  int H() const { return static_cast<int>(Height); }
  // Fill mode while the fill button is selected (or when there is none), X mode otherwise.
  Tool CurrentTool() const;
  // automation::BoardCells, so `cell-pos` finds this board's cells.
  int CellColumns() const override { return W(); }
  int CellRows() const override { return H(); }
  std::optional<platform::Vec2> CellWorldCentre(int column, int row) const override;
  void Load();
  void InitializeMeta();

  // --- judging
  void CheckForWin();
  // Takes back the latest stroke.
  virtual void Undo() = 0;
  void FlashMeta(const platform::Color& color);
  void UpdateHighlight(const Move& move);
  void FadeHighlight();

  // --- build and drawing
  // Takes the style's line thickness; every later build step draws in the style.
  void ApplyStyle(const BoardStyle& style);
  const BoardStyle& Style() const { return style_; }
  // The parts in build order: tiles, the solution, clues, bands and borders, lines, thumbnail.
  void BuildParts();
  void LoadNumberSprites();
  void RefreshColors();
  void CalculateGridProperties();
  void InitializeTiles();
  void InitializeBackgrounds();
  void InitializeGrid();
  void RefreshGrid();
  void SetTileColors();
  void CreateThumbnail();
  void UpdateThumbnail();
  void UpdateThumbnail(const Move& move);

  // --- input
  Tile* GetTileFromPosition(platform::Vec2 position) const;

  // Board origin: the top-left corner of the cell block.
  platform::Vec2 Origin() const;

 protected:
  void CollectSounds();
  // Plays a sound source by index when sounds are on.
  void Play(int index);
  // Finds the behaviours of "ButtonFill" and "ButtonX" on their bound objects.
  void BindToolButtons();
  // Selects one tool button and deselects the other; true when the selection changed.
  bool SelectToolButton(bool fill);
  // Undo by the undo button or Ctrl+Z: its sound when there is a move, then the undo widget
  // (or the board itself when the scene has none, unless it is solved).
  void UndoByPlayer();

  // The tags the board answers to beside its cells, in this order: undo, back, fill, X. The
  // tool rows act as the pointer goes down; the back row shows `back` pressed and leaves on
  // release, after its click (sound 0) when sounds are on. Without a back widget `leave` leads
  // out at once.
  void BuildPressTable(ui::PressTarget* back, std::function<void()> leave,
                       std::function<void()> undo, std::function<void(bool fill)> selectTool);
  // A press beside the cells: the back button shows pressed, or a tool row acts.
  void PressBesideBoard(platform::Vec2 world);
  // Whether the point is on the back button.
  bool BackButtonAt(platform::Vec2 world);
  // Leaves through the back row.
  void ActivateBackRow();
  const ui::PressControl* BackRow() const;
  platform::Vec2 PointerWorld() const;
  platform::Color RestingMetaColor(int index) const;
  // The cell block's extent (without the clue areas).
  float CellBlockWidth() const { return cellBlockWidth_; }
  float CellBlockHeight() const { return cellBlockHeight_; }

 private:
  platform::SceneObject* PartParent();
  platform::SceneObject* MakeLine(platform::Vec2 topLeft, platform::Vec2 scale,
                                  const platform::Color& color, int order);
  int Nx(int c) const { return c / BoldLineSpacingX + 1; }
  int Ny(int r) const { return r / BoldLineSpacingY + 1; }

  BoardStyle style_;
  ui::PressTable presses_;
  int bx_ = 1, by_ = 1;
  float cellBlockWidth_ = 0.0f, cellBlockHeight_ = 0.0f;
};

}  // namespace board
