#pragma once

#include "platform/color.h"

namespace model {

// Component-wise a + (b - a) * t for red, green, blue and alpha, with t clamped to [0, 1].
platform::Color Lerp(const platform::Color& a, const platform::Color& b, float t);

// The colours the game paints with, all derived from one theme colour (the tile colour).
struct ThemeFamily {
  platform::Color Text;
  platform::Color BorderDark;
  platform::Color Tile;
  platform::Color Border;
  platform::Color Background;
  platform::Color Highlight;
};

// The one derivation of the theme family: the title screen applies it to the saved colour and
// the colour picker previews it, so both always agree.
ThemeFamily DeriveThemeFamily(const platform::Color& tile);

// The colour with its brightness (HSB value) moved by `delta`, hue, saturation and alpha kept:
// the background pictures draw the background colour raised by 0.1.
platform::Color WithBrightnessStep(const platform::Color& color, float delta);

// Hue (fraction of a full turn), saturation, brightness (value) and alpha; screens use it to
// make a theme colour lighter or darker.
struct HSBColor {
  float h = 0.0f;
  float s = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  HSBColor() = default;
  HSBColor(float hue, float saturation, float brightness, float alpha = 1.0f)
      : h(hue), s(saturation), b(brightness), a(alpha) {}
  explicit HSBColor(const platform::Color& color) : HSBColor(FromColor(color)) {}

  static HSBColor FromColor(const platform::Color& color);
  // Red, green and blue are clamped to [0, 1]; alpha is passed through as it is.
  static platform::Color ToColor(const HSBColor& hsbColor);
  platform::Color ToColor() const { return ToColor(*this); }

  friend bool operator==(const HSBColor&, const HSBColor&) = default;
};

}  // namespace model
