#pragma once

#include "ui/outlined_label.h"
#include "ui/simple_button.h"

namespace shell {

class ColorTest;

// Opens the clear-data dialog; the options screen does the opening, so Submit does nothing.
class ClearDataButton : public ui::SimpleButton {
 public:
  bool Enabled = true;

  void Awake() override;
  // Follows the colour being picked.
  void UpdateColor(const ColorTest& color);

 private:
  ui::OutlinedLabel label_;
};

}  // namespace shell
