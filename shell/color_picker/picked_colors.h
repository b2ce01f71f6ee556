#pragma once

#include "platform/color.h"
#include "platform/geometry.h"

namespace shell {

// Everything one pick on the palette derives from the colour under the finger: the same family
// the game later derives from the saved theme colour, under the picker's own names.
struct PickedColors {
  platform::Color MainColor;
  platform::Color TextColor;
  platform::Color BorderDarkColor;
  platform::Color BorderLightColor;
  platform::Color BackgroundColor;
  platform::Color HighlightColor;
  float Hue = 0.0f;
  float Saturation = 0.0f;
  float Luminosity = 0.0f;

  static PickedColors From(const platform::Color& picked);
};

struct PixelIndex {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelIndex&, const PixelIndex&) = default;
};

// The palette picture is drawn at 100 pixels per world unit with its lower-left corner at the
// world origin, so world point (x, y) lies over pixel (trunc(100 x), trunc(100 y)). Points off
// the picture (or not numbers at all) take the nearest edge pixel, so a finger sliding past the
// edge keeps the edge colour. An empty picture gives (0, 0).
PixelIndex PalettePixelAt(platform::Vec2 world, int width, int height);

}  // namespace shell
