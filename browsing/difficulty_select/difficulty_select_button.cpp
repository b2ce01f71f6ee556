/*
 * Labels a size or tutorial button and, when pressed, loads the scene that its type selects. A
 * size press stores the type in the model before loading, while a tutorial press leaves the
 * selected difficulty as it was.
 */
#include "browsing/difficulty_select/difficulty_select_button.h"

#include "browsing/widgets/progress_bar.h"
#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace browsing {

void DifficultySelectButton::Awake() {
  SimpleButton::Awake();
  if (platform::SceneObject* bar = Object().FindChild("ProgressBar")) {
    ProgressBar = bar->GetBehaviour<browsing::ProgressBar>();
  }
  label_.Bind(Object().FindChild("Text"));
  label_.CopyTextToOutline();
}

void DifficultySelectButton::Start() {
  SimpleButton::Start();
  label_.SetColors(platform::Color::White(), model::ApplicationModel::BorderDarkColor);
}

void DifficultySelectButton::Set(std::string_view text, std::string_view subText,
                                 model::DifficultyType type, platform::Vec3 textOffset) {
  (void)subText;
  // The offset is added to the current position, so repeated calls add up: two calls with a y of
  // 0.5 move the label by 1.0 in total.
  if (platform::SceneObject* o = label_.Object())
    o->SetLocalPosition(o->LocalPosition() + textOffset);
  label_.SetText(text);
  label_.SetOrders(6, 5);
  Type = type;
}

void DifficultySelectButton::Submit() {
  if (Type == model::DifficultyType::Tutorial) {
    Engine().LoadScene("Tutorial");
    return;
  }
  if (Background != nullptr) Background->SetColor(Color);
  model::ApplicationModel::SelectedDifficulty = Type;
  Engine().LoadScene("LevelSelect");
}

}  // namespace browsing
