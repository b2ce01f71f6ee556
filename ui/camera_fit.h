#pragma once

#include "platform/behaviour.h"
#include "platform/geometry.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace ui {

// The view area rule: the camera's half height becomes h/2 when the screen is relatively at
// least as wide as the area, else (w/2)·(Sh/Sw), and the camera moves so the area's centre is
// in the middle of the screen. `Point` and `Delta` report the last fit.
struct CameraFit {
  platform::Vec3 Point;
  platform::Vec3 Delta;
  void Fit(platform::Camera& camera, platform::Vec3 centre, platform::Vec2 size);
};

// Fits a camera to an area given by code (the play board computes its own).
class CameraZoom : public platform::Behaviour {
 public:
  platform::Camera* Camera = nullptr;
  platform::Vec3 Point;
  platform::Vec3 Delta;

  // The area is described by its position (centre) and scale (width, height).
  void Set(const platform::SceneObject& area);
  void Set(platform::Vec3 centre, platform::Vec2 size);
};

// Fits a screen's camera to one of two view areas, by orientation.
class Camera2D : public platform::Behaviour {
 public:
  platform::SceneObject* ViewPortrait = nullptr;
  platform::SceneObject* ViewLandscape = nullptr;
  platform::SceneObject* Area = nullptr;
  platform::Camera* Camera = nullptr;
  platform::Vec3 Point;
  platform::Vec3 Delta;

  void Awake() override;
  void Set(bool forceLandscape);
};

}  // namespace ui
