#pragma once

#include "ui/simple_button.h"

namespace platform {
class SceneObject;
}

namespace shell {

class OptionsScreen;

// The first-run welcome box's OK ("Box"/"OKButton"): closes the box and shows the options.
class DialogClose : public ui::SimpleButton {
 public:
  bool Visible = false;
  platform::SceneObject* Box = nullptr;
  OptionsScreen* Options = nullptr;

  void Awake() override;
  void Submit() override;
};

}  // namespace shell
