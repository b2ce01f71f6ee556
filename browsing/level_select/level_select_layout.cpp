// The level select screen's orientation table and its back button's corner.
#include "browsing/level_select/level_select_screen.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "ui/corner_placement.h"

namespace browsing {

void LevelSelectScreen::BuildLayout() {
  const platform::Vec3 nextScale =
      nextObject_ != nullptr ? nextObject_->LocalScale() : platform::Vec3{1.0f, 1.0f, 1.0f};
  const platform::Vec3 headingScale =
      LabelColored != nullptr ? LabelColored->LocalScale() : platform::Vec3{1.0f, 1.0f, 1.0f};
  layout_
      .Add({nextObject_, {5.038f, -8.32f, 0.0f}, nextScale, {12.9f, -8.32f, 0.0f}, nextScale})
      // The heading stands over the groups shown: the left one, or both.
      .Add({LabelColored, {3.0f, 3.3f, 0.0f}, headingScale, {7.0f, 3.3f, 0.0f}, headingScale})
      .Add({dialogObject_,
            {2.96f, -0.41f, 0.0f},
            {15.0f, 16.0f, 1.0f},
            {6.99f, -2.39f, 0.0f},
            {28.0f, 29.0f, 1.0f}});
}

bool LevelSelectScreen::Landscape() const {
  return platform::IsLandscape(Engine().GetDevice().Orientation());
}

void LevelSelectScreen::SetOrientation() {
  const platform::ScreenOrientation now = Engine().GetDevice().Orientation();
  if (Orientation == now) return;
  Orientation = now;
  layout_.Apply(now);
  PlaceBackButton();
  // A rotation deals the levels again for the new layout.
  SetPage(CurrentPage);
}

void LevelSelectScreen::PlaceBackButton() {
  if (Camera != nullptr) ui::PlaceInBottomLeftCorner(*Camera, backObject_, backBorder_);
}

}  // namespace browsing
