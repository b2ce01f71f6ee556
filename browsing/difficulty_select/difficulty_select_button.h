#pragma once

#include <string_view>

#include "model/enums.h"
#include "platform/geometry.h"
#include "ui/outlined_label.h"
#include "ui/simple_button.h"

namespace browsing {

class ProgressBar;

// A board-size button ("5 x 5" ... "20 x 20") with the bar of its solved levels, or the
// tutorial button. Tag "DifficultySelectButton".
class DifficultySelectButton : public ui::SimpleButton {
 public:
  model::DifficultyType Type = model::DifficultyType::VeryEasy;
  // The child "ProgressBar", if the button has one.
  browsing::ProgressBar* ProgressBar = nullptr;

  void Awake() override;
  void Start() override;
  // Labels the button (moved by `textOffset`) and sets what it opens; `subText` is not shown.
  void Set(std::string_view text, std::string_view subText, model::DifficultyType type,
           platform::Vec3 textOffset);
  // The tutorial, or the level select screen for the button's size.
  void Submit() override;

 private:
  ui::OutlinedLabel label_;
};

}  // namespace browsing
