/*
 * Gives the clear-data button a white outlined label and the theme colours, and later recolours it
 * from the picker.
 */
#include "shell/options/clear_data_button.h"

#include "platform/scene_object.h"
#include "shell/color_picker/color_test.h"

namespace shell {

void ClearDataButton::Awake() {
  ui::SimpleButton::Awake();
  Enabled = true;
  label_.Bind(Object().FindChild("Text"));
  label_.CopyTextToOutline();
  if (platform::SceneObject* text = label_.Object(); text && text->GetText()) {
    text->GetText()->SetColor(platform::Color::White());
  }
  label_.SetOrders(5, 4);
  TakeThemeColors();
}

void ClearDataButton::UpdateColor(const ColorTest& color) {
  // The stored colours change along with the sprites, so a later press or release does not bring
  // the theme colours back.
  Color = color.MainColor;
  PressedColor = color.BorderDarkColor;
  if (Background != nullptr) Background->SetColor(color.MainColor);
  if (Border != nullptr) Border->SetColor(color.BorderLightColor);
}

}  // namespace shell
