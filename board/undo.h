#pragma once

#include "platform/behaviour.h"

namespace platform {
class SceneObject;
class Animator;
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
  void Submit();
  void Enable();
  // The widget looks the same with or without moves to undo.
  void Disable() {}
};

}  // namespace board
