#pragma once

#include "platform/behaviour.h"
#include "platform/color.h"

namespace platform {
class SpriteRenderer;
}

namespace board {

// The back widget: shows its press state and leads back along the screen path. The board
// uses the "level1" route; other screens' routes belong to the shell layer, which registers
// its own widget under the same name when it exists.
class ReturnButton : public platform::Behaviour {
 public:
  platform::SpriteRenderer* Background = nullptr;
  platform::SpriteRenderer* Border = nullptr;
  platform::Color PressedColor;
  platform::Color Color;
  bool Pressed = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Submit();
};

}  // namespace board
