#pragma once

#include "ui/outlined_label.h"
#include "ui/simple_button.h"

namespace platform {
class TextRenderer;
}

namespace browsing {

// A button of the reset-level dialog. Its label says what it does: "RESTART" drops the level's
// saved board, "VIEW SOLUTION" opens the level in view-solution mode, any other label only
// opens it. It takes the theme colours when it is created.
class ResetLevelButton : public ui::SimpleButton {
 public:
  platform::SceneObject* Box = nullptr;  // the dialog, its parent
  platform::TextRenderer* Text = nullptr;

  void Awake() override;
  void Start() override {}
  // Hides the dialog, carries out the label's action, then opens "level1".
  void Submit() override;

  ui::OutlinedLabel& Label() { return label_; }

 private:
  ui::OutlinedLabel label_;
};

// The dialog's look on a button of the play screen: reopens the current level in play mode.
class RestartButton : public ui::SimpleButton {
 public:
  platform::TextRenderer* Text = nullptr;

  void Awake() override;
  void Start() override {}
  void Submit() override;
};

}  // namespace browsing
