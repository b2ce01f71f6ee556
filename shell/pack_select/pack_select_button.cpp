/*
 * Runs one pack button from its grey start to the scene change. Awake binds the bar and label and
 * paints the button grey, and Update keeps it grey until Disabled is cleared from outside. Submit
 * then records the pack and loads the matching scene.
 */
#include "shell/pack_select/pack_select_button.h"

#include "browsing/widgets/progress_bar.h"
#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace shell {

namespace {

constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr platform::Color kGreyBorder{0.3f, 0.3f, 0.3f, 1.0f};

}  // namespace

void PackSelectButton::Awake() {
  ui::SimpleButton::Awake();
  if (platform::SceneObject* bar = Object().FindChild("ProgressBar")) {
    ProgressBar = bar->GetBehaviour<browsing::ProgressBar>();
    if (ProgressBar != nullptr) ProgressBar->Init();
  }
  label_.Bind(Object().FindChild("Text"));
  if (Background != nullptr) Background->SetColor(kGrey);
  if (Border != nullptr) Border->SetColor(kGreyBorder);
}

void PackSelectButton::Start() {
  label_.SetColors(platform::Color::White(), platform::Color::Black());
  TakeThemeColors();
  Set();
}

void PackSelectButton::Update() {
  // Returns before the base class's Update, so the simple-button colours do not apply while the
  // button is disabled.
  if (Disabled) {
    if (Background != nullptr) Background->SetColor(kGrey);
    if (Border != nullptr) Border->SetColor(kGreyBorder);
    return;
  }
  ui::SimpleButton::Update();
  // Set after the base Update so that the theme's border colour is the one that stays.
  if (Border != nullptr) Border->SetColor(model::ApplicationModel::BorderColor);
}

void PackSelectButton::Set(std::string_view text) {
  label_.SetText(text);
}

void PackSelectButton::Set(int value, int maxvalue) {
  if (maxvalue == 0 || ProgressBar == nullptr) return;
  ProgressBar->Set(static_cast<float>(value), static_cast<float>(maxvalue));
}

void PackSelectButton::Set() {
  label_.SetOrders(6, 5);
}

void PackSelectButton::Submit() {
  using model::ApplicationModel;
  // Stored before the load because LoadScene is given only a scene name, not the pack.
  ApplicationModel::SelectedPack = PackType;
  Engine().LoadScene(PackType == model::PackType::Original ? "DifficultySelect"
                                                           : "PackDifficultySelect");
}

}  // namespace shell
