#include "platform/sdl/text_placement.h"

#include <algorithm>
#include <cmath>

#include "platform/text/font_library.h"
#include "platform/text/text_layout.h"

namespace platform::sdl {

namespace {

// The pixel size a font's line height is measured at to turn line heights into em sizes.
constexpr int kMeasuringPixelSize = 64;

text::Align LayoutAlign(TextAlignment alignment) {
  if (alignment == TextAlignment::Left) return text::Align::Left;
  if (alignment == TextAlignment::Right) return text::Align::Right;
  return text::Align::Center;
}

}  // namespace

const std::vector<PlacedGlyph>& TextPlacer::Place(const Camera& camera, const RenderText& run) {
  placed_.clear();
  if (fonts_ == nullptr || run.text.empty() || !(run.color.a > 0.0f)) return placed_;
  const std::string_view font = fonts_->HasFont(run.font) ? run.font : std::string_view{};
  text::FontLibrary::SizedFont* measuring = fonts_->Find(font, kMeasuringPixelSize);
  if (measuring == nullptr) return placed_;
  const float linePerEm =
      text::FontLibrary::LineHeight(*measuring) / static_cast<float>(kMeasuringPixelSize);
  if (!(linePerEm > 0.0f)) return placed_;

  const float pixelsPerUnit =
      static_cast<float>(camera.PixelHeight()) / (2.0f * camera.OrthographicSize());
  const float em = std::fabs(run.size) * pixelsPerUnit / linePerEm;
  if (!std::isfinite(em) || em < 0.5f) return placed_;
  const int pixelSize = std::clamp(static_cast<int>(std::lround(em)), 1, text::kMaxPixelSize);
  const float largest = static_cast<float>(text::kMaxPixelSize);
  const float stretch = em > largest ? em / largest : 1.0f;
  const float squeeze = run.scale.y != 0.0f ? run.scale.x / run.scale.y : 1.0f;
  const float kx = stretch * squeeze;
  const float ky = stretch;

  const text::TextStyle style{font, pixelSize, LayoutAlign(run.alignment),
                              text::VerticalAnchor::Middle};
  if (!text::LayoutText(*fonts_, style, run.text, glyphs_)) return placed_;

  const Vec3 at = camera.WorldToScreen({run.anchor.x, run.anchor.y, 0.0f});
  Vec2 anchor{at.x, at.y};
  if (kx == 1.0f && ky == 1.0f) anchor = {std::round(anchor.x), std::round(anchor.y)};
  for (const text::GlyphQuad& g : glyphs_) {
    if (g.atlas == nullptr) continue;
    placed_.push_back({g.atlas, g.source, anchor.x + g.x0 * kx, anchor.y + g.y0 * ky,
                       anchor.x + g.x1 * kx, anchor.y + g.y1 * ky});
  }
  return placed_;
}

}  // namespace platform::sdl
