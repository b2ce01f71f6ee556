/*
 * Keeps a button's two sprites coloured: Awake finds them, Start colours them, and Update repaints
 * the background from Pressed.
 */
#include "ui/simple_button.h"

#include "model/application_model.h"
#include "platform/scene_object.h"

namespace ui {

void SimpleButton::Awake() {
  if (platform::SceneObject* o = Object().FindChild("Background")) Background = o->GetSprite();
  if (platform::SceneObject* o = Object().FindChild(BorderChildName())) Border = o->GetSprite();
}

void SimpleButton::TakeThemeColors() {
  using model::ApplicationModel;
  // Copied into members because Update repaints from them each time, so a later theme change shows
  // only after another call.
  Color = ApplicationModel::TileColor;
  PressedColor = ApplicationModel::BorderDarkColor;
  if (Background != nullptr) Background->SetColor(Color);
  if (Border != nullptr) Border->SetColor(ApplicationModel::BorderColor);
}

void SimpleButton::Start() {
  TakeThemeColors();
}

void SimpleButton::Update() {
  if (Background != nullptr) Background->SetColor(Pressed ? PressedColor : Color);
}

}  // namespace ui
