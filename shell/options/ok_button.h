#pragma once

#include <array>

#include "shell/options/option_checkboxes.h"
#include "ui/outlined_label.h"
#include "ui/simple_button.h"

namespace platform {
class SceneObject;
}

namespace shell {

class Checkbox;
class ColorTest;

// The options screen's confirm button ("ColorPicker"/"OKButton"): saves the twelve ticks and
// the chosen colour, then leaves for the title screen, or for the tutorial on a first run.
class OKButton : public ui::SimpleButton {
 public:
  platform::SceneObject* ColorSelect = nullptr;
  // The check boxes in OptionCheckboxes() order.
  std::array<Checkbox*, kOptionCount> Checkboxes{};

  void Start() override;
  void Submit() override;

 private:
  ui::OutlinedLabel label_;
};

}  // namespace shell
