/*
 * Tints and labels a title-screen button and turns a release on it into a scene change or a quit.
 * Awake binds the label before it calls SetColor, because SetColor colours the label as well as
 * the parts of the base class. The title screen assigns Type and calls SetColor again after the
 * stored colours are read; Submit picks its action from Type alone.
 */
#include "shell/main_menu/main_menu_button.h"

#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/parts.h"
#include "platform/scene_object.h"

namespace shell {

namespace {

// The label's order stays one above its outline's; Set gives the label this order again after
// changing its text.
constexpr int kLabelOrder = 6;
constexpr int kOutlineOrder = 5;

}  // namespace

void MainMenuButton::Awake() {
  SimpleButton::Awake();
  // Copied after the base Awake, since Background belongs to the base class.
  sprite = Background;
  label_.Bind(Object().FindChild("Text"));
  label_.CopyTextToOutline();
  label_.SetOrders(kLabelOrder, kOutlineOrder);
  SetColor();
}

void MainMenuButton::Start() {
  // The colours were taken when the button woke and again by the title screen; the base
  // class would only take them a third time.
}

void MainMenuButton::SetColor() {
  TakeThemeColors();
  label_.SetColors(platform::Color::White(), model::ApplicationModel::BorderDarkColor);
}

void MainMenuButton::Set(platform::Vec2 scale, std::string_view text, platform::Vec2 position,
                         model::ButtonType type) {
  platform::SceneObject& self = Object();
  const platform::Vec3 z = self.LocalScale();
  // Only x and y change; the z scale, and below it the z position, stay as the scene has them.
  self.SetLocalScale({scale.x, scale.y, z.z});
  label_.SetText(text);
  if (platform::SceneObject* t = label_.Object()) {
    if (platform::TextRenderer* r = t->GetText()) r->SetOrder(kLabelOrder);
  }
  self.SetPosition({position.x, position.y, self.Position().z});
  Type = type;
}

void MainMenuButton::Submit() {
  if (sprite != nullptr) sprite->SetColor(Color);
  platform::Engine& engine = Engine();
  switch (Type) {
    case model::ButtonType::Play:
      engine.LoadScene("PackSelect");
      return;
    case model::ButtonType::Options:
      engine.LoadScene("Options");
      return;
    case model::ButtonType::About:
      engine.LoadScene("About");
      return;
    case model::ButtonType::PlayerLevels:
      engine.Quit();
      return;
  }
}

}  // namespace shell
