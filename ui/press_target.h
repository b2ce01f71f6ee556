#pragma once

namespace ui {

// What a press table drives: a widget that shows a press state and has one action. Every
// button behaviour of the game derives from it, so a screen reaches a button by its scene
// object, whatever class was registered for it.
class PressTarget {
 public:
  virtual ~PressTarget() = default;
  virtual void Submit() = 0;
  bool Pressed = false;
};

}  // namespace ui
