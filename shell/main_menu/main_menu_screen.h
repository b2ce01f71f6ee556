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
}

namespace shell {

class MainMenuButton;

// The title screen (scene "MainMenu") and the game's start-up: creating it reads progress,
// settings, the theme colour and, once per run, every level; with no stored colour it applies
// the grey first-run theme and sends the player to "Options". Its buttons (tag
// "MainMenuButton") act on release under the pointer; Escape quits in every frame.
class MainMenuScreen : public platform::Behaviour {
 public:
  platform::SoundSource* Click = nullptr;
  MainMenuButton* PlayButton = nullptr;
  MainMenuButton* OptionsButton = nullptr;
  MainMenuButton* AboutButton = nullptr;
  platform::SceneObject* Logo = nullptr;
  platform::SpriteRenderer* BGScene = nullptr;
  platform::Camera* Camera = nullptr;
  // The orientation whose layout was applied last; unset until the first frame.
  std::optional<platform::ScreenOrientation> Orientation;

  // Logo scales per orientation.
  static constexpr float kLogoScaleLandscape = 0.9f;
  static constexpr float kLogoScalePortrait = 0.4f;

  // What tests look at.
  struct Snapshot {
    bool colorStored = false;  // the last start-up found a theme colour
    int layoutsApplied = 0;    // how often the logo was re-scaled
  };
  const Snapshot& State() const { return snapshot_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void LoadPrefs();
  void SetColors();
  void SetOrientation();
  void FitCamera();

  ui::PressRouter router_;
  ui::Camera2D* fit_ = nullptr;
  Snapshot snapshot_;
};

}  // namespace shell
