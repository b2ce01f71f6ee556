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
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// The gap kept between the level title and the top of the view.
constexpr float kTitleMargin = 0.05f;

void SetSpriteOrder(SceneObject* o, int order) {
  if (o == nullptr) return;
  if (auto* s = o->GetSprite()) s->SetOrder(order);
  if (auto* t = o->GetText()) t->SetOrder(order);
}

}  // namespace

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
  CollectSounds();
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
  BindToolButtons();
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
  ApplyStyle(kPlayBoardStyle);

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
  BuildParts();
  Init();
  showsSolution_ = ApplicationModel::ViewSolutionMode;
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

void Grid::Init() {
  Moves.Clear();
  if (WinMessage == nullptr) return;
  const Vec2 g = Origin();
  WinMessage->SetPosition({g.x + CellBlockWidth() / 2, g.y - CellBlockHeight() / 2, 0.0f});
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
    // The lift is where the title's top edge goes, but never above the room the fit area
    // makes for it: where the view is limited by its height that room's top is the screen's
    // top, and the outline reaches a little above the text.
    float up = 0.0f, taller = 0.0f;
    if (TitleRoom(W(), up, taller)) {
      const float roomTop = up + taller / 2.0f - kTitleMargin;
      lift = std::min(lift, roomTop - titleLabel_.OutlineReach());
    }
    // The text is anchored at its middle.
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
