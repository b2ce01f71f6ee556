/*
 * Closes the welcome box through the options screen, which it looks up once in Awake.
 */
#include "shell/options/dialog_close.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "shell/options/options_screen.h"

namespace shell {

void DialogClose::Awake() {
  ui::SimpleButton::Awake();
  Box = Object().Parent();
  if (platform::SceneObject* options = Engine().Find("Options")) {
    Options = options->GetBehaviour<OptionsScreen>();
  }
}

void DialogClose::Submit() {
  // The options screen sets Visible in its Start on a first run; until then a release does
  // nothing.
  if (!Visible) return;
  if (Options != nullptr) {
    Options->SetVisibility(true);
    Options->CloseWelcomeBox();
  }
  Visible = false;
}

}  // namespace shell
