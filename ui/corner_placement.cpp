/*
 * Anchors an object to the visible bottom-left corner, using another object's sprite for the size.
 */
#include "ui/corner_placement.h"

#include "platform/camera.h"
#include "platform/scene_object.h"

namespace ui {

void PlaceInBottomLeftCorner(const platform::Camera& camera, platform::SceneObject* object,
                             const platform::SceneObject* extent) {
  if (object == nullptr || extent == nullptr || extent->GetSprite() == nullptr) return;
  const platform::Vec3 corner = camera.ScreenToWorld({0.0f, 0.0f, 0.0f});
  const platform::Vec3 size = extent->GetSprite()->WorldBounds().size;
  const float margin = 0.01f * camera.OrthographicSize();
  // With the corner at x = -8, a sprite 2 wide and a half height of 5, x becomes -8 + 1 + 0.05 =
  // -6.95.
  object->SetPosition({corner.x + size.x / 2 + margin, corner.y + size.y / 2 + margin, 0.0f});
}

}  // namespace ui
