// Building the board when the scene object is created, and recolouring it when the scene
// starts.
#include <algorithm>
#include <cmath>
#include <string>

#include "board/board_tables.h"
#include "board/button.h"
#include "board/clues.h"
#include "board/grid.h"
#include "board/placeholder_art.h"
#include "board/undo.h"
#include "model/application_model.h"
#include "model/colors.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "ui/press_target.h"
#include "ui/scene_refs.h"

namespace board {

using model::ApplicationModel;
using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr Color kWhite = Color::White();
constexpr Color kBlack = Color::Black();

void SetSpriteOrder(SceneObject* o, int order) {
  if (o == nullptr) return;
  if (auto* s = o->GetSprite()) s->SetOrder(order);
  if (auto* t = o->GetText()) t->SetOrder(order);
}

void SetSpriteColor(SceneObject* o, const Color& color) {
  if (o != nullptr && o->GetSprite() != nullptr) o->GetSprite()->SetColor(color);
}

}  // namespace

Vec2 Grid::Origin() const {
  return Object().Position().XY();
}

void Grid::Awake() {
  platform::Engine& engine = Engine();
  SceneObject& self = Object();
  // The gap between tiles as a share of a tile; a scene value outside any sensible gap falls
  // back to none rather than scattering the board across the world.
  Spacing = Fields().Float("Spacing", 0.0f);
  if (!(Spacing >= 0.0f && Spacing <= 1.0f)) Spacing = 0.0f;

  // Scene parts whose picture is missing get a plain one, so the board stays usable.
  for (const auto& object : engine.Objects()) {
    platform::SpriteRenderer* sprite = object->GetSprite();
    if (sprite == nullptr || sprite->GetSprite() != nullptr) continue;
    if (object->Name() == "BGScene") {
      sprite->SetVisible(false);
    } else {
      sprite->SetSprite(PlaceholderArt::Instance().Get(PlaceholderArt::Kind::Square));
    }
  }

  // 1. Sounds and the objects the board works with.
  Sounds.clear();
  for (int i = 0; i < self.SoundSourceCount(); ++i) Sounds.push_back(self.GetSoundSource(i));
  // Every object the board names, in one place; a missing one is logged and left out.
  ui::BindSceneRefs(engine, {{"Area", &Area, true},
                             {"ButtonFill", &ButtonFillObject},
                             {"ButtonFill/BorderBlack1", &ButtonFillBorder},
                             {"ButtonX", &ButtonXObject},
                             {"UndoButton", &UndoButtonObject},
                             {"LevelText", &LevelText},
                             {"WinMessage", &WinMessage},
                             {"BGScene", &BGScene},
                             {"BackButton", &BackButtonObject},
                             {"BackButton/BorderBlack", &BackButtonBorder}});
  if (Area == nullptr) Area = &engine.CreateObject("Area");
  ButtonFill = ButtonFillObject != nullptr ? ButtonFillObject->GetBehaviour<Button>() : nullptr;
  ButtonX = ButtonXObject != nullptr ? ButtonXObject->GetBehaviour<Button>() : nullptr;
  UndoButton =
      UndoButtonObject != nullptr ? UndoButtonObject->GetBehaviour<board::Undo>() : nullptr;
  // Found by its scene object and registered name, so a replacement widget serves as well.
  BackButton = ui::FindPressTarget(BackButtonObject, "ReturnButton");
  // The scene writes each outlined text once; the outline copies take it here.
  titleLabel_.Bind(LevelText);
  titleLabel_.CopyTextToOutline();
  titleLabel_.BindScale();
  titleLabel_.SetOrders(4, 3);
  winLabel_.Bind(WinMessage);
  winLabel_.CopyTextToOutline();
  winLabel_.BindScale();

  // 2.
  LineThickness = 0.06f;
  BoldLineDifference = 0.06f;

  // 3.
  // Opened without the title screen's colour fallback: take its grey theme.
  if (!ApplicationModel::LoadColors() && ApplicationModel::HighlightColor.a <= 0.0f) {
    ApplicationModel::ApplyThemeColor(ApplicationModel::TileColor);
  }

  // 4. - 6.
  LoadNumberSprites();
  RefreshColors();
  ApplicationModel::LoadLevels();
  CalculateGridProperties();

  // 7.
  Vec2 bgScale;
  if (BGScene != nullptr && BackgroundSceneScale(W(), bgScale)) {
    BGScene->SetLocalScale({bgScale.x, bgScale.y, 1.0f});
  }

  // 8.
  InitializeTiles();
  Load();
  InitializeMeta();
  InitializeBackgrounds();
  InitializeGrid();
  CreateThumbnail();
  Init();
  LoadLevelState();
  Camera = &engine.MainCamera();
  if (SceneObject* cam = engine.Find("Main Camera")) Zoom = cam->GetBehaviour<CameraZoom>();
  if (Zoom == nullptr)
    Zoom = static_cast<CameraZoom*>(&self.AddBehaviour(std::make_unique<CameraZoom>()));
  Zoom->Camera = Camera;
  BuildPressTables();
  markingSettings_ = {ApplicationModel::AlwaysInvert, ApplicationModel::LockX,
                      ApplicationModel::LockFill};
  built_ = true;
}

void Grid::Start() {
  RefreshColors();
  RefreshGrid();
  if (BGScene != nullptr && BGScene->GetSprite() != nullptr) {
    model::HSBColor hsb(ApplicationModel::BackgroundColor);
    hsb.b += 0.1f;
    BGScene->GetSprite()->SetColor(hsb.ToColor());
  }
  SetButtonPositions();
  if (Camera != nullptr) Camera->SetClearColor(BackgroundColor);
  ShowLevelTitle();
  Orientation = Engine().GetDevice().Orientation();
  AdjustArea(false);
  if (Zoom != nullptr && Area != nullptr) Zoom->Set(*Area);
  UpdateButtonPositions(false);
  PlaceBackButton();
  UpdateThumbnail();
  if (BGScene != nullptr && Camera != nullptr) {
    const Vec3 cam = Camera->Position();
    BGScene->SetPosition({cam.x, cam.y, BGScene->Position().z});
  }
  TakeScreenshot();
}

void Grid::LoadNumberSprites() {
  platform::ResourceLoader& res = Engine().Resources();
  const std::string black = Fields().String("NumbersBlack", "Numbers/Black/");
  const std::string white = Fields().String("NumbersWhite", "Numbers/White/");
  const std::string outlines = Fields().String("TileOutlines", "TileOutlines/");
  Numbers = res.LoadAllSprites(ApplicationModel::BlackFonts ? black : white);
  Outlines = res.LoadAllSprites(outlines);
  // A missing outline set falls back to drawn pieces, so preview strokes always show.
  if (Outlines.size() < 7) {
    Outlines.clear();
    for (int i = 0; i < 7; ++i) Outlines.push_back(PlaceholderArt::Instance().OutlinePiece(i));
  }
}

void Grid::RefreshColors() {
  ThemeColor = ApplicationModel::TileColor;
  LightColor1 = model::Lerp(ThemeColor, kWhite, 0.9f);
  LightColor2 = model::Lerp(ThemeColor, kWhite, 0.8f);
  BoldLineColor = model::Lerp(ThemeColor, kBlack, 0.15f);
  LineColor = model::Lerp(ThemeColor, kWhite, 0.08f);
  BackgroundColor = model::Lerp(ThemeColor, kWhite, 0.75f);
  HighLight = ApplicationModel::HighlightColor;
}

void Grid::CalculateGridProperties() {
  int size = 5;
  if (ApplicationModel::Data != nullptr && ApplicationModel::Data->Size() > 0) {
    size = ApplicationModel::Data->Size();
  }
  Width = static_cast<model::ESize>(size);
  Height = static_cast<model::ESize>(size);
  const float p = 1.0f + Spacing;
  GridWidth = BoldLineDifference + LineThickness + p * static_cast<float>(W());
  GridHeight = BoldLineDifference + LineThickness + p * static_cast<float>(H());
  cellBlockWidth_ = GridWidth;
  cellBlockHeight_ = GridHeight;
  BoldLineSpacingX = BoldSpacingFor(W());
  BoldLineSpacingY = BoldSpacingFor(H());
  HalfBoldSize = (LineThickness + BoldLineDifference) * 0.5f;
  MinMetaX = GetMinMeta(W());
  MinMetaY = GetMinMeta(H());
}

void Grid::InitializeTiles() {
  platform::Engine& engine = Engine();
  SceneObject& self = Object();
  const Vec2 g = Origin();
  const float p = 1.0f + Spacing;
  const float lt = LineThickness;
  const float h = HalfBoldSize;
  const float s = 1.0f - lt / 1.25f;
  Lines.Reset(W(), H());
  Tiles.assign(static_cast<std::size_t>(W() * H()), nullptr);
  for (int c = 0; c < W(); ++c) {
    for (int r = 0; r < H(); ++r) {
      SceneObject* o = engine.Instantiate("Tile", &self);
      if (o == nullptr) o = &engine.CreateObject("Tile", &self);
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
      Tiles[static_cast<std::size_t>(c * H() + r)] = tile;
      Lines.Set(c, r, tile);
    }
  }
}

void Grid::Load() {
  const auto& data = ApplicationModel::Data;
  for (int c = 0; c < W(); ++c) {
    for (int r = 0; r < H(); ++r) {
      if (data != nullptr && data->Contains(c, r) && (*data)(c, r) == 1) {
        TileAt(c, r)->SetSolvedState(true);
      }
    }
  }
}

void Grid::InitializeMeta() {
  platform::Engine& engine = Engine();
  SceneObject& self = Object();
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
    SceneObject* o = engine.Instantiate("Meta", &self);
    if (o == nullptr) o = &engine.CreateObject("Meta", &self);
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
      const Vec2 at{g.x - 0.5f - static_cast<float>(k),
                    g.y - static_cast<float>(r) * p - h * static_cast<float>(Ny(r)) - 0.5f};
      Meta* meta = make(list[k], at);
      RowMeta[static_cast<std::size_t>(r)].push_back(&meta->Object());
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
  if (MinMetaX > static_cast<float>(LongestMeta))
    LongestMeta = static_cast<int>(std::ceil(MinMetaX));
  if (MinMetaY > static_cast<float>(TallestMeta))
    TallestMeta = static_cast<int>(std::ceil(MinMetaY));
  TopLeft = {g.x - static_cast<float>(LongestMeta), g.y + static_cast<float>(TallestMeta)};
  GridWidth = cellBlockWidth_ + static_cast<float>(LongestMeta);
  GridHeight = cellBlockHeight_ + static_cast<float>(TallestMeta);
}

SceneObject* Grid::MakeLine(Vec2 topLeft, Vec2 scale, const Color& color, int order) {
  platform::Engine& engine = Engine();
  SceneObject* o = engine.Instantiate("LineSprite", &Object());
  if (o == nullptr) o = &engine.CreateObject("LineSprite", &Object());
  PlaceholderArt::Instance().FillMissing(o, PlaceholderArt::Kind::TopLeftSquare);
  o->SetPosition({topLeft.x, topLeft.y, 0.0f});
  o->SetLocalScale({scale.x, scale.y, 1.0f});
  o->GetSprite()->SetColor(color);
  o->GetSprite()->SetOrder(order);
  o->MarkStatic();
  return o;
}

Color Grid::RestingMetaColor(int index) const {
  return index % 2 == 1 ? LightColor1 : LightColor2;
}

void Grid::InitializeBackgrounds() {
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
        MakeLine({g.x, y}, {wc + widen, p}, odd ? LightColor1 : LightColor2, odd ? 3 : 4);
    RowBackgroundsMeta[static_cast<std::size_t>(r)] =
        MakeLine({g.x - L, y}, {L + widen, p}, RestingMetaColor(r), 3);
  }
  for (int c = 0; c < W(); ++c) {
    const float x = g.x + static_cast<float>(c) * p + h * static_cast<float>(Nx(c)) + lt / 2;
    if (c % 2 == 0) {
      ColumnBackgrounds[static_cast<std::size_t>(c)] =
          MakeLine({x, g.y}, {p, hc + tallen}, LightColor2, 4);
    }
    ColumnBackgroundsMeta[static_cast<std::size_t>(c)] =
        MakeLine({x, g.y + T}, {p, T + tallen}, RestingMetaColor(c), 3);
  }
  GridBorder = MakeLine(TopLeft + Vec2{-0.1f, 0.1f},
                        {GridWidth + 0.15f + widen, GridHeight + 0.15f + tallen}, BoldLineColor, 1);
  GridBorder->SetName("GridColorBorder");
  GridBlackBorder = MakeLine(TopLeft + Vec2{-0.15f, 0.15f},
                             {GridWidth + 0.25f + widen, GridHeight + 0.25f + tallen}, kBlack, 0);
  GridBlackBorder->SetName("GridBorder");
  GridBackground = MakeLine(TopLeft, {GridWidth + widen, GridHeight + tallen}, kWhite, 2);
  GridBackground->SetName("GridBackground");
}

void Grid::InitializeGrid() {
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
        bold ? MakeLine(at, {GridWidth, lt + bld}, BoldLineColor, 6)
             : MakeLine(at, {GridWidth, lt}, LineColor, 5);
    if (bold) ++boldBefore;
  }
  const int boldRows = boldBefore;
  boldBefore = 0;
  for (int j = 0; j <= W(); ++j) {
    const bool bold = j % BoldLineSpacingX == 0;
    const Vec2 at{g.x + static_cast<float>(j) * p + h * static_cast<float>(boldBefore), g.y + T};
    ColumnLines[static_cast<std::size_t>(j)] =
        bold ? MakeLine(at, {lt + bld, GridHeight}, BoldLineColor, 6)
             : MakeLine(at, {lt, GridHeight}, LineColor, 5);
    if (bold) ++boldBefore;
  }
  const int boldColumns = boldBefore;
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

void Grid::Init() {
  Moves.Clear();
  if (WinMessage == nullptr) return;
  const Vec2 g = Origin();
  WinMessage->SetPosition({g.x + cellBlockWidth_ / 2, g.y - cellBlockHeight_ / 2, 0.0f});
  SetSpriteOrder(WinMessage, 12);
  WinMessage->SetActive(true);
  if (auto* t = WinMessage->GetText()) t->SetVisible(false);
  if (auto* s = WinMessage->GetSprite()) s->SetVisible(false);
  winLabel_.SetOrders(12, 11);
  for (SceneObject* child : WinMessage->Children()) {
    if (auto* t = child->GetText()) t->SetVisible(false);
    if (auto* s = child->GetSprite()) s->SetVisible(false);
  }
}

void Grid::RefreshGrid() {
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

void Grid::SetTileColors() {
  for (Tile* tile : Tiles) tile->SetColor(ThemeColor);
}

void Grid::ShowLevelTitle() {
  if (LevelText == nullptr) return;
  if (ApplicationModel::HideLevelName) {
    LevelText->SetActive(false);
    return;
  }
  float scale = 1.0f, lift = 0.0f;
  if (TitlePlacement(W(), scale, lift) && GridBlackBorder != nullptr) {
    titleLabel_.SetScale(scale);
    const Vec3 at = GridBlackBorder->Position();
    // The lift is where the title's top edge goes; the text is anchored at its middle.
    const float halfLine =
        LevelText->GetText() != nullptr ? LevelText->GetText()->Size() * 0.5f : 0.0f;
    LevelText->SetPosition({at.x + 0.1f, at.y + lift - halfLine, at.z});
  }
  std::string title;
  const int pack = static_cast<int>(ApplicationModel::SelectedPack);
  if (pack == 0)
    title = "ORIGINAL PACK";
  else if (pack >= 1 && pack <= 15)
    title = "PACK " + std::to_string(pack);
  switch (W()) {
    case 5:
      title += " : EASY-";
      break;
    case 10:
      title += " : MEDIUM-";
      break;
    case 15:
      title += " : HARD-";
      break;
    case 20:
      title += " : EXPERT-";
      break;
    default:
      break;
  }
  const unsigned number = ApplicationModel::LoadedLevelData != nullptr
                              ? ApplicationModel::LoadedLevelData->LevelNumber
                              : 0;
  title += std::to_string(number);
  titleLabel_.SetText(title);
}

}  // namespace board
