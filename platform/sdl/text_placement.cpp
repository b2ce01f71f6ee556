/*
 * Each call runs a chain: the camera's scale feeds SizeRun, which yields a font, a pixel size and
 * two stretch factors; LayoutText fills glyphs_ with offsets from the anchor; the loop stretches
 * them around the projected anchor. A step that fails returns placed_, already cleared, so the
 * previous run's glyphs never leak out.
 */
#include "platform/sdl/text_placement.h"

#include <algorithm>
#include <cmath>

#include "platform/text/font_library.h"
#include "platform/text/run_sizing.h"
#include "platform/text/text_layout.h"

namespace platform::sdl {

namespace {

text::Align LayoutAlign(TextAlignment alignment) {
  if (alignment == TextAlignment::Left) return text::Align::Left;
  if (alignment == TextAlignment::Right) return text::Align::Right;
  return text::Align::Center;
}

}  // namespace

void TextPlacer::BeginFrame() {
  if (fonts_ != nullptr) fonts_->TrimCache();
}

const std::vector<PlacedGlyph>& TextPlacer::Place(const Camera& camera, const RenderText& run) {
  placed_.clear();
  // Written as a negated comparison so that a NaN alpha is turned away along with zero and
  // negative ones.
  if (fonts_ == nullptr || run.text.empty() || !(run.color.a > 0.0f)) return placed_;
  // The orthographic size is half the visible height: 1080 pixels at size 5 give 108 pixels per
  // unit.
  const float pixelsPerUnit =
      static_cast<float>(camera.PixelHeight()) / (2.0f * camera.OrthographicSize());
  text::RunSizing sizing;
  if (!text::SizeRun(*fonts_, run.font, run.size, run.scale, pixelsPerUnit, sizing)) {
    return placed_;
  }
  const float kx = sizing.stretchX;
  const float ky = sizing.stretchY;

  const text::TextStyle style{sizing.font, sizing.pixelSize, LayoutAlign(run.alignment),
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
