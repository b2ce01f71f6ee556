#pragma once

#include "platform/behaviour.h"
#include "ui/press_target.h"

namespace platform {
class SceneObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace platform

namespace shell {

class ColorTest;

// One option's check box: a face (its own sprite), the rims "Border" and "BorderDark", the
// tick "Check" and the text "Label". A child collider tagged "Checkbox" takes the taps.
class Checkbox : public platform::Behaviour, public ui::PressTarget {
 public:
  bool Checked = false;
  bool Disabled = false;
  platform::SpriteRenderer* Check = nullptr;
  platform::TextRenderer* Label = nullptr;
  platform::SpriteRenderer* Border = nullptr;
  platform::SpriteRenderer* BorderDark = nullptr;
  platform::SpriteRenderer* Face = nullptr;
  // The picker whose colours it took last, or null.
  const ColorTest* CurrentColor = nullptr;

  void Awake() override;

  // Takes the picker's colours (grey while disabled).
  void Set(const ColorTest& color);
  // Ticks or unticks it.
  void Set(bool chk);
  // Flips the tick unless disabled.
  void Toggle();
  void Submit() override { Toggle(); }
  // The check box a hit on its tap area belongs to (the area is a child of the box).
  static ui::PressTarget* OfHit(platform::SceneObject& hit);
  void SetDisabled(bool disabled);

 private:
  void ShowTick();
  void Grey();
  void ThemeColors();
};

}  // namespace shell
