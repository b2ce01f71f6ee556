/*
 * Shared working of the board-size screens. Awake binds the scene's objects and registers the
 * press controls; the derived screen then builds its layout and, in Start, calls the label, camera
 * and colour helpers. From then on Update applies orientation changes, refreshes the camera,
 * places the back button and runs the press router. Objects missing from the scene stay null, and
 * the helpers skip them.
 */
#include "browsing/difficulty_select/size_select_screen.h"

#include "browsing/difficulty_select/difficulty_select_button.h"
#include "browsing/widgets/progress_bar.h"
#include "model/application_model.h"
#include "model/colors.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "ui/camera_fit.h"
#include "ui/press_target.h"
#include "ui/scene_refs.h"

namespace browsing {
namespace {

using model::ApplicationModel;
using model::DifficultyType;

DifficultySelectButton* ButtonOf(platform::SceneObject* o) {
  return o != nullptr ? o->GetBehaviour<DifficultySelectButton>() : nullptr;
}

}  // namespace

void SizeSelectScreen::Awake() {
  // Filled before the controls are added below, because each control takes its sound from this
  // array.
  for (int i = 0; i < static_cast<int>(AudioSources.size()); ++i) {
    AudioSources[static_cast<std::size_t>(i)] = Object().GetSoundSource(i);
  }
  ui::BindSceneRefs(Engine(), {{"LabelColored", &LabelColored},
                               {"Button5x5", &buttonObjects_[0]},
                               {"Button10x10", &buttonObjects_[1]},
                               {"Button15x15", &buttonObjects_[2]},
                               {"Button20x20", &buttonObjects_[3]},
                               {"BackButton", &backObject_},
                               {"BackButton/BorderBlack", &backBorder_},
                               {"BGScene", &BGScene, true}});
  Button5x5 = ButtonOf(buttonObjects_[0]);
  Button10x10 = ButtonOf(buttonObjects_[1]);
  Button15x15 = ButtonOf(buttonObjects_[2]);
  Button20x20 = ButtonOf(buttonObjects_[3]);
  BackButton = ui::FindPressTarget(backObject_, "ReturnButton");
  if (platform::SceneObject* fit = Engine().Find("Main Camera")) {
    cameraFit_ = fit->GetBehaviour<ui::Camera2D>();
  }

  router_.SetOwner(Object());
  ui::PressControl sizes{"DifficultySelectButton", nullptr, ui::ControlKind::Primary,
                         AudioSources[0]};
  // One control serves all buttons with this tag, so it has no fixed target; the button is looked
  // up on the object that was hit.
  sizes.targetOfHit = [](platform::SceneObject& hit) -> ui::PressTarget* { return ButtonOf(&hit); };
  router_.Add(sizes).Add({"ReturnButton", BackButton, ui::ControlKind::Primary, AudioSources[1]});
  router_.SetEscape([this] { Engine().LoadScene("PackSelect"); });
}

void SizeSelectScreen::LabelSizeButtons(model::LevelPackData* pack) {
  struct Row {
    DifficultySelectButton* button;
    const char* label;
    DifficultyType type;
  };
  const Row rows[] = {{Button5x5, "5 x 5", DifficultyType::VeryEasy},
                      {Button10x10, "10 x 10", DifficultyType::Easy},
                      {Button15x15, "15 x 15", DifficultyType::Moderate},
                      {Button20x20, "20 x 20", DifficultyType::Hard}};
  for (const Row& row : rows) {
    // A missing button, bar or count skips only what depends on it: a button without a bar still
    // gets its label and type.
    if (row.button == nullptr) continue;
    row.button->Set(row.label, "", row.type, {});
    if (pack == nullptr || row.button->ProgressBar == nullptr) continue;
    const model::SizeLevels size = pack->OfDifficulty(row.type);
    if (size.Count == nullptr || size.Completed == nullptr) continue;
    row.button->ProgressBar->Set(static_cast<float>(*size.Completed),
                                 static_cast<float>(*size.Count));
  }
}

void SizeSelectScreen::FitCamera() {
  Camera = &Engine().MainCamera();
  if (cameraFit_ != nullptr) cameraFit_->Set(false);
}

void SizeSelectScreen::ColourScenery() {
  Camera = &Engine().MainCamera();
  Camera->SetClearColor(ApplicationModel::BackgroundColor);
  if (BGScene == nullptr || BGScene->GetSprite() == nullptr) return;
  model::HSBColor scenery(ApplicationModel::BackgroundColor);
  // Makes the scenery slightly brighter than the background, for example 0.5 becomes 0.6.
  scenery.b += 0.1f;
  BGScene->GetSprite()->SetColor(scenery.ToColor());
}

void SizeSelectScreen::Update() {
  SetOrientation();
  FitCamera();
  // SetOrientation places the button only on a turn and before the camera is fetched again, so it
  // is placed once more here with the current camera.
  UpdateBackButtonPosition();
  // The table finds size buttons by the object hit, so it cannot clear them itself.
  for (DifficultySelectButton* b :
       {Button5x5, Button10x10, Button15x15, Button20x20, extraButton_}) {
    // Cleared before the router runs; clearing afterwards would wipe out a press that the router
    // has just marked.
    if (b != nullptr) b->Pressed = false;
  }
  router_.Frame();
}

}  // namespace browsing
