/*
 * Brings the title screen up: it finds the scene objects, loads the saved state, connects the
 * buttons to the press router and tints everything from the theme. Awake does the lookups and the
 * loading, Start the colouring and the first camera fit, so Start works with the colours that
 * LoadPrefs left in ApplicationModel. Scene objects that were not found stay null, and the later
 * steps skip them.
 */
#include "shell/main_menu/main_menu_screen.h"

#include "model/application_model.h"
#include "model/colors.h"
#include "model/start_up.h"
#include "platform/engine.h"
#include "platform/parts.h"
#include "platform/scene_object.h"
#include "shell/main_menu/main_menu_button.h"
#include "ui/camera_fit.h"
#include "ui/scene_refs.h"

namespace shell {

namespace {

MainMenuButton* ButtonOn(platform::SceneObject* object) {
  return object != nullptr ? object->GetBehaviour<MainMenuButton>() : nullptr;
}

// Gives the router the button on the object that was hit, or null when that object carries none.
ui::PressTarget* MainMenuButtonOnHit(platform::SceneObject& hit) {
  return hit.GetBehaviour<MainMenuButton>();
}

}  // namespace

void MainMenuScreen::Awake() {
  using model::ApplicationModel;
  // Progress, settings and colour are read on every visit; the levels once per run.
  Click = Object().GetSoundSource(0);
  platform::SceneObject* bg = nullptr;
  platform::SceneObject* play = nullptr;
  platform::SceneObject* options = nullptr;
  platform::SceneObject* about = nullptr;
  platform::SceneObject* camera = nullptr;
  ui::BindSceneRefs(Engine(), {{"BGScene", &bg},
                               {"PlayButton", &play},
                               {"OptionsButton", &options},
                               {"AboutButton", &about},
                               {"Logo", &Logo},
                               {"Camera", &camera}});
  BGScene = bg != nullptr ? bg->GetSprite() : nullptr;
  LoadPrefs();
  PlayButton = ButtonOn(play);
  OptionsButton = ButtonOn(options);
  AboutButton = ButtonOn(about);
  if (PlayButton != nullptr) PlayButton->Type = model::ButtonType::Play;
  if (OptionsButton != nullptr) OptionsButton->Type = model::ButtonType::Options;
  if (AboutButton != nullptr) AboutButton->Type = model::ButtonType::About;
  Camera = &Engine().MainCamera();
  fit_ = camera != nullptr ? camera->GetBehaviour<ui::Camera2D>() : nullptr;

  router_.SetOwner(Object());
  // One row serves all three buttons, so it has no fixed target; targetOfHit finds the button for
  // each hit.
  ui::PressControl row("MainMenuButton", nullptr, ui::ControlKind::Primary, Click);
  row.targetOfHit = &MainMenuButtonOnHit;
  router_.Add(std::move(row));
  // The callback holds this; the router is a member and ends with the screen.
  router_.SetEscape([this] { Engine().Quit(); }, ui::EscapeWhen::EveryFrame);
}

void MainMenuScreen::LoadPrefs() {
  // One start-up operation reads, in order, the solved levels, the settings, the colour and
  // (first visit of the run) the levels.
  const model::StartUpResult startUp = model::StartUp();
  snapshot_.colorStored = startUp.colorStored;
  // The theme goes in before the scene change is asked for, because this screen's Start still runs
  // and colours itself from ApplicationModel.
  if (!startUp.colorStored) {
    model::ApplyFirstRunTheme();
    // Takes effect after this frame: the rest of the creation still runs first.
    Engine().LoadScene("Options");
  }
}

void MainMenuScreen::Start() {
  SetColors();
  FitCamera();
}

void MainMenuScreen::SetColors() {
  using model::ApplicationModel;
  Camera->SetClearColor(ApplicationModel::BackgroundColor);
  if (Logo != nullptr) {
    if (platform::SpriteRenderer* s = Logo->GetSprite()) s->SetColor(ApplicationModel::TileColor);
    if (platform::SceneObject* outline = Logo->FindChild("Outline")) {
      if (platform::SpriteRenderer* s = outline->GetSprite()) {
        s->SetColor(ApplicationModel::BorderColor);
      }
    }
  }
  if (BGScene != nullptr) {
    // The camera clears to the plain background colour, while the scenery takes that colour with a
    // brightness step of 0.1.
    BGScene->SetColor(model::WithBrightnessStep(ApplicationModel::BackgroundColor, 0.1f));
  }
  // The buttons also colour themselves in their own Awake, which may have come before LoadPrefs,
  // so they take the colours again here.
  for (MainMenuButton* button : {PlayButton, AboutButton, OptionsButton}) {
    if (button != nullptr) button->SetColor();
  }
}

void MainMenuScreen::FitCamera() {
  if (fit_ != nullptr) fit_->Set(false);
}

}  // namespace shell
