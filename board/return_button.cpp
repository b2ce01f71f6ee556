/*
 * Finds the button's background and border in Awake, colours them in Start, and repaints the
 * background from Pressed on every Update, so showing a press takes no more than setting that
 * flag.
 */
#include "board/return_button.h"

#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace board {

void ReturnButton::Awake() {
  if (platform::SceneObject* o = Object().FindChild("Background")) Background = o->GetSprite();
  if (platform::SceneObject* o = Object().FindChild("Border")) Border = o->GetSprite();
}

void ReturnButton::Start() {
  using model::ApplicationModel;
  Color = ApplicationModel::TileColor;
  PressedColor = ApplicationModel::BorderDarkColor;
  if (Background != nullptr) Background->SetColor(Color);
  if (Border != nullptr) Border->SetColor(ApplicationModel::BorderColor);
  if (platform::SceneObject* text = Object().FindChild("Text")) {
    if (platform::TextRenderer* t = text->GetText()) {
      t->SetOrder(6);
      t->SetColor(platform::Color::White());
    }
    // The text's children repeat it in the dark border colour, one order lower so that they stay
    // behind the white text.
    for (platform::SceneObject* copy : text->Children()) {
      if (platform::TextRenderer* t = copy->GetText()) {
        t->SetOrder(5);
        t->SetColor(ApplicationModel::BorderDarkColor);
      }
    }
  }
}

void ReturnButton::Update() {
  if (Background != nullptr) Background->SetColor(Pressed ? PressedColor : Color);
}

void ReturnButton::Submit() {
  if (Background != nullptr) Background->SetColor(Color);
  platform::Engine& engine = Engine();
  const std::string& scene = engine.ActiveSceneName();
  // In a scene of another name, submitting only restores the resting colour. The flag is static,
  // so it is cleared before LevelSelect loads.
  if (scene == "level1") {
    model::ApplicationModel::ViewSolutionMode = false;
    engine.LoadScene("LevelSelect");
  }
}

}  // namespace board
