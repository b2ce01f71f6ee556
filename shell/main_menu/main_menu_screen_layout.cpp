/*
 * Rescales the logo when the device orientation changes and returns early on frames where it has
 * not.
 */
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "shell/main_menu/main_menu_screen.h"

namespace shell {

void MainMenuScreen::SetOrientation() {
  const platform::ScreenOrientation now = Engine().GetDevice().Orientation();
  if (Orientation == now) return;
  Orientation = now;
  // Counts every change of orientation, even when there is no Logo to scale.
  ++snapshot_.layoutsApplied;
  if (Logo == nullptr) return;
  const float s = platform::IsLandscape(now) ? kLogoScaleLandscape : kLogoScalePortrait;
  Logo->SetLocalScale({s, s, Logo->LocalScale().z});
}

}  // namespace shell
