// Building the tutorial's board for the current step, and colouring it when the scene starts.
#include "tutorial/tutorial_screen.h"

#include <memory>

#include "board/button.h"
#include "board/undo.h"
#include "model/application_model.h"
#include "model/colors.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "tutorial/tutorial_script.h"
#include "ui/camera_fit.h"
#include "ui/press_target.h"

namespace tutorial {

using model::ApplicationModel;
using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

void SetTextColor(SceneObject* o, const Color& color) {
  if (o != nullptr && o->GetText() != nullptr) o->GetText()->SetColor(color);
}

void SetText(SceneObject* o, std::string_view text) {
  if (o != nullptr && o->GetText() != nullptr) o->GetText()->SetText(std::string(text));
}

template <class T>
T* BehaviourOf(SceneObject* o) {
  return o != nullptr ? o->GetBehaviour<T>() : nullptr;
}

}  // namespace

void TutorialScreen::Awake() {
  platform::Engine& engine = Engine();

  // The board goes to the step's place before anything is built.
  CenterGrid();

  // Both lines start invisible and fade in from the first frames.
  TutorialText1 = engine.Find("TutorialText1");
  TutorialText2 = engine.Find("TutorialText2");
  TutorialText1Border = TutorialText1 != nullptr ? TutorialText1->FindChild("Border") : nullptr;
  TutorialText2Border = TutorialText2 != nullptr ? TutorialText2->FindChild("Border") : nullptr;
  for (SceneObject* o : {TutorialText1, TutorialText2, TutorialText1Border, TutorialText2Border})
    SetTextColor(o, kClear);
  BuildLayout();

  // Sounds, the tutorial's look, the scene objects and the stored colours.
  CollectSounds();
  ApplyStyle(kTutorialBoardStyle);
  BGScene = engine.Find("BGScene");
  Camera = &engine.MainCamera();
  if (SceneObject* cam = engine.Find("Main Camera")) View = cam->GetBehaviour<ui::Camera2D>();
  // Opened without the title screen's colour fallback: take its grey theme.
  if (!ApplicationModel::LoadColors() && ApplicationModel::HighlightColor.a <= 0.0f) {
    ApplicationModel::ApplyThemeColor(ApplicationModel::TileColor);
  }
  ButtonFillObject = engine.Find("ButtonFill");
  ButtonXObject = engine.Find("ButtonX");
  BindToolButtons();

  // Number pictures and the board's colours.
  LoadNumberSprites();
  RefreshColors();

  // The step: size, solution and texts.
  LoadLevel();

  // The board itself, the win message and the buttons' table.
  CalculateGridProperties();
  BuildParts();
  Init();
  AdjustButtonPosition();
  // Without a back widget the tutorial still leaves the way the widget would, at once.
  BuildPressTable(
      BackButton, [this] { Engine().LoadScene("DifficultySelect"); }, [this] { UndoByPlayer(); },
      [this](bool fill) { SelectTool(fill); });
  markingSettings_ = {false, ApplicationModel::LockX, ApplicationModel::LockFill};
  built_ = true;
}

void TutorialScreen::CenterGrid() {
  const TutorialStep* step = TutorialStepAt(ApplicationModel::CurrentTutorialLevel);
  if (step == nullptr) return;
  const Vec3 at = Object().Position();
  Object().SetPosition({step->origin.x, step->origin.y, at.z});
}

void TutorialScreen::LoadLevel() {
  const TutorialStep* step = TutorialStepAt(ApplicationModel::CurrentTutorialLevel);
  if (step == nullptr) return;
  Width = static_cast<model::ESize>(step->width);
  Height = static_cast<model::ESize>(step->height);
  // A new grid: the opened level's own solution is left as it is.
  ApplicationModel::Data = std::make_shared<model::Grid>(SolutionOf(*step));
  SetText(TutorialText1, step->firstText);
  SetText(TutorialText1Border, step->firstText);
  SetText(TutorialText2, step->secondText);
  SetText(TutorialText2Border, step->secondText);
}

void TutorialScreen::Init() {
  Moves.Clear();
  platform::Engine& engine = Engine();
  WinMessage = engine.Find("WinMessage");
  if (WinMessage != nullptr) {
    const Vec2 g = Origin();
    // Centred on the whole board, row clues included.
    WinMessage->SetPosition({TopLeft.x + GridWidth / 2,
                             g.y - (GridHeight - static_cast<float>(TallestMeta)) / 2, 0.0f});
    winLabel_.Bind(WinMessage);
    winLabel_.BindScale();
    winLabel_.SetOrders(12, 11);
    winLabel_.SetVisible(false);
    for (SceneObject* child : WinMessage->Children()) {
      if (auto* s = child->GetSprite()) s->SetVisible(false);
    }
  }
  BackButtonObject = engine.Find("BackButton");
  BackButton = ui::FindPressTarget(BackButtonObject, "ReturnButton");
  BackButtonBorder =
      BackButtonObject != nullptr ? BackButtonObject->FindChild("BorderBlack") : nullptr;
  UndoButtonObject = engine.Find("UndoButton");
  UndoButton = BehaviourOf<board::Undo>(UndoButtonObject);
  if (UndoButton != nullptr) UndoButton->Enable();
  if (ButtonFillObject != nullptr) {
    if (SceneObject* fg = ButtonFillObject->FindChild("Foreground")) {
      if (fg->GetSprite() != nullptr) fg->GetSprite()->SetColor(ApplicationModel::TileColor);
    }
  }
  if (ButtonFill != nullptr) ButtonFill->Selected = true;
  if (ButtonX != nullptr) ButtonX->Selected = false;
  // A line whose clue is 0 is complete before the first stroke.
  CheckMeta();
}

void TutorialScreen::AdjustButtonPosition() {
  const TutorialStep* step = TutorialStepAt(ApplicationModel::CurrentTutorialLevel);
  if (WinMessage == nullptr || step == nullptr) return;
  const Vec3 at = WinMessage->Position();
  WinMessage->SetPosition({at.x, at.y - step->winMessageDrop, at.z});
}

void TutorialScreen::Start() {
  RefreshColors();
  RefreshGrid();
  if (View != nullptr) View->Set(false);
  if (Camera != nullptr) Camera->SetClearColor(BackgroundColor);
  if (BGScene != nullptr && BGScene->GetSprite() != nullptr) {
    model::HSBColor hsb(ApplicationModel::BackgroundColor);
    hsb.b += 0.1f;
    BGScene->GetSprite()->SetColor(hsb.ToColor());
  }
  if (View != nullptr) View->Set(false);
  if (BackButtonObject != nullptr && Camera != nullptr) {
    const float s = kBackButtonScale * Camera->OrthographicSize();
    BackButtonObject->SetLocalScale({s, s, 1.0f});
  }
  PlaceBackButton();
}

TutorialScreen::Snapshot TutorialScreen::Snap() const {
  Snapshot s;
  s.step = ApplicationModel::CurrentTutorialLevel;
  s.text1Alpha = Texts.First.text.a;
  s.text2Alpha = Texts.Second.text.a;
  s.winShown = winShown_;
  s.winScale = winLabel_.Scale();
  return s;
}

}  // namespace tutorial
