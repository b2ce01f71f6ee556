#pragma once

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace ui {

// Puts `object` in the screen's bottom-left corner: the corner of `extent`'s sprite (a child
// that gives the drawn size, the back button's "BorderBlack") touches the corner, then it
// moves in by 1 % of the camera's half view height on both axes. Missing parts do nothing.
void PlaceInBottomLeftCorner(const platform::Camera& camera, platform::SceneObject* object,
                             const platform::SceneObject* extent);

}  // namespace ui
