#include "platform/engine.h"
#include "platform/scene_object.h"
#include "shell/about/about_screen.h"

namespace shell {

namespace {

void ScaleTo(platform::SceneObject* object, float x, float y) {
  if (object != nullptr) object->SetLocalScale({x, y, object->LocalScale().z});
}

}  // namespace

void AboutScreen::SetOrientation() {
  const platform::ScreenOrientation now = Engine().GetDevice().Orientation();
  if (Orientation == now) return;
  Orientation = now;
  if (platform::IsLandscape(now)) {
    ScaleTo(Logo, 1.0f, 1.0f);
    ScaleTo(LogoOutline, 1.0f, 1.0f);
  } else {
    ScaleTo(Logo, kLogoScalePortrait, kLogoScalePortrait);
    ScaleTo(LogoOutline, kLogoOutlineScalePortraitX, kLogoScalePortrait);
  }
  // A turned device shows the other view area; fitting only at start would leave the screen
  // cut off after a turn.
  FitCamera();
}

}  // namespace shell
