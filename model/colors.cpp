/*
 * Blends colours and converts them between RGB and hue, saturation and brightness.
 * WithBrightnessStep makes the round trip through FromColor and ToColor, changing only the
 * brightness in between.
 */
#include "model/colors.h"

#include <algorithm>

namespace model {

platform::Color Lerp(const platform::Color& a, const platform::Color& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

HSBColor HSBColor::FromColor(const platform::Color& color) {
  const float r = color.r;
  const float g = color.g;
  const float b = color.b;
  const float max = std::max({r, g, b});
  const float min = std::min({r, g, b});
  // Black has no hue or saturation, and returning here keeps the division by max below away from
  // zero.
  if (max <= 0.0f) return {0.0f, 0.0f, 0.0f, color.a};

  float hue = 0.0f;
  if (max > min) {
    const float range = max - min;
    // On a tie for the maximum green wins over blue, blue over red.
    if (g == max) {
      hue = (b - r) / range * 60.0f + 120.0f;
    } else if (b == max) {
      // For (0.2, 0.4, 0.6) blue is the maximum: (0.2 - 0.4) / 0.4 * 60 + 240 gives 210 degrees.
      hue = (r - g) / range * 60.0f + 240.0f;
    } else {
      hue = (g - b) / range * 60.0f;
      if (b > g) hue += 360.0f;
    }
    if (hue < 0.0f) hue += 360.0f;
  }
  return {hue / 360.0f, (max - min) / max, max, color.a};
}

platform::Color HSBColor::ToColor(const HSBColor& hsbColor) {
  float r = hsbColor.b;
  float g = hsbColor.b;
  float b = hsbColor.b;
  if (hsbColor.s != 0.0f) {
    const float hue = hsbColor.h * 360.0f;
    const float top = hsbColor.b;
    const float range = hsbColor.b * hsbColor.s;
    const float bottom = top - range;
    // Each 60-degree sector holds one channel at top, one at bottom and one between: hue 210 with
    // top 0.6 and bottom 0.2 gives green 0.2 + 0.4 * 30 / 60 = 0.4.
    const auto rise = [&](float x) { return bottom + range * x / 60.0f; };
    if (hue < 60.0f) {
      r = top, g = rise(hue), b = bottom;
    } else if (hue < 120.0f) {
      r = rise(120.0f - hue), g = top, b = bottom;
    } else if (hue < 180.0f) {
      r = bottom, g = top, b = rise(hue - 120.0f);
    } else if (hue < 240.0f) {
      r = bottom, g = rise(240.0f - hue), b = top;
    } else if (hue < 300.0f) {
      r = rise(hue - 240.0f), g = bottom, b = top;
    } else if (hue <= 360.0f) {
      r = top, g = bottom, b = rise(360.0f - hue);
    } else {
      r = g = b = 0.0f;
    }
  }
  return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f),
          hsbColor.a};
}

platform::Color WithBrightnessStep(const platform::Color& color, float delta) {
  HSBColor hsb(color);
  // The sum may leave [0, 1]; ToColor clamps the resulting channels instead.
  hsb.b += delta;
  return hsb.ToColor();
}

}  // namespace model
