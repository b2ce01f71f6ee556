#pragma once

#include "shell/widgets/back_routes.h"
#include "ui/outlined_label.h"
#include "ui/simple_button.h"

namespace shell {

// The back widget most screens carry (scene object "BackButton", tag "ReturnButton"): the
// simple-button colours, a white outlined label "Text", and the full back route table.
class ReturnButton : public ui::SimpleButton {
 public:
  void Awake() override;
  void Start() override;
  // Shows the normal colour again, then leads back from the active scene.
  void Submit() override;

 private:
  ui::OutlinedLabel label_;
};

// The same look without label handling, with the smaller route table.
class ReturnButtonCompact : public ui::SimpleButton {
 public:
  void Submit() override { FollowBackRoute(Engine(), BackWidget::ReturnButtonCompact); }
};

// A bare back widget: no fields, the smallest route table; its label draws at order 1.
class BackButton : public platform::Behaviour, public ui::PressTarget {
 public:
  void Start() override;
  void Submit() override { FollowBackRoute(Engine(), BackWidget::BackButton); }
};

}  // namespace shell
