#pragma once

#include "platform/behaviour.h"
#include "platform/color.h"

namespace platform {
class SpriteRenderer;
}

namespace board {

// The fill and X tool buttons: the background shows the highlight while its mode is active.
class Button : public platform::Behaviour {
 public:
  bool Selected = false;
  bool Pressed = false;
  platform::SpriteRenderer* Background = nullptr;
  platform::Color SelectedColor;

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace board
