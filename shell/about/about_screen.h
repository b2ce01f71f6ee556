#pragma once

#include <optional>

#include "platform/behaviour.h"
#include "platform/device.h"
#include "ui/press_routing.h"

namespace platform {
class Camera;
class SceneObject;
class SoundSource;
class SpriteRenderer;
}  // namespace platform

namespace ui {
class Camera2D;
class PressTarget;
}  // namespace ui

namespace shell {

// The about screen (scene "About"): the logo on its banner, the game's name and version, how to
// play, the credits, and a back button. A tap on the back button completes once the finger has
// lifted (release after lift); Escape leads back to "MainMenu" in the frames that are neither a
// press, a release nor a tap's completion.
class AboutScreen : public platform::Behaviour {
 public:
  platform::SpriteRenderer* BackgroundBorder = nullptr;
  platform::SoundSource* Click = nullptr;
  platform::Camera* Camera = nullptr;
  platform::SceneObject* Logo = nullptr;
  platform::SceneObject* LogoOutline = nullptr;
  platform::SceneObject* BGScene = nullptr;
  ui::PressTarget* ReturnButton = nullptr;
  std::optional<platform::ScreenOrientation> Orientation;

  static constexpr float kLogoScalePortrait = 0.55f;
  static constexpr float kLogoOutlineScalePortraitX = 0.5f;
  static constexpr int kHeadingOrder = 5;

  void Awake() override;
  void Start() override;
  void Update() override;

  const ui::PressRouter& Router() const { return router_; }

 private:
  void SetOrientation();
  void FitCamera();

  ui::PressRouter router_;
  ui::Camera2D* fit_ = nullptr;
};

}  // namespace shell
