#include "platform/text/run_sizing.h"

#include <algorithm>
#include <cmath>

namespace platform::text {

namespace {
// The size a font's line height is measured at to turn line heights into em sizes.
constexpr int kMeasuringPixelSize = 64;
}  // namespace

bool SizeRun(FontLibrary& fonts, std::string_view font, float lineHeight, Vec2 scale,
             float pixelsPerUnit, RunSizing& out) {
  // Unknown fonts fall back to the default one rather than vanishing.
  const std::string_view used = fonts.HasFont(font) ? font : std::string_view{};
  FontLibrary::SizedFont* measuring = fonts.Find(used, kMeasuringPixelSize);
  if (measuring == nullptr) return false;
  const float linePerEm =
      FontLibrary::LineHeight(*measuring) / static_cast<float>(kMeasuringPixelSize);
  if (!(linePerEm > 0.0f)) return false;

  const float em = std::fabs(lineHeight * scale.y) * pixelsPerUnit / linePerEm;
  if (!std::isfinite(em) || em < 0.5f) return false;
  const float squeeze = scale.x / scale.y;
  if (!std::isfinite(squeeze)) return false;

  // Glyphs are rasterised at the size they are drawn; beyond the largest rasterised size they
  // are stretched instead.
  const float largest = static_cast<float>(kMaxPixelSize);
  const float stretch = em > largest ? em / largest : 1.0f;
  out.font = used;
  out.pixelSize = std::clamp(static_cast<int>(std::lround(em)), 1, kMaxPixelSize);
  out.stretchX = stretch * std::fabs(squeeze);
  out.stretchY = stretch;
  return true;
}

}  // namespace platform::text
