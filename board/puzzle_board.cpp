// Building and recolouring the board's parts, in the style the controller passed in.
#include <algorithm>
#include <cmath>
#include <string>

#include "board/board_tables.h"
#include "board/button.h"
#include "board/clues.h"
#include "board/placeholder_art.h"
#include "board/puzzle_board.h"
#include "board/undo.h"
#include "model/application_model.h"
#include "model/colors.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "ui/press_target.h"

namespace board {

using model::ApplicationModel;
using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr Color kWhite = Color::White();
constexpr Color kBlack = Color::Black();
constexpr Color kWinFlash{110.0f / 255.0f, 212.0f / 255.0f, 96.0f / 255.0f, 1.0f};

void SetSpriteColor(SceneObject* o, const Color& color) {
  if (o != nullptr && o->GetSprite() != nullptr) o->GetSprite()->SetColor(color);
}

}  // namespace

Vec2 PuzzleBoard::Origin() const {
  return Object().Position().XY();
}

Vec2 PuzzleBoard::PointerWorld() const {
  const platform::InputSnapshot& in = Engine().Input();
  const platform::Camera& camera = Camera != nullptr ? *Camera : Engine().MainCamera();
  return camera.ScreenToWorld({in.pointerPosition.x, in.pointerPosition.y, 0.0f}).XY();
}

// Must run before CalculateGridProperties, which derives sizes from both values. They are equal,
// so a bold line is twice a thin one: with thickness 0.05, thin lines measure 0.05, bold ones 0.1,
// and HalfBoldSize becomes 0.05.
void PuzzleBoard::ApplyStyle(const BoardStyle& style) {
  style_ = style;
  LineThickness = style.lineThickness;
  BoldLineDifference = style.lineThickness;
}

// The order matters. Tiles must exist before Load marks the solution on them, the clues are
// derived from those marks, and the bands and lines need the clue strip sizes that InitializeMeta
// works out. CalculateGridProperties has to come before all of it.
void PuzzleBoard::BuildParts() {
  InitializeTiles();
  Load();
  InitializeMeta();
  InitializeBackgrounds();
  InitializeGrid();
  CreateThumbnail();
}

void PuzzleBoard::CollectSounds() {
  Sounds.clear();
  SceneObject& self = Object();
  for (int i = 0; i < self.SoundSourceCount(); ++i) Sounds.push_back(self.GetSoundSource(i));
}

void PuzzleBoard::Play(int index) {
  if (!ApplicationModel::SoundsOn) return;
  if (index < 0 || index >= static_cast<int>(Sounds.size())) return;
  if (Sounds[static_cast<std::size_t>(index)] != nullptr)
    Sounds[static_cast<std::size_t>(index)]->Play();
}

void PuzzleBoard::BindToolButtons() {
  ButtonFill = ButtonFillObject != nullptr ? ButtonFillObject->GetBehaviour<Button>() : nullptr;
  ButtonX = ButtonXObject != nullptr ? ButtonXObject->GetBehaviour<Button>() : nullptr;
}

Tool PuzzleBoard::CurrentTool() const {
  return ButtonFill == nullptr || ButtonFill->Selected ? Tool::Fill : Tool::X;
}

// The sound is decided before anything is taken back, as undoing the last stroke leaves the
// history empty. With no undo button the undo runs directly, but not on a won board.
void PuzzleBoard::UndoByPlayer() {
  if (!Moves.Empty()) Play(kUndoSound);
  if (UndoButton != nullptr) {
    UndoButton->Submit();
  } else if (!Win) {
    Undo();
  }
}

bool PuzzleBoard::SelectToolButton(bool fill) {
  Button* chosen = fill ? ButtonFill : ButtonX;
  Button* other = fill ? ButtonX : ButtonFill;
  const bool changed = chosen != nullptr && !chosen->Selected;
  if (chosen != nullptr) chosen->Selected = true;
  if (other != nullptr) other->Selected = false;
  return changed;
}

// Sounds must have been collected already, because the back row stores its sound here. With a back
// target the leave action is dropped and PressBesideBoard presses the target instead; without one
// the row carries the action itself, as a secondary control with no sound.
void PuzzleBoard::BuildPressTable(ui::PressTarget* back, std::function<void()> leave,
                                  std::function<void()> undo,
                                  std::function<void(bool fill)> selectTool) {
  platform::SoundSource* backSound =
      kBackSound < static_cast<int>(Sounds.size()) ? Sounds[kBackSound] : nullptr;
  ui::ControlKind backKind = ui::ControlKind::Primary;
  if (back != nullptr) {
    leave = {};
  } else {
    backKind = ui::ControlKind::Secondary;
    backSound = nullptr;
  }
  presses_.Add({UNDOBUTTON_STRING, nullptr, ui::ControlKind::Secondary, nullptr, std::move(undo)})
      .Add({RETURNBUTTON_STRING, back, backKind, backSound, std::move(leave)})
      .Add({FILLBUTTON_STRING, nullptr, ui::ControlKind::Secondary, nullptr,
            [selectTool] { selectTool(true); }})
      .Add({XBUTTON_STRING, nullptr, ui::ControlKind::Secondary, nullptr,
            [selectTool] { selectTool(false); }});
}

const ui::PressControl* PuzzleBoard::BackRow() const {
  for (const ui::PressControl& row : presses_.Rows()) {
    if (row.tag == RETURNBUTTON_STRING) return &row;
  }
  return nullptr;
}

void PuzzleBoard::PressBesideBoard(Vec2 world) {
  const ui::PressMatch hit = presses_.Match(Engine(), world);
  if (!hit) return;
  // A target is only flagged as pressed; other rows run their action at once. A back row without a
  // target does nothing here, and ActivateBackRow is the way to run it.
  if (hit.target != nullptr)
    hit.target->Pressed = true;
  else if (hit.row->tag != RETURNBUTTON_STRING && hit.row->action)
    hit.row->action();
}

bool PuzzleBoard::BackButtonAt(Vec2 world) {
  const ui::PressMatch hit = presses_.Match(Engine(), world);
  return hit && hit.row->tag == RETURNBUTTON_STRING;
}

void PuzzleBoard::ActivateBackRow() {
  if (const ui::PressControl* row = BackRow()) ui::PressTable::Act(*row, Object());
}

SceneObject* PuzzleBoard::PartParent() {
  return style_.partsParented ? &Object() : nullptr;
}

// Has to run before InitializeMeta, which uses the clue value as the index into Numbers. The
// folder follows BlackFonts, so a change of that setting needs a new load.
void PuzzleBoard::LoadNumberSprites() {
  platform::ResourceLoader& res = Engine().Resources();
  const std::string black = Fields().String("NumbersBlack", "Numbers/Black/");
  const std::string white = Fields().String("NumbersWhite", "Numbers/White/");
  Numbers = res.LoadAllSprites(ApplicationModel::BlackFonts ? black : white);
  Outlines.clear();
  if (!style_.tileOutlines) return;
  Outlines = res.LoadAllSprites(Fields().String("TileOutlines", "TileOutlines/"));
  // A missing outline set falls back to drawn pieces, so preview strokes always show.
  if (Outlines.size() < 7) {
    Outlines.clear();
    for (int i = 0; i < 7; ++i) Outlines.push_back(PlaceholderArt::Instance().OutlinePiece(i));
  }
}

// Each shade is the theme mixed towards white or black by the given share. A channel at 0.5 gives
// 0.95 for LightColor1, 0.9 for LightColor2, 0.54 for LineColor and 0.425 for BoldLineColor.
// Nothing on screen changes until RefreshGrid applies the shades.
void PuzzleBoard::RefreshColors() {
  ThemeColor = ApplicationModel::TileColor;
  LightColor1 = model::Lerp(ThemeColor, kWhite, 0.9f);
  LightColor2 = model::Lerp(ThemeColor, kWhite, 0.8f);
  BoldLineColor = model::Lerp(ThemeColor, kBlack, 0.15f);
  LineColor = model::Lerp(ThemeColor, kWhite, 0.08f);
  BackgroundColor = model::Lerp(ThemeColor, kWhite, 0.75f);
  HighLight = ApplicationModel::HighlightColor;
}

void PuzzleBoard::CalculateGridProperties() {
  // With no level data, or data of zero width, the board is laid out as 5 by 5.
  int width = 5, height = 5;
  if (ApplicationModel::Data != nullptr && ApplicationModel::Data->Width() > 0) {
    width = ApplicationModel::Data->Width();
    height = ApplicationModel::Data->Height();
  }
  Width = static_cast<model::ESize>(width);
  Height = static_cast<model::ESize>(height);
  const float p = 1.0f + Spacing;
  // Cells plus one bold line: 10 columns with Spacing 0 and both line values at 0.05 give 10.1.
  GridWidth = BoldLineDifference + LineThickness + p * static_cast<float>(W());
  GridHeight = BoldLineDifference + LineThickness + p * static_cast<float>(H());
  // Kept apart because InitializeMeta adds the clue strip to GridWidth and GridHeight, while the
  // bands still need the size of the cells alone.
  cellBlockWidth_ = GridWidth;
  cellBlockHeight_ = GridHeight;
  BoldLineSpacingX = BoldSpacingFor(W());
  BoldLineSpacingY = BoldSpacingFor(H());
  HalfBoldSize = (LineThickness + BoldLineDifference) * 0.5f;
  MinMetaX = GetMinMeta(W());
  MinMetaY = GetMinMeta(H());
}

void PuzzleBoard::InitializeTiles() {
  platform::Engine& engine = Engine();
  SceneObject* parent = PartParent();
  const Vec2 g = Origin();
  const float p = 1.0f + Spacing;
  const float lt = LineThickness;
  const float h = HalfBoldSize;
  // The tile is shrunk to leave room for the lines and shifted to match: thickness 0.05 gives s =
  // 0.96, hence 0.025 for half the line and 0.02 for half the gap.
  const float s = 1.0f - lt / 1.25f;
  Lines.Reset(W(), H());
  Tiles.assign(static_cast<std::size_t>(W() * H()), nullptr);
  for (int c = 0; c < W(); ++c) {
    for (int r = 0; r < H(); ++r) {
      SceneObject* o = engine.Instantiate("Tile", parent);
      if (o == nullptr) o = &engine.CreateObject("Tile", parent);
      Tile* tile = o->GetBehaviour<Tile>();
      if (tile == nullptr)
        tile = static_cast<Tile*>(&o->AddBehaviour(std::make_unique<Tile>(), "Tile"));
      o->SetLocalScale({s, s, 1.0f});
      const float x =
          g.x + static_cast<float>(c) * p + lt / 2 + (1 - s) / 2 + h * static_cast<float>(Nx(c));
      const float y =
          g.y - static_cast<float>(r) * p - lt / 2 - (1 - s) / 2 - h * static_cast<float>(Ny(r));
      o->SetPosition({x, y, 0.0f});
      tile->XValue = c;
      tile->YValue = r;
      tile->SetBorderColor(r % 2 == 1 ? LightColor1 : LightColor2);
      // Tiles is stored column by column: on a board 10 rows high, c = 2 and r = 3 land at index
      // 23.
      Tiles[static_cast<std::size_t>(c * H() + r)] = tile;
      Lines.Set(c, r, tile);
    }
  }
}

void PuzzleBoard::Load() {
  const auto& data = ApplicationModel::Data;
  for (int c = 0; c < W(); ++c) {
    for (int r = 0; r < H(); ++r) {
      if (data != nullptr && data->Contains(c, r) && (*data)(c, r) == 1) {
        TileAt(c, r)->SetSolvedState(true);
      }
    }
  }
}

// The clues come from the solved state of the tiles, so Load must have run; on unmarked tiles they
// would describe an empty picture.
void PuzzleBoard::InitializeMeta() {
  platform::Engine& engine = Engine();
  SceneObject* parent = PartParent();
  ClueLists clues =
      DeriveClues(W(), H(), [this](int c, int r) { return TileAt(c, r)->GetSolvedState(); });
  RowMetaData = std::move(clues.rows);
  ColumnMetaData = std::move(clues.columns);
  LongestMeta = clues.longestRow;
  TallestMeta = clues.tallestColumn;

  const Vec2 g = Origin();
  const float p = 1.0f + Spacing;
  const float h = HalfBoldSize;
  auto make = [&](int value, Vec2 at) -> Meta* {
    SceneObject* o = engine.Instantiate("Meta", parent);
    if (o == nullptr) o = &engine.CreateObject("Meta", parent);
    Meta* meta = o->GetBehaviour<Meta>();
    if (meta == nullptr)
      meta = static_cast<Meta*>(&o->AddBehaviour(std::make_unique<Meta>(), "Meta"));
    const std::shared_ptr<const platform::Sprite> sprite =
        value >= 0 && static_cast<std::size_t>(value) < Numbers.size()
            ? Numbers[static_cast<std::size_t>(value)]
            : nullptr;
    meta->SetValue(value, sprite);
    o->SetPosition({at.x, at.y, 0.0f});
    return meta;
  };
  RowMeta.assign(static_cast<std::size_t>(H()), {});
  ColumnMeta.assign(static_cast<std::size_t>(W()), {});
  for (int r = 0; r < H(); ++r) {
    const auto& list = RowMetaData[static_cast<std::size_t>(r)];
    for (std::size_t k = 0; k < list.size(); ++k) {
      // Clues are laid outwards from the cells: k = 0 sits 0.5 left of the board, k = 2 sits 2.5
      // left. The first list entry is therefore the one nearest the cells.
      const Vec2 at{g.x - 0.5f - static_cast<float>(k),
                    g.y - static_cast<float>(r) * p - h * static_cast<float>(Ny(r)) - 0.5f};
      Meta* meta = make(list[k], at);
      RowMeta[static_cast<std::size_t>(r)].push_back(&meta->Object());
      // The same clue is registered twice, as a scene object in RowMeta and as a Meta in Lines,
      // where judging reaches its Completed flag. Lines.RowMeta must already have an entry for
      // this row.
      Lines.RowMeta[static_cast<std::size_t>(r)].push_back(meta);
    }
  }
  for (int c = 0; c < W(); ++c) {
    const auto& list = ColumnMetaData[static_cast<std::size_t>(c)];
    for (std::size_t k = 0; k < list.size(); ++k) {
      const Vec2 at{g.x + static_cast<float>(c) * p + 0.5f + h * static_cast<float>(Nx(c)),
                    g.y + 0.5f + static_cast<float>(k)};
      Meta* meta = make(list[k], at);
      ColumnMeta[static_cast<std::size_t>(c)].push_back(&meta->Object());
      Lines.ColumnMeta[static_cast<std::size_t>(c)].push_back(meta);
    }
  }
  // The clue strip never gets narrower than the minimum, rounded up to whole clues: LongestMeta 2
  // with MinMetaX 2.5 becomes 3.
  if (MinMetaX > static_cast<float>(LongestMeta))
    LongestMeta = static_cast<int>(std::ceil(MinMetaX));
  if (MinMetaY > static_cast<float>(TallestMeta))
    TallestMeta = static_cast<int>(std::ceil(MinMetaY));
  TopLeft = {g.x - static_cast<float>(LongestMeta), g.y + static_cast<float>(TallestMeta)};
  // Starts from the stored cell size, not from GridWidth, so building again does not add the strip
  // twice.
  GridWidth = cellBlockWidth_ + static_cast<float>(LongestMeta);
  GridHeight = cellBlockHeight_ + static_cast<float>(TallestMeta);
}

// The position is the top-left corner, and the size runs right and down from there. FillMissing
// provides the sprite renderer that the GetSprite calls below use without checking.
SceneObject* PuzzleBoard::MakeLine(Vec2 topLeft, Vec2 scale, const Color& color, int order) {
  platform::Engine& engine = Engine();
  SceneObject* o = engine.Instantiate("LineSprite", PartParent());
  if (o == nullptr) o = &engine.CreateObject("LineSprite", PartParent());
  PlaceholderArt::Instance().FillMissing(o, PlaceholderArt::Kind::TopLeftSquare);
  o->SetPosition({topLeft.x, topLeft.y, 0.0f});
  o->SetLocalScale({scale.x, scale.y, 1.0f});
  o->GetSprite()->SetColor(color);
  o->GetSprite()->SetOrder(order);
  if (style_.partsStatic) o->MarkStatic();
  return o;
}

// Building, recolouring, highlighting and fading all ask here, so a band returns to the same
// colour it was made with.
Color PuzzleBoard::RestingMetaColor(int index) const {
  return index % 2 == 1 ? LightColor1 : LightColor2;
}

void PuzzleBoard::InitializeBackgrounds() {
  const Vec2 g = Origin();
  const float p = 1.0f + Spacing;
  const float lt = LineThickness;
  const float h = HalfBoldSize;
  const float L = static_cast<float>(LongestMeta);
  const float T = static_cast<float>(TallestMeta);
  const float wc = cellBlockWidth_, hc = cellBlockHeight_;
  bx_ = Nx(W() - 1);
  by_ = Ny(H() - 1);
  RowBackgrounds.assign(static_cast<std::size_t>(H()), nullptr);
  RowBackgroundsMeta.assign(static_cast<std::size_t>(H()), nullptr);
  ColumnBackgrounds.assign(static_cast<std::size_t>(W()), nullptr);
  ColumnBackgroundsMeta.assign(static_cast<std::size_t>(W()), nullptr);
  const float widen = h * static_cast<float>(bx_ - 1);
  const float tallen = h * static_cast<float>(by_ - 1);
  for (int r = 0; r < H(); ++r) {
    const float y = g.y - static_cast<float>(r) * p - h * static_cast<float>(Ny(r)) - lt / 2;
    const bool odd = r % 2 == 1;
    RowBackgrounds[static_cast<std::size_t>(r)] =
        MakeLine({g.x, y}, {wc + widen, p}, odd ? LightColor1 : LightColor2,
                 odd ? 3 : style_.evenRowBandOrder);
    RowBackgroundsMeta[static_cast<std::size_t>(r)] =
        MakeLine({g.x - L, y}, {L + widen, p}, RestingMetaColor(r), 3);
  }
  for (int c = 0; c < W(); ++c) {
    const float x = g.x + static_cast<float>(c) * p + h * static_cast<float>(Nx(c)) + lt / 2;
    // Odd columns have no band of their own, so the row bands show through. Their entries stay
    // null, which SetSpriteColor accepts when RefreshGrid passes them in.
    if (c % 2 == 0) {
      ColumnBackgrounds[static_cast<std::size_t>(c)] =
          MakeLine({x, g.y}, {p, hc + tallen}, LightColor2, 4);
    }
    ColumnBackgroundsMeta[static_cast<std::size_t>(c)] =
        MakeLine({x, g.y + T}, {p, T + tallen}, RestingMetaColor(c), 3);
  }
  // The colour frame starts 0.1 outside the top-left and is 0.15 larger, so it reaches 0.05 past
  // the right and bottom. The black one starts 0.15 outside and is 0.25 larger, reaching 0.1 past
  // them, which leaves a black rim of 0.05 on all four sides.
  GridBorder = MakeLine(TopLeft + Vec2{-0.1f, 0.1f},
                        {GridWidth + 0.15f + widen, GridHeight + 0.15f + tallen}, BoldLineColor, 1);
  GridBorder->SetName("GridColorBorder");
  GridBlackBorder = MakeLine(TopLeft + Vec2{-0.15f, 0.15f},
                             {GridWidth + 0.25f + widen, GridHeight + 0.25f + tallen}, kBlack, 0);
  GridBlackBorder->SetName("GridBorder");
  GridBackground = MakeLine(TopLeft, {GridWidth + widen, GridHeight + tallen}, kWhite, 2);
  GridBackground->SetName("GridBackground");
}

void PuzzleBoard::InitializeGrid() {
  const Vec2 g = Origin();
  const float p = 1.0f + Spacing;
  const float lt = LineThickness;
  const float bld = BoldLineDifference;
  const float h = HalfBoldSize;
  const float L = static_cast<float>(LongestMeta);
  const float T = static_cast<float>(TallestMeta);
  RowLines.assign(static_cast<std::size_t>(H() + 1), nullptr);
  ColumnLines.assign(static_cast<std::size_t>(W() + 1), nullptr);
  int boldBefore = 0;
  for (int j = 0; j <= H(); ++j) {
    const bool bold = j % BoldLineSpacingY == 0;
    const Vec2 at{g.x - L, g.y - static_cast<float>(j) * p - h * static_cast<float>(boldBefore)};
    RowLines[static_cast<std::size_t>(j)] =
        bold ? MakeLine(at, {GridWidth, lt + bld}, BoldLineColor, style_.boldLineOrder)
             : MakeLine(at, {GridWidth, lt}, LineColor, 5);
    if (bold) ++boldBefore;
  }
  const int boldRows = boldBefore;
  boldBefore = 0;
  for (int j = 0; j <= W(); ++j) {
    const bool bold = j % BoldLineSpacingX == 0;
    const Vec2 at{g.x + static_cast<float>(j) * p + h * static_cast<float>(boldBefore), g.y + T};
    ColumnLines[static_cast<std::size_t>(j)] =
        bold ? MakeLine(at, {lt + bld, GridHeight}, BoldLineColor, style_.boldLineOrder)
             : MakeLine(at, {lt, GridHeight}, LineColor, 5);
    if (bold) ++boldBefore;
  }
  const int boldColumns = boldBefore;
  // The lines could not get their full length at first, as the number of bold lines across them is
  // known only after both loops. Three bold columns with h = 0.05 lengthen each row line by 0.1.
  for (SceneObject* line : RowLines) {
    Vec3 s = line->LocalScale();
    s.x += h * static_cast<float>(boldColumns - 1);
    line->SetLocalScale(s);
  }
  for (SceneObject* line : ColumnLines) {
    Vec3 s = line->LocalScale();
    s.y += h * static_cast<float>(boldRows - 1);
    line->SetLocalScale(s);
  }
}

// Recolours the existing parts without moving them; RefreshColors has to run first, or the old
// shades are applied again. Clue bands go back to their resting colour, so a highlight or flash in
// progress ends here.
void PuzzleBoard::RefreshGrid() {
  CalculateGridProperties();
  for (std::size_t j = 0; j < RowLines.size(); ++j) {
    SetSpriteColor(RowLines[j],
                   static_cast<int>(j) % BoldLineSpacingY == 0 ? BoldLineColor : LineColor);
  }
  for (std::size_t j = 0; j < ColumnLines.size(); ++j) {
    SetSpriteColor(ColumnLines[j],
                   static_cast<int>(j) % BoldLineSpacingX == 0 ? BoldLineColor : LineColor);
  }
  for (std::size_t r = 0; r < RowBackgrounds.size(); ++r) {
    SetSpriteColor(RowBackgrounds[r], r % 2 == 1 ? LightColor1 : LightColor2);
    SetSpriteColor(RowBackgroundsMeta[r], RestingMetaColor(static_cast<int>(r)));
  }
  for (std::size_t c = 0; c < ColumnBackgrounds.size(); ++c) {
    SetSpriteColor(ColumnBackgrounds[c], LightColor2);
    SetSpriteColor(ColumnBackgroundsMeta[c], RestingMetaColor(static_cast<int>(c)));
  }
  SetTileColors();
  SetSpriteColor(GridBorder, BoldLineColor);
  SetSpriteColor(GridBackground, kWhite);
}

void PuzzleBoard::SetTileColors() {
  for (Tile* tile : Tiles) tile->SetColor(ThemeColor);
}

Tile* PuzzleBoard::GetTileFromPosition(Vec2 position) const {
  if (Tiles.empty()) return nullptr;
  const Tile* first = TileAt(0, 0);
  const Tile* last = TileAt(W() - 1, H() - 1);
  if (first == nullptr || last == nullptr) return nullptr;
  // The cell area is measured from two tiles: the left edge of the first and the lower edge of the
  // last, whose position is its top. A point 2.3 right of x0 falls in column 2.
  const float x0 = first->Object().Position().x;
  const float y0 = last->Object().Position().y - last->Object().LocalScale().y;
  const float column = std::floor(position.x - x0);
  const float rowFromBottom = std::floor(position.y - y0);
  // Checked before converting: a position far off the board (or a board laid out from
  // absurd scene values) must not reach an out-of-range float-to-int conversion.
  if (!(column >= 0.0f && column < static_cast<float>(W()))) return nullptr;
  // The negated test also turns away NaN, since comparisons with it are false.
  if (!(rowFromBottom >= 0.0f && rowFromBottom < static_cast<float>(H()))) return nullptr;
  // Rows were counted from the bottom but are numbered from the top: 0 from the bottom on a 10-row
  // board is row 9.
  return TileAt(static_cast<int>(column), H() - 1 - static_cast<int>(rowFromBottom));
}

// Moves the bands one step per call. The flag is cleared first and set again by any band still
// moving, so once all have settled, later calls return at once.
void PuzzleBoard::FadeHighlight() {
  if (!HasHighlights) return;
  HasHighlights = false;
  auto fade = [this](std::vector<platform::SceneObject*>& bands) {
    for (std::size_t i = 0; i < bands.size(); ++i) {
      platform::SpriteRenderer* s = bands[i] != nullptr ? bands[i]->GetSprite() : nullptr;
      if (s == nullptr) continue;
      const platform::Color rest = RestingMetaColor(static_cast<int>(i));
      const platform::Color c = s->Color();
      const float d = (c.r - rest.r) * (c.r - rest.r) + (c.g - rest.g) * (c.g - rest.g) +
                      (c.b - rest.b) * (c.b - rest.b) + (c.a - rest.a) * (c.a - rest.a);
      // A band within 1e-5 of its resting colour counts as settled; repeated mixing by a fraction
      // only comes closer and might otherwise keep the fade running.
      if (d < 1e-10f) continue;
      s->SetColor(model::Lerp(c, rest, kHighlightFade));
      HasHighlights = true;
    }
  };
  fade(ColumnBackgroundsMeta);
  fade(RowBackgroundsMeta);
}

// Win is worked out afresh each time, so it can also turn false again after an undo. The flash
// paints over the highlight of the last move, as AddMove calls this after UpdateHighlight.
void PuzzleBoard::CheckForWin() {
  Win = Lines.IsSolved();
  if (Win) FlashMeta(kWinFlash);
}

void PuzzleBoard::FlashMeta(const Color& color) {
  for (platform::SceneObject* band : RowBackgroundsMeta) SetSpriteColor(band, color);
  for (platform::SceneObject* band : ColumnBackgroundsMeta) SetSpriteColor(band, color);
}

void PuzzleBoard::UpdateHighlight(const Move& move) {
  // Resetting every band first leaves just the newest move's row and column lit, even when a
  // stroke crosses many tiles.
  for (std::size_t i = 0; i < RowBackgroundsMeta.size(); ++i)
    SetSpriteColor(RowBackgroundsMeta[i], RestingMetaColor(static_cast<int>(i)));
  for (std::size_t i = 0; i < ColumnBackgroundsMeta.size(); ++i)
    SetSpriteColor(ColumnBackgroundsMeta[i], RestingMetaColor(static_cast<int>(i)));
  const auto row = static_cast<std::size_t>(move.Tile->YValue);
  const auto column = static_cast<std::size_t>(move.Tile->XValue);
  if (row < RowBackgroundsMeta.size()) SetSpriteColor(RowBackgroundsMeta[row], HighLight);
  if (column < ColumnBackgroundsMeta.size())
    SetSpriteColor(ColumnBackgroundsMeta[column], HighLight);
  // Lets FadeHighlight work on the bands; without the flag it returns at once.
  HasHighlights = true;
}

}  // namespace board
