#pragma once

#include <memory>

#include "platform/behaviour.h"

namespace platform {
class SpriteRenderer;
struct Sprite;
}  // namespace platform

namespace board {

// One clue number. Line checking sets Completed; the number greys out in the next frame.
class Meta : public platform::Behaviour {
 public:
  // White at 55/255 alpha: a completed number stays readable but steps back.
  static constexpr float kCompletedAlpha = 55.0f / 255.0f;

  int Value = 0;
  bool Completed = false;
  bool PrevCompleted = false;
  platform::SpriteRenderer* Sprite = nullptr;

  void Awake() override;
  void Update() override;

  // A null sprite (no picture for this value) shows the number as text instead.
  void SetValue(int value, const std::shared_ptr<const platform::Sprite>& sprite);
  // Shows the completion state when it changed since it was last shown.
  void RefreshColor();
};

}  // namespace board
