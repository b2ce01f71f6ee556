#pragma once

#include "platform/behaviour.h"

namespace platform {
class SceneObject;
class Animator;
class SpriteRenderer;
}  // namespace platform

namespace board {

class Grid;

// The tutorial screen's side of the undo button; the tutorial layer implements it.
class TutorialUndoTarget {
 public:
  virtual ~TutorialUndoTarget() = default;
  virtual bool IsWon() const = 0;
  virtual void UndoMove() = 0;
};

// The undo button: takes back the latest stroke of the board it serves.
class Undo : public platform::Behaviour {
 public:
  platform::SceneObject* Grid = nullptr;
  TutorialUndoTarget* TutorialScript = nullptr;
  board::Grid* GridScript = nullptr;
  platform::Animator* Animator = nullptr;

  void Awake() override;
  void Update() override;
  void Submit();
  void Enable();
  // The widget looks the same with or without moves to undo.
  void Disable() {}

  // How long the button's plate shows the highlight after a press (or Ctrl+Z), as a selected
  // tool button does, so an undo is seen to have been taken.
  static constexpr float kPressedSeconds = 0.15f;
  bool ShowsPressed() const { return pressedFor_ > 0.0f; }

 private:
  platform::SpriteRenderer* plate_ = nullptr;
  float pressedFor_ = 0.0f;
};

}  // namespace board
