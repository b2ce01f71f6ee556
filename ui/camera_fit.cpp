/*
 * Sizes and moves an orthographic camera so that a rectangular area fits the screen and sits in
 * its middle. Both components resolve a camera and an area, let a temporary fit do the arithmetic,
 * and copy its results into their own fields.
 */
#include "ui/camera_fit.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace ui {

void CameraFit::Fit(platform::Camera& camera, platform::Vec3 centre, platform::Vec2 size) {
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const float sw = static_cast<float>(camera.PixelWidth());
  const float sh = static_cast<float>(camera.PixelHeight());
  // On a 1600x900 screen an 8x6 area gives 200 >= 150, so half is 3; on 900x1600 it gives 112.5 <
  // 266.7, so half is 4 * 1600 / 900, about 7.11, and the full width still shows.
  const float half = sw / size.x >= sh / size.y ? size.y / 2.0f : (size.x / 2.0f) * (sh / sw);
  camera.SetOrthographicSize(half);
  // The new size must already be set, because both conversions depend on it.
  Point = camera.WorldToViewport(centre);
  const platform::Vec3 middle = camera.ViewportToWorld({0.5f, 0.5f, Point.z});
  Delta = centre - middle;
  camera.SetPosition(camera.Position() + platform::Vec3{Delta.x, Delta.y, 0.0f});
}

void CameraZoom::Set(const platform::SceneObject& area) {
  const platform::Vec3 s = area.WorldScale();
  Set(area.Position(), {s.x, s.y});
}

void CameraZoom::Set(platform::Vec3 centre, platform::Vec2 size) {
  if (Camera == nullptr) Camera = &Engine().MainCamera();
  CameraFit fit;
  fit.Fit(*Camera, centre, size);
  Point = fit.Point;
  Delta = fit.Delta;
}

void Camera2D::Awake() {
  Camera = &Engine().MainCamera();
  const std::string portrait = Fields().String("ViewPortrait", "ViewPortrait");
  const std::string landscape = Fields().String("ViewLandscape", "ViewLandscape");
  ViewPortrait = Engine().Find(portrait);
  ViewLandscape = Engine().Find(landscape);
}

void Camera2D::Set(bool forceLandscape) {
  if (Camera == nullptr) Camera = &Engine().MainCamera();
  const bool landscape =
      forceLandscape || platform::IsLandscape(Engine().GetDevice().Orientation());
  Area = landscape ? ViewLandscape : ViewPortrait;
  // Without an area the camera, Point and Delta keep their previous values.
  if (Area == nullptr) return;
  CameraFit fit;
  const platform::Vec3 s = Area->WorldScale();
  fit.Fit(*Camera, Area->Position(), {s.x, s.y});
  Point = fit.Point;
  Delta = fit.Delta;
}

}  // namespace ui
