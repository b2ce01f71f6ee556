#include "browsing/reset_level/reset_level_button.h"

#include "browsing/reset_level/reset_choices.h"
#include "browsing/reset_level/reset_level.h"
#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/preference_store.h"
#include "platform/scene_object.h"
#include "platform/services.h"

namespace browsing {
namespace {

constexpr std::string_view kPlayScene = "level1";

// The dialog buttons' look, taken when they are created: a white outlined label over the
// theme's tile colour.
platform::TextRenderer* TakeDialogLook(platform::SceneObject& button, ui::OutlinedLabel& label,
                                       int textOrder) {
  label.Bind(button.FindChild("Text"));
  label.CopyTextToOutline();
  label.SetOrders(textOrder, textOrder - 1);
  label.SetColors(platform::Color::White(), model::ApplicationModel::BorderDarkColor);
  platform::SceneObject* text = button.FindChild("Text");
  return text != nullptr ? text->GetText() : nullptr;
}

}  // namespace

void ResetLevelButton::Awake() {
  SimpleButton::Awake();
  TakeThemeColors();
  Box = Object().Parent();
  // Raised above the panel when the dialog starts.
  Text = TakeDialogLook(Object(), label_, 6);
}

void ResetLevelButton::Submit() {
  using model::ApplicationModel;
  if (Box != nullptr) {
    if (ResetLevel* dialog = Box->GetBehaviour<ResetLevel>()) dialog->SetVisibility(false);
  }
  const std::string_view label = label_.Text();
  if (label == kRestartLabel) {
    // Flushed at once: left unflushed, a crash before the next save would bring the old
    // board back on the next run.
    if (platform::PreferenceStore* prefs = platform::GetServices().prefs) {
      prefs->DeleteKey(ApplicationModel::LevelID);
      prefs->Save();
    }
  } else if (label == kViewSolutionLabel) {
    ApplicationModel::ViewSolutionMode = true;
  }
  Engine().LoadScene(kPlayScene);
}

void RestartButton::Awake() {
  SimpleButton::Awake();
  TakeThemeColors();
  ui::OutlinedLabel label;
  Text = TakeDialogLook(Object(), label, 20);
}

void RestartButton::Submit() {
  model::ApplicationModel::ViewSolutionMode = false;
  Engine().LoadScene(kPlayScene);
}

}  // namespace browsing
