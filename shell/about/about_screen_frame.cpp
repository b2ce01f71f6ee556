#include "shell/about/about_screen.h"

namespace shell {

void AboutScreen::Update() {
  SetOrientation();
  // The back button acts once the finger has lifted; Escape waits for a quiet frame.
  router_.Frame();
}

}  // namespace shell
