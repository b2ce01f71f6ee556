#include "platform/engine.h"
#include "shell/main_menu/main_menu_button.h"
#include "shell/main_menu/main_menu_screen.h"

namespace shell {

void MainMenuScreen::Update() {
  SetOrientation();
  FitCamera();
  // The row finds its button on the object hit, so the table cannot clear them: we do.
  for (MainMenuButton* button : {AboutButton, OptionsButton, PlayButton}) {
    if (button != nullptr) button->Pressed = false;
  }
  // Release at the pointer on any "MainMenuButton"; then Escape quits, even mid-tap.
  router_.Frame();
}

}  // namespace shell
