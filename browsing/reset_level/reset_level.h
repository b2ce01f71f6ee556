#pragma once

#include "platform/behaviour.h"

namespace platform {
class SpriteRenderer;
}

namespace browsing {

class ResetLevelButton;

// The reset-level dialog ("ResetLevelBox"): a panel with a message and three buttons,
// "YesButton" (RESTART), "NoButton" (play or continue) and "ViewButton" (VIEW SOLUTION). It
// hides itself when the scene starts; the level select screen opens and closes it.
class ResetLevel : public platform::Behaviour {
 public:
  bool Visible = false;
  ResetLevelButton* YesButton = nullptr;
  ResetLevelButton* NoButton = nullptr;
  ResetLevelButton* ViewButton = nullptr;
  platform::SpriteRenderer* Background = nullptr;
  platform::SpriteRenderer* Border = nullptr;

  void Awake() override;
  void Start() override;
  // Shows or hides the dialog with everything under it.
  void SetVisibility(bool visible);
};

}  // namespace browsing
