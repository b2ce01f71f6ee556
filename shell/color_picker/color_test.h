#pragma once

#include <array>
#include <memory>

#include "platform/behaviour.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "shell/color_picker/picked_colors.h"
#include "ui/outlined_label.h"

namespace platform {
class Camera;
class Picture;
class SceneObject;
class SpriteRenderer;
}  // namespace platform

namespace ui {
class SimpleButton;
}

namespace shell {

class PickListener;

// The theme colour picker on the scene object "ColorPicker": a touch on its palette picture
// takes the colour underneath, derives the family the game would paint with, and previews it on
// the swatches, the heading, the confirm button and the camera background. The choice lives in
// the colour of the child sprite "SelectedColor" until the screen saves it.
class ColorTest : public platform::Behaviour {
 public:
  platform::SpriteRenderer* SelectedColor = nullptr;
  // The confirm button's border, "OKButton"/"Border".
  platform::SpriteRenderer* Border = nullptr;
  // The heading, child "LabelColored".
  platform::SceneObject* Label = nullptr;
  std::array<platform::SpriteRenderer*, 6> Colors{};  // "Palette"/"Color1".."Color6"
  platform::SpriteRenderer* Palette = nullptr;        // the swatch row's own sprite
  float Hue = 0.0f;
  float Saturation = 0.0f;
  float Luminosity = 0.0f;
  std::shared_ptr<platform::Picture> heightmap;
  platform::Color BackgroundColor;
  platform::Color MainColor;
  platform::Color TextColor;
  platform::Color BorderLightColor;
  platform::Color BorderDarkColor;
  PickListener* OptionsScreen = nullptr;
  platform::Camera* Camera = nullptr;

  void Awake() override;
  void Start() override;

  // Picks the colour under a world point and recolours the preview.
  void UpdateColor(platform::Vec2 position);

  // The colour chosen now.
  platform::Color Selected() const;

 private:
  struct Heading {
    platform::SpriteRenderer* background = nullptr;
    platform::SpriteRenderer* borderLight = nullptr;
    platform::SpriteRenderer* borderDark = nullptr;
    ui::OutlinedLabel text;
    void Color(const platform::Color& back, const platform::Color& light,
               const platform::Color& dark);
  };

  void ColorSwatches(const platform::Color& text, const platform::Color& dark,
                     const platform::Color& main, const platform::Color& light,
                     const platform::Color& background, const platform::Color& highlight);

  Heading heading_;
  ui::SimpleButton* okButton_ = nullptr;
  ui::OutlinedLabel okLabel_;
  platform::SpriteRenderer* frame_ = nullptr;  // the picker's child "Background"
};

}  // namespace shell
