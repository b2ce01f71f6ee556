#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/color.h"

namespace app::demo {

// A button that reacts to a tap on its collider: it takes its pressed colour, plays its click
// and, once the click has played out, opens the scene named by the field "scene".
// Fields: "scene" (string), "pressedColor" (colour).
class DemoButton : public platform::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  // What a tap does; public so tests and tools can press the button directly.
  void Submit();
  bool Pressed() const { return pressed_; }

 private:
  std::string scene_;
  platform::Color pressedColor_;
  bool pressed_ = false;
};

}  // namespace app::demo
