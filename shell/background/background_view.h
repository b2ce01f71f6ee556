#pragma once

#include <string_view>

#include "platform/behaviour.h"
#include "platform/color.h"

namespace platform {
class MeshRenderer;
class SceneObject;
class SpriteRenderer;
}  // namespace platform

namespace shell {

// The layered landscape behind a shell screen: a flat background, two cloud layers and two
// layers of hills with props, each tinted from one base colour, nearer layers darker.
//
// Scene fields: "SetOnStart" (bool) runs Set() when the scene starts, which is how a scene
// binds the landscape to the theme; "ViewHeight" (base units, default 10; 0 turns it off)
// makes the landscape follow the camera after every frame's camera fit, scaled so that
// ViewHeight base units fill the visible height, so one picture suits every screen shape.
class BackgroundView : public platform::Behaviour {
 public:
  // Front to back.
  platform::SceneObject* Layer1 = nullptr;
  platform::SceneObject* Layer2 = nullptr;
  platform::SceneObject* Layer3 = nullptr;
  platform::SceneObject* Layer4 = nullptr;
  platform::SceneObject* Background = nullptr;
  // Set to the tile colour by SetScene; nothing reads it.
  platform::Color Color;
  float Offset = 0.0f;

  // Drawing orders of the parts, set when the object wakes.
  static constexpr int kFrontProps = -12;
  static constexpr int kFrontHills = -11;
  static constexpr int kFrontFiller = -10;
  static constexpr int kBackProps = -15;
  static constexpr int kBackHills = -14;
  static constexpr int kBackFiller = -13;
  static constexpr int kNearClouds = -17;
  static constexpr int kNearFiller = -16;
  static constexpr int kFarClouds = -19;
  static constexpr int kFarFiller = -18;
  static constexpr int kBackground = -30;

  static constexpr std::string_view kAlternativeHills = "Background/Hills3";

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void Set();
  // Colours from the theme, then a random front and back prop picture and, one time in
  // three, the alternative back hills (which then stay).
  void SetScene();
  // Tints every layer from `col`: the background as it is, the far clouds brighter by 0.1,
  // the near clouds as bright as `col`, the back hills 0.1 and the front hills 0.2 darker.
  void SetBackgroundColor(const platform::Color& col);

 private:
  struct Parts {
    platform::MeshRenderer* frontProps = nullptr;
    platform::MeshRenderer* frontHills = nullptr;
    platform::SpriteRenderer* frontFiller = nullptr;
    platform::MeshRenderer* backProps = nullptr;
    platform::MeshRenderer* backHills = nullptr;
    platform::MeshRenderer* backFiller = nullptr;
    platform::MeshRenderer* nearClouds = nullptr;
    platform::SpriteRenderer* nearFiller = nullptr;
    platform::MeshRenderer* farClouds = nullptr;
    platform::SpriteRenderer* farFiller = nullptr;
    platform::SpriteRenderer* background = nullptr;
  };

  void FollowCamera();
  void SetTexture(platform::MeshRenderer* mesh, std::string_view prefix, int number);

  Parts parts_;
  float viewHeight_ = 10.0f;
};

}  // namespace shell
