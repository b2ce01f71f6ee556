#pragma once

#include <string_view>

#include "model/enums.h"
#include "ui/outlined_label.h"
#include "ui/simple_button.h"

namespace browsing {
class ProgressBar;
}

namespace shell {

// One pack's button on the pack select screen: its name, a bar of solved levels, and the
// simple-button colours; grey until the screen has filled it in.
class PackSelectButton : public ui::SimpleButton {
 public:
  model::PackType PackType = model::PackType::Original;
  browsing::ProgressBar* ProgressBar = nullptr;
  bool Disabled = true;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The label (and its outline copies).
  void Set(std::string_view text);
  // `value` solved of `maxvalue`; nothing with `maxvalue` 0.
  void Set(int value, int maxvalue);
  // The label's drawing orders.
  void Set();
  // Opens the pack's board-size screen.
  void Submit() override;

 private:
  ui::OutlinedLabel label_;
};

}  // namespace shell
