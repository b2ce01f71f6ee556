#include "platform/engine.h"
#include "platform/scene_object.h"
#include "shell/options/checkbox.h"
#include "shell/options/options_screen.h"

namespace shell {

namespace {

struct Place {
  std::string_view key;  // the setting of the check box, or an object name
  platform::Vec2 portrait;
  platform::Vec2 landscape;
};

// Check boxes in two columns, below the picker in portrait and beside it in landscape.
constexpr Place kCheckboxPlaces[] = {
    {"PreviewMode", {1.753f, -1.4f}, {6.3f, 3.21f}},
    {"EasySlide", {3.884f, -1.4f}, {8.94f, 3.21f}},
    {"LockX", {1.753f, -1.87f}, {6.3f, 2.68f}},
    {"AlwaysInvert", {3.884f, -1.87f}, {8.94f, 2.68f}},
    {"LockFill", {1.753f, -2.35f}, {6.3f, 2.15f}},
    {"PerTag", {3.884f, -2.35f}, {8.94f, 2.15f}},
    {"HideLevelName", {1.753f, -2.83f}, {6.3f, 1.61f}},
    {"BlackFonts", {3.884f, -2.83f}, {8.94f, 1.61f}},
    {"ForceLandscape", {1.753f, -3.31f}, {6.3f, 1.08f}},
    {"SoundsOn", {3.884f, -3.31f}, {8.94f, 1.08f}},
    {"ForcePortrait", {1.753f, -3.8f}, {6.3f, 0.55f}},
    {"LowFPS", {3.884f, -3.8f}, {8.94f, 0.55f}},
};

// Local to the picker.
constexpr Place kOkPlace{"OKButton", {3.154f, -7.92f}, {8.203f, -3.9f}};
// The clear-data button sits beside OK, so it moves with it.
constexpr Place kClearDataPlace{"ClearDataButton", {0.95f, -4.42f}, {5.6f, -0.4f}};
constexpr Place kBoxPlace{"Box", {1.98f, 2.13f}, {3.17f, 2.13f}};

platform::Vec3 At(platform::Vec2 p, float z) {
  return {p.x, p.y, z};
}

// Rows set local positions: world positions for the root objects, the OK button's relative to
// the picker.
void AddRow(ui::OrientationTable& table, platform::SceneObject* object, const Place& place) {
  if (object == nullptr) return;
  const platform::Vec3 scale = object->LocalScale();
  const float z = object->LocalPosition().z;
  table.Add({object, At(place.portrait, z), scale, At(place.landscape, z), scale});
}

}  // namespace

void OptionsScreen::BuildLayout() {
  for (const Place& place : kCheckboxPlaces) {
    Checkbox* box = CheckboxFor(place.key);
    AddRow(layout_, box != nullptr ? &box->Object() : nullptr, place);
  }
  AddRow(layout_, okObject_, kOkPlace);
  AddRow(layout_, clearDataObject_, kClearDataPlace);
}

void OptionsScreen::SetOrientation(bool force) {
  const platform::ScreenOrientation now = Engine().GetDevice().Orientation();
  if (now == Orientation && !force) return;
  Orientation = now;
  const bool landscape = platform::IsLandscape(now);
  layout_.Invalidate();
  layout_.Apply(landscape);
  // The welcome box is placed only while it exists.
  if (Box != nullptr) {
    const platform::Vec2 p = landscape ? kBoxPlace.landscape : kBoxPlace.portrait;
    Box->SetLocalPosition({p.x, p.y, Box->LocalPosition().z});
  }
}

}  // namespace shell
