// The size screens' orientation table and their back button's corner.
#include "browsing/difficulty_select/size_select_screen.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "ui/corner_placement.h"

namespace browsing {

// Pairs objects and positions by index, so both arrays must keep the same order. Each object's
// present scale is used for both orientations: a turn moves things but does not resize them.
void SizeSelectScreen::BuildLayout(const Placement& portrait, const Placement& landscape) {
  platform::SceneObject* objects[] = {buttonObjects_[0], buttonObjects_[1], buttonObjects_[2],
                                      buttonObjects_[3], LabelColored};
  const platform::Vec3 Placement::*at[] = {&Placement::button5x5, &Placement::button10x10,
                                           &Placement::button15x15, &Placement::button20x20,
                                           &Placement::heading};
  for (int i = 0; i < 5; ++i) {
    platform::SceneObject* o = objects[i];
    const platform::Vec3 scale = o != nullptr ? o->LocalScale() : platform::Vec3{1, 1, 1};
    layout_.Add({o, portrait.*at[i], scale, landscape.*at[i], scale});
  }
}

void SizeSelectScreen::SetOrientation() {
  const platform::ScreenOrientation now = Engine().GetDevice().Orientation();
  // Orientation starts empty, so the first call goes through and applies the table even if the
  // device is never turned.
  if (Orientation == now) return;
  Orientation = now;
  layout_.Apply(now);
  UpdateBackButtonPosition();
}

void SizeSelectScreen::UpdateBackButtonPosition() {
  if (Camera != nullptr) ui::PlaceInBottomLeftCorner(*Camera, backObject_, backBorder_);
}

void SizeSelectScreen::ScaleAndPlaceBackButton() {
  if (backObject_ != nullptr && Camera != nullptr) {
    // Follows the camera's size so that the button keeps its share of the view: a size of 5 gives
    // a scale of 0.55.
    const float s = 0.11f * Camera->OrthographicSize();
    backObject_->SetLocalScale({s, s, 1.0f});
  }
  UpdateBackButtonPosition();
}

}  // namespace browsing
