#include "shell/color_picker/picked_colors.h"

#include <cmath>

#include "model/application_model.h"
#include "model/colors.h"

namespace shell {

PickedColors PickedColors::From(const platform::Color& picked) {
  const model::ThemeFamily family = model::DeriveThemeFamily(picked);
  PickedColors colors;
  colors.MainColor = family.Tile;
  colors.TextColor = family.Text;
  colors.BorderDarkColor = family.BorderDark;
  colors.BorderLightColor = family.Border;
  colors.BackgroundColor = family.Background;
  colors.HighlightColor = family.Highlight;
  model::ApplicationModel::RGB2HSL(picked, colors.Hue, colors.Saturation, colors.Luminosity);
  return colors;
}

namespace {

// Truncates toward zero in float first and clamps there, so no out-of-range value ever reaches
// the conversion to int.
int ClampedPixel(float world, int size) {
  if (size <= 0) return 0;
  const float scaled = std::trunc(world * 100.0f);
  if (!(scaled >= 0.0f)) return 0;  // also NaN
  const float last = static_cast<float>(size - 1);
  return scaled >= last ? size - 1 : static_cast<int>(scaled);
}

}  // namespace

PixelIndex PalettePixelAt(platform::Vec2 world, int width, int height) {
  return {ClampedPixel(world.x, width), ClampedPixel(world.y, height)};
}

}  // namespace shell
