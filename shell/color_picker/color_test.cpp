/*
 * Lets the player pick a theme colour from a picture and previews the result. Awake binds the
 * picker's own children and the options screen; Start shows the current theme and takes the
 * picture to sample from the object's own sprite. Each UpdateColor call reads one pixel into the
 * SelectedColor sprite, derives the colour family from that sprite and repaints the preview. The
 * theme in ApplicationModel is only read here, so a pick changes the preview and this object's
 * fields, not the theme.
 */
#include "shell/color_picker/color_test.h"

#include <string_view>

#include "model/application_model.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/picture.h"
#include "platform/scene_object.h"
#include "shell/color_picker/pick_listener.h"
#include "ui/simple_button.h"

namespace shell {

namespace {

platform::SpriteRenderer* SpriteOf(platform::SceneObject* object) {
  return object != nullptr ? object->GetSprite() : nullptr;
}

void Tint(platform::SpriteRenderer* sprite, const platform::Color& color) {
  if (sprite != nullptr) sprite->SetColor(color);
}

// The order matters: entry i becomes Colors[i], which ColorSwatches paints with its colour i.
constexpr std::array<std::string_view, 6> kSwatchNames = {"Color1", "Color2", "Color3",
                                                          "Color4", "Color5", "Color6"};

}  // namespace

// Recolours the three sprites only; the text outline is set separately by the caller.
void ColorTest::Heading::Color(const platform::Color& back, const platform::Color& light,
                               const platform::Color& dark) {
  Tint(background, back);
  Tint(borderLight, light);
  Tint(borderDark, dark);
}

void ColorTest::Awake() {
  platform::SceneObject& self = Object();
  SelectedColor = SpriteOf(self.FindChild("SelectedColor"));
  Border = SpriteOf(self.FindChild("OKButton/Border"));
  Label = self.FindChild("LabelColored");
  // Without the heading object the sprite pointers stay null, and Tint passes over them.
  if (Label != nullptr) {
    heading_.background = SpriteOf(Label->FindChild("Background"));
    heading_.borderLight = SpriteOf(Label->FindChild("BorderLight"));
    heading_.borderDark = SpriteOf(Label->FindChild("BorderDark"));
    heading_.text.Bind(Label->FindChild("Text"));
  }
  if (platform::SceneObject* ok = self.FindChild("OKButton")) {
    okButton_ = ok->GetBehaviour<ui::SimpleButton>();
    okLabel_.Bind(ok->FindChild("Text"));
  }
  frame_ = SpriteOf(self.FindChild("Background"));
  if (platform::SceneObject* options = Engine().Find("Options")) {
    for (const auto& behaviour : options->Behaviours()) {
      // Finds the listener by its interface, so the picker need not know the concrete screen
      // class. If several behaviours implement it, the last one wins.
      if (auto* listener = dynamic_cast<PickListener*>(behaviour.get())) OptionsScreen = listener;
    }
  }
  Camera = &Engine().MainCamera();
}

void ColorTest::Start() {
  using model::ApplicationModel;
  heading_.Color(ApplicationModel::TileColor, ApplicationModel::BorderColor,
                 ApplicationModel::BorderDarkColor);
  heading_.text.SetOrders(6, 5);
  okLabel_.SetOrders(6, 5);
  // The swatch row lies outside this object, so it is searched for in the whole scene. If it is
  // missing, the swatches stay null and are not painted.
  if (platform::SceneObject* row = Engine().Find("Palette")) {
    for (std::size_t i = 0; i < kSwatchNames.size(); ++i) {
      Colors[i] = SpriteOf(row->FindChild(kSwatchNames[i]));
    }
    Palette = row->GetSprite();
  }
  // Previews the current theme without writing the picked colour fields; UpdateColor fills those.
  ColorSwatches(ApplicationModel::TextColor, ApplicationModel::BorderDarkColor,
                ApplicationModel::TileColor, ApplicationModel::BorderColor,
                ApplicationModel::BackgroundColor, ApplicationModel::HighlightColor);
  // Without a sprite, heightmap stays null and UpdateColor leaves out the sampling step.
  if (const platform::SpriteRenderer* own = Object().GetSprite(); own && own->GetSprite()) {
    heightmap = own->GetSprite()->picture;
  }
  Tint(Border, ApplicationModel::BorderColor);
}

void ColorTest::ColorSwatches(const platform::Color& text, const platform::Color& dark,
                              const platform::Color& main, const platform::Color& light,
                              const platform::Color& background, const platform::Color& highlight) {
  // Follows the order of kSwatchNames: text goes to Color1, dark to Color2, and so on up to
  // highlight on Color6.
  const std::array<const platform::Color*, 6> colors = {&text,  &dark,       &main,
                                                        &light, &background, &highlight};
  for (std::size_t i = 0; i < Colors.size(); ++i) Tint(Colors[i], *colors[i]);
  Tint(Palette, light);
}

// Falls back to a default colour when the scene has no SelectedColor sprite.
platform::Color ColorTest::Selected() const {
  return SelectedColor != nullptr ? SelectedColor->Color() : platform::Color{};
}

// The sampled pixel goes into the SelectedColor sprite first and is read back through Selected, so
// preview and stored choice cannot differ. With no picture to sample, the family is derived again
// from the colour already there.
void ColorTest::UpdateColor(platform::Vec2 position) {
  if (heightmap != nullptr && SelectedColor != nullptr) {
    const PixelIndex pixel = PalettePixelAt(position, heightmap->Width(), heightmap->Height());
    SelectedColor->SetColor(platform::ToColor(heightmap->GetPixel(pixel.x, pixel.y)));
  }
  const PickedColors picked = PickedColors::From(Selected());
  // Copies the family into the public fields, where other code can read it after the pick; the
  // highlight colour is only passed on to the swatches.
  TextColor = picked.TextColor;
  BorderDarkColor = picked.BorderDarkColor;
  MainColor = picked.MainColor;
  BorderLightColor = picked.BorderLightColor;
  BackgroundColor = picked.BackgroundColor;
  Hue = picked.Hue;
  Saturation = picked.Saturation;
  Luminosity = picked.Luminosity;
  ColorSwatches(TextColor, BorderDarkColor, MainColor, BorderLightColor, BackgroundColor,
                picked.HighlightColor);
  if (Camera != nullptr) Camera->SetClearColor(BackgroundColor);
  Tint(Border, BorderLightColor);
  heading_.Color(MainColor, BorderLightColor, BorderDarkColor);
  heading_.text.SetOutlineColor(BorderDarkColor);
  if (okButton_ != nullptr) {
    // While a colour is being chosen the confirm button lightens when pressed.
    okButton_->PressedColor = BorderLightColor;
    okButton_->Color = MainColor;
    // Setting the button's colour fields does not touch its sprites here, so they are tinted
    // directly to show the pick at once.
    Tint(okButton_->Background, MainColor);
    Tint(okButton_->Border, BorderLightColor);
  }
  okLabel_.SetOutlineColor(BorderDarkColor);
  Tint(frame_, platform::Color::White());
  // Comes last, when the preview is complete, and tells the options screen that its buttons should
  // be visible.
  if (OptionsScreen != nullptr) OptionsScreen->SetButtonVisibility(true);
}

}  // namespace shell
