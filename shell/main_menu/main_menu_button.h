#pragma once

#include <string_view>

#include "model/enums.h"
#include "platform/geometry.h"
#include "ui/outlined_label.h"
#include "ui/simple_button.h"

namespace platform {
class SpriteRenderer;
}

namespace shell {

// A title-screen button (tag "MainMenuButton"): the simple-button colours with its border on
// "BorderLight", a white outlined label "Text", and an action chosen by its type.
class MainMenuButton : public ui::SimpleButton {
 public:
  model::ButtonType Type = model::ButtonType::Play;
  // The background sprite (child "Background"); the same part SimpleButton tints.
  platform::SpriteRenderer* sprite = nullptr;

  void Awake() override;
  void Start() override;

  // Takes the theme colours again (the title screen calls it once the colours are read).
  void SetColor();
  void Set(model::ButtonType type) { Type = type; }
  void Set(platform::Vec2 scale, std::string_view text, platform::Vec2 position,
           model::ButtonType type);
  // Shows the normal colour again, then: Play -> "PackSelect", Options -> "Options",
  // About -> "About", PlayerLevels -> quits.
  void Submit() override;

  const ui::OutlinedLabel& Label() const { return label_; }

 protected:
  std::string_view BorderChildName() const override { return "BorderLight"; }

 private:
  ui::OutlinedLabel label_;
};

}  // namespace shell
