/*
 * Binds the pack select screen to its scene objects and fills in its sixteen pack buttons. Awake
 * finds the objects, registers the press controls with the router and builds the layout; Start
 * uses those bindings to set colours, labels, progress bars and the first page. Objects that are
 * not found leave null pointers, which the later steps skip. The filled_ flags record which
 * buttons already have their data.
 */
#include "shell/pack_select/pack_select_screen.h"

#include <string>

#include "browsing/widgets/page_buttons.h"
#include "browsing/widgets/progress_bar.h"
#include "model/application_model.h"
#include "model/colors.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "shell/background/background_view.h"
#include "shell/pack_select/pack_progress.h"
#include "shell/pack_select/pack_select_button.h"
#include "ui/camera_fit.h"
#include "ui/press_target.h"
#include "ui/scene_refs.h"

namespace shell {

using model::ApplicationModel;

namespace {

// These must match the object names in the scene: button 0 is "OriginalPack" and button 3 is
// "LevelPack3".
std::string PackObjectName(int button) {
  return button == 0 ? "OriginalPack" : "LevelPack" + std::to_string(button);
}

template <typename T>
T* BehaviourOn(platform::SceneObject* object) {
  return object != nullptr ? object->GetBehaviour<T>() : nullptr;
}

}  // namespace

void PackSelectScreen::Awake() {
  PackSound = Object().GetSoundSource(0);
  PageSound = Object().GetSoundSource(1);
  for (int i = 0; i < kPackButtonCount; ++i) {
    Packs[i] = BehaviourOn<PackSelectButton>(Engine().Find(PackObjectName(i)));
    // The array index doubles as the pack type, so the order of model::PackType has to follow the
    // button order, with the original set at 0.
    if (Packs[i] != nullptr) Packs[i]->PackType = static_cast<model::PackType>(i);
  }
  platform::SceneObject* camera = nullptr;
  ui::BindSceneRefs(Engine(), {{"NextButton", &nextObject_},
                               {"PrevButton", &prevObject_},
                               {"BackButton", &BackButton},
                               {"LabelColored", &LabelColored},
                               {"BGScene", &BGScene, true},
                               {"Camera", &camera}});
  NextButton = BehaviourOn<browsing::PageButton>(nextObject_);
  PrevButton = BehaviourOn<browsing::PageButton>(prevObject_);
  // The screen opens on page 0, which has no page before it.
  if (PrevButton != nullptr) PrevButton->Show(false);
  back_ = ui::FindPressTarget(BackButton, "ReturnButton");
  backBorder_ = BackButton != nullptr ? BackButton->FindChild("BorderBlack") : nullptr;
  Camera = &Engine().MainCamera();
  CameraFit = BehaviourOn<ui::Camera2D>(camera);

  router_.SetOwner(Object());
  router_
      .Add(
          {"NextButton", NextButton, ui::ControlKind::Secondary, PageSound, [this] { NextPage(); }})
      .Add({"PrevButton", PrevButton, ui::ControlKind::Secondary, PageSound,
            [this] { PrevPage(); }});
  // One row serves all the pack buttons, so it has no fixed target; targetOfHit takes the target
  // from the object that was hit. It gives null if that object has no PackSelectButton.
  ui::PressControl packs{"DifficultySelectButton", nullptr, ui::ControlKind::Primary, PackSound};
  packs.targetOfHit = [](platform::SceneObject& hit) -> ui::PressTarget* {
    return hit.GetBehaviour<PackSelectButton>();
  };
  router_.Add(packs).Add({"ReturnButton", back_, ui::ControlKind::Primary, PageSound});
  router_.SetEscape([this] { Engine().LoadScene("MainMenu"); });
  // Comes after the lookups because it reads the bound objects, and it records their depth and
  // scale as they are now.
  BuildLayout();
}

void PackSelectScreen::Start() {
  if (Camera != nullptr) Camera->SetClearColor(ApplicationModel::BackgroundColor);
  SetPage(0);
  if (PackSelectButton* original = Packs[0]) {
    const PackProgress progress = ProgressOf(ApplicationModel::OriginalPack);
    original->Set(PackLabel(0));
    original->Set(progress.Completed, progress.Total);
    // Lets the button's Update leave grey for the theme colours, so it is cleared only once the
    // label and bar are set.
    original->Disabled = false;
    filled_[0] = true;
  }
  // Fills packs 2 to 15 only; the original set is filled just above and pack 1 at the end of
  // Start.
  RefreshPackButtonText();
  FitCamera();
  if (BGScene != nullptr) {
    const platform::Color raised =
        model::WithBrightnessStep(ApplicationModel::BackgroundColor, 0.1f);
    // A BackgroundView takes the raised colour if the object has one; otherwise the colour goes
    // straight to the object's sprite.
    if (auto* scenery = BGScene->GetBehaviour<BackgroundView>()) {
      scenery->SetBackgroundColor(raised);
    } else if (BGScene->GetSprite() != nullptr) {
      BGScene->GetSprite()->SetColor(raised);
    }
  }
  SetOrientation();
  if (BackButton != nullptr && Camera != nullptr) {
    // Scales with the camera so the button keeps its share of the view height: an orthographic
    // size of 10 gives a scale of 1.1.
    const float s = 0.11f * Camera->OrthographicSize();
    BackButton->SetLocalScale({s, s, 1.0f});
  }
  // SetOrientation may have placed the button already, but the new scale changes the size of its
  // border, from which the position is worked out.
  UpdateBackButtonPosition();
  if (Packs[1] != nullptr && !filled_[1]) {
    OpenPack(1, ApplicationModel::LevelPack1, *Packs[1]);
    filled_[1] = true;
  }
}

void PackSelectScreen::RefreshPackButtonText() {
  for (int id = 2; id < kPackButtonCount; ++id) {
    // A filled button is skipped, so calling this again does not read its pack a second time; a
    // missing button stays unfilled.
    if (filled_[id] || Packs[id] == nullptr) continue;
    OpenPack(id, ApplicationModel::GetPack(static_cast<model::PackType>(id)), *Packs[id]);
    filled_[id] = true;
  }
  // Puts the page's visibility back in force once the buttons have been filled.
  SetPage(CurrentPage);
}

void PackSelectScreen::OpenPack(int packID, const model::LevelPackData& levelPackData,
                                PackSelectButton& packSelectButton) {
  const PackProgress progress = ProgressOf(levelPackData);
  packSelectButton.Set(PackLabel(packID));
  packSelectButton.Set(progress.Completed, progress.Total);
  if (packSelectButton.ProgressBar != nullptr) {
    // Activates the bar's own object; whether the button itself shows is still up to SetPage.
    packSelectButton.ProgressBar->Object().SetActive(true);
  }
  packSelectButton.Disabled = false;
}

void PackSelectScreen::FitCamera() {
  if (CameraFit != nullptr) CameraFit->Set(false);
}

// Reads the objects' own active flags instead of asking PackPage again, so it reports what the
// scene holds. A missing object counts as hidden.
PackSelectScreen::Snapshot PackSelectScreen::Snap() const {
  Snapshot s{};
  s.page = CurrentPage;
  s.landscape = Landscape();
  for (int i = 0; i < kPackButtonCount; ++i) {
    s.view.Shown[i] = Packs[i] != nullptr && Packs[i]->Object().ActiveSelf();
  }
  s.view.PrevShown = prevObject_ != nullptr && prevObject_->ActiveSelf();
  s.view.NextShown = nextObject_ != nullptr && nextObject_->ActiveSelf();
  return s;
}

}  // namespace shell
