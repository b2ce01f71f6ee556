#pragma once

#include <string_view>

#include "platform/behaviour.h"
#include "platform/color.h"
#include "ui/press_target.h"

namespace platform {
class SpriteRenderer;
}

namespace ui {

// The simple-button colour rule: at start the background takes the theme's tile colour and the
// border its border colour; every frame the background shows the pressed colour while the
// owning screen holds `Pressed`, else the normal colour. The owning screen clears and sets
// `Pressed` each frame (see PressTable). Subclasses give the action.
class SimpleButton : public platform::Behaviour, public PressTarget {
 public:
  platform::SpriteRenderer* Background = nullptr;
  platform::SpriteRenderer* Border = nullptr;
  platform::Color PressedColor;
  platform::Color Color;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Submit() override {}

 protected:
  // The child whose sprite is the border ("BorderLight" on the main menu's buttons).
  virtual std::string_view BorderChildName() const { return "Border"; }
  // Takes the theme colours now (widgets that follow a colour being chosen call it again).
  void TakeThemeColors();
};

}  // namespace ui
