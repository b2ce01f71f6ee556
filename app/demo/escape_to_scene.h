#pragma once

#include <string>

#include "platform/behaviour.h"

namespace app::demo {

// Opens the scene named by the field "scene" when Escape (or the device back key) goes down.
class EscapeToScene : public platform::Behaviour {
 public:
  void Awake() override;
  void Update() override;

 private:
  std::string scene_;
};

}  // namespace app::demo
