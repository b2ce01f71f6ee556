/*
 * Sets up the about scene: Awake finds the scene objects by name, paints them in the theme colours
 * and wires the back button and Escape into the press router. Start then arranges the heading,
 * tints the background and fits the camera. The router only acts when Update runs its frame, and
 * the object pointers found in Awake are used again by the layout code on each change of
 * orientation.
 */
#include "shell/about/about_screen.h"

#include "model/application_model.h"
#include "model/colors.h"
#include "platform/engine.h"
#include "platform/parts.h"
#include "platform/scene_object.h"
#include "ui/camera_fit.h"
#include "ui/outlined_label.h"
#include "ui/press_target.h"
#include "ui/scene_refs.h"

namespace shell {

namespace {

// Colours whichever of the two renderers the object has, or both; a null object is ignored, so
// callers need not check their lookups.
void Tint(platform::SceneObject* object, const platform::Color& color) {
  if (object == nullptr) return;
  if (platform::SpriteRenderer* s = object->GetSprite()) s->SetColor(color);
  if (platform::TextRenderer* t = object->GetText()) t->SetColor(color);
}

}  // namespace

void AboutScreen::Awake() {
  using model::ApplicationModel;
  platform::SceneObject* border = nullptr;
  platform::SceneObject* games = nullptr;
  platform::SceneObject* back = nullptr;
  platform::SceneObject* camera = nullptr;
  platform::SceneObject* version = nullptr;
  platform::SceneObject* howTo = nullptr;
  platform::SceneObject* credits = nullptr;
  ui::BindSceneRefs(Engine(), {{"WhiteBorder", &border},
                               {"Logo", &Logo},
                               {"LogoOutline", &LogoOutline},
                               {"LogoGames", &games},
                               {"BGScene", &BGScene},
                               {"BackButton", &back},
                               {"Camera", &camera},
                               {"Version", &version},
                               {"HowToPlay", &howTo},
                               {"Credits", &credits}});
  // A name that was not found leaves its pointer null, so the border is checked before use.
  BackgroundBorder = border != nullptr ? border->GetSprite() : nullptr;
  if (BackgroundBorder != nullptr) BackgroundBorder->SetColor(ApplicationModel::BorderColor);
  Click = Object().GetSoundSource(0);
  Camera = &Engine().MainCamera();
  Camera->SetClearColor(ApplicationModel::BackgroundColor);
  Tint(Logo, ApplicationModel::TileColor);
  Tint(LogoOutline, ApplicationModel::BorderColor);
  Tint(games, ApplicationModel::BorderColor);
  for (platform::SceneObject* text : {version, howTo, credits}) {
    Tint(text, ApplicationModel::TextColor);
  }
  ReturnButton = ui::FindPressTarget(back, "ReturnButton");
  // Without a camera object or its Camera2D, fit_ is null and FitCamera does nothing.
  fit_ = camera != nullptr ? camera->GetBehaviour<ui::Camera2D>() : nullptr;

  router_.SetOwner(Object());
  router_.SetVariant(ui::PressVariant::ReleaseAfterLift);
  // The entry takes ReturnButton and Click as they are now, so both must be looked up first.
  router_.Add({"ReturnButton", ReturnButton, ui::ControlKind::Primary, Click});
  router_.SetEscape([this] { Engine().LoadScene("MainMenu"); }, ui::EscapeWhen::Idle);
}

void AboutScreen::Start() {
  // The heading sits on the panel at order 5 (copies 4), under nothing of the about texts.
  if (platform::SceneObject* heading = Engine().Find("LabelColored/Text")) {
    ui::OutlinedLabel label(heading);
    label.SetOrders(kHeadingOrder, kHeadingOrder - 1);
  }
  // BGScene gets the background colour one 0.1 step brighter, which sets it apart from the plain
  // clear colour.
  Tint(BGScene, model::WithBrightnessStep(model::ApplicationModel::BackgroundColor, 0.1f));
  FitCamera();
}

// Runs from Start and again from SetOrientation. Orientation starts empty, so the first Update
// always counts as a change and fits once more.
void AboutScreen::FitCamera() {
  if (fit_ != nullptr) fit_->Set(false);
}

}  // namespace shell
