// The level select screen's frame: its tag table, the dialog's pressed look and the Escape
// rule.
#include "browsing/level_select/level_button.h"
#include "browsing/level_select/level_select_screen.h"
#include "browsing/reset_level/reset_level.h"
#include "browsing/reset_level/reset_level_button.h"
#include "browsing/widgets/page_buttons.h"
#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "ui/camera_fit.h"

namespace browsing {
namespace {

using model::ApplicationModel;

// The level buttons have no fixed target in the table, so the one to press is taken from the
// object that was hit; null when that object carries no LevelButton.
ui::PressTarget* LevelButtonOf(platform::SceneObject& hit) {
  return hit.GetBehaviour<LevelButton>();
}

}  // namespace

// Awake calls this after it has found the widgets and sounds, because the entries take the
// pointers as they are now. A widget bound later would not reach the table.
void LevelSelectScreen::BuildPressTable() {
  using ui::ControlKind;
  platform::SoundSource* click = AudioSources[0];
  platform::SoundSource* back = AudioSources[1];
  platform::SoundSource* page = AudioSources[2];
  cancel_.screen = this;
  router_.SetOwner(Object());
  router_.Add({"NextButton", NextButton, ControlKind::Secondary, page, [this] { NextPage(); }})
      .Add({"PrevButton", PrevButton, ControlKind::Secondary, page, [this] { PrevPage(); }});
  ui::PressControl levels{"LevelButton", nullptr, ControlKind::Primary, click};
  levels.targetOfHit = LevelButtonOf;
  router_.Add(levels).Add({"ReturnButton", BackButton, ControlKind::Primary, back});
  // The dialog's buttons keep their pressed look while it is open, so the table does not
  // drive their flags; it only submits them.
  auto submit = [](ResetLevelButton* button) {
    // The button pointer is captured by value and checked on the press, so a scene lacking that
    // button gets an action that does nothing.
    return [button] {
      if (button != nullptr) button->Submit();
    };
  };
  router_.Add({"ResetLevelYes", nullptr, ControlKind::Primary, click, submit(ResetLevelYes)})
      .Add({"ResetLevelNo", nullptr, ControlKind::Primary, click, submit(ResetLevelNo)})
      .Add({"ViewSolution", nullptr, ControlKind::Primary, click, submit(ViewCompletedLevel)})
      .Add({"CancelButton", &cancel_, ControlKind::Secondary});
  router_.SetEscape([this] { Escape(); });
}

void LevelSelectScreen::Escape() {
  // An open dialog takes the Escape for itself: it closes and the method returns, so the same
  // press does not also leave the screen.
  if (ResetLevelBox != nullptr && ResetLevelBox->Visible) {
    HideResetLevel();
    return;
  }
  Engine().LoadScene(ApplicationModel::SelectedPack != model::PackType::Original
                         ? "PackDifficultySelect"
                         : "DifficultySelect");
}

void LevelSelectScreen::Update() {
  SetOrientation();
  if (cameraFit_ != nullptr) cameraFit_->Set(false);
  PlaceBackButton();
  // Flags are reset before router_.Frame(), since a reset after it would wipe any flag set by this
  // frame's routing. The dialog's buttons are set to true instead, which holds their pressed look.
  for (const auto* group : {&LevelButtons1, &LevelButtons2}) {
    for (LevelButton* button : *group) {
      if (button != nullptr) button->Pressed = false;
    }
  }
  for (ResetLevelButton* button : {ResetLevelYes, ResetLevelNo, ViewCompletedLevel}) {
    if (button != nullptr) button->Pressed = true;
  }
  router_.Frame();
  if (CancelButton != nullptr && CancelButton->GetSprite() != nullptr) {
    // Read after router_.Frame() so that the colour follows this frame's press. The bright colour
    // needs both an open dialog and a pressed cancel control; otherwise the sprite stays dark.
    const bool shown = ResetLevelBox != nullptr && ResetLevelBox->Visible;
    CancelButton->GetSprite()->SetColor(shown && cancel_.Pressed
                                            ? ApplicationModel::BorderColor
                                            : ApplicationModel::BorderDarkColor);
  }
}

}  // namespace browsing
