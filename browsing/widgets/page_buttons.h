#pragma once

#include "ui/outlined_label.h"
#include "ui/simple_button.h"

namespace browsing {

// A page button: the simple-button colours on its face "Background" and "Border", a white
// outlined label "Text" (copies in BorderDarkColor; `Background` is its face sprite), and `Visible`, kept equal to whether the
// screen shows it. The screen acts on a tap; Submit does nothing.
class PageButton : public ui::SimpleButton {
 public:
  bool Visible = true;

  void Awake() override;
  void Start() override;
  // Shows or hides the button and records it.
  void Show(bool visible);

 private:
  ui::OutlinedLabel label_;
};

class NextButton : public PageButton {};
class PrevButton : public PageButton {};

}  // namespace browsing
