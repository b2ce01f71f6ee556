/*
 * Shows one option's tick and colours the box from the theme, the picker or the disabled grey.
 * Awake collects the parts and applies the theme; once Set has been given a picker, CurrentColor
 * remembers it so that enabling the box can bring its colours back. Checked is the real state, and
 * the tick sprite only mirrors it through ShowTick.
 */
#include "shell/options/checkbox.h"

#include "model/application_model.h"
#include "platform/scene_object.h"
#include "shell/color_picker/color_test.h"

namespace shell {

namespace {

constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr platform::Color kGreyFace{0.7f, 0.7f, 0.7f, 1.0f};

platform::SpriteRenderer* SpriteOf(platform::SceneObject* object) {
  return object != nullptr ? object->GetSprite() : nullptr;
}

void Tint(platform::SpriteRenderer* sprite, const platform::Color& color) {
  if (sprite != nullptr) sprite->SetColor(color);
}

}  // namespace

ui::PressTarget* Checkbox::OfHit(platform::SceneObject& hit) {
  // A hit on an object with no parent, or whose parent is not a check box, gives null.
  platform::SceneObject* box = hit.Parent();
  return box != nullptr ? box->GetBehaviour<Checkbox>() : nullptr;
}

void Checkbox::Awake() {
  platform::SceneObject& self = Object();
  Check = SpriteOf(self.FindChild("Check"));
  Border = SpriteOf(self.FindChild("Border"));
  BorderDark = SpriteOf(self.FindChild("BorderDark"));
  Face = self.GetSprite();
  if (platform::SceneObject* label = self.FindChild("Label")) Label = label->GetText();
  // The options screen replaces this value from ApplicationModel when it shows the boxes.
  Checked = Fields().Bool("Checked", Checked);
  ThemeColors();
  ShowTick();
}

void Checkbox::ThemeColors() {
  using model::ApplicationModel;
  Tint(Check, ApplicationModel::BorderDarkColor);
  if (Label != nullptr) Label->SetColor(ApplicationModel::BorderDarkColor);
  Tint(Border, ApplicationModel::BorderColor);
  Tint(BorderDark, ApplicationModel::BorderDarkColor);
}

void Checkbox::ShowTick() {
  if (Check != nullptr) Check->SetVisible(Checked);
}

void Checkbox::Grey() {
  if (Label != nullptr) Label->SetColor(kGrey);
  Tint(Check, kGrey);
  Tint(Face, kGreyFace);
  Tint(Border, kGrey);
}

void Checkbox::Set(const ColorTest& color) {
  // Remembered even while disabled, so a colour picked in the meantime appears on enabling. Only
  // the pointer is kept, so the picker must still exist when SetDisabled(false) reads it.
  CurrentColor = &color;
  if (Disabled) {
    Grey();
    return;
  }
  Tint(Check, color.BorderDarkColor);
  if (Label != nullptr) Label->SetColor(color.BorderDarkColor);
  Tint(Border, color.BorderLightColor);
  ShowTick();
}

void Checkbox::Set(bool chk) {
  Checked = chk;
  ShowTick();
}

void Checkbox::Toggle() {
  // Only the tap is blocked; Set(bool) still changes the tick of a disabled box.
  if (Disabled) return;
  Set(!Checked);
}

void Checkbox::SetDisabled(bool disabled) {
  Disabled = disabled;
  if (disabled) {
    Grey();
    return;
  }
  // Neither Set nor ThemeColors touches the face, so the grey that Grey gave it is undone here.
  Tint(Face, platform::Color::White());
  if (CurrentColor != nullptr) {
    Set(*CurrentColor);
  } else {
    ThemeColors();
  }
}

}  // namespace shell
