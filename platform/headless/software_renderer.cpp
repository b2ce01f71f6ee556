#include "platform/headless/software_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/headless/raster.h"
#include "platform/screen_quad.h"
#include "platform/text/font_library.h"
#include "platform/text/run_sizing.h"
#include "platform/text/text_layout.h"

namespace platform::headless {

namespace {

text::Align ToAlign(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return text::Align::Left;
    case TextAlignment::Right:
      return text::Align::Right;
    case TextAlignment::Center:
      break;
  }
  return text::Align::Center;
}

Vec2 ToScreen(const Camera& camera, Vec2 world) {
  const Vec3 s = camera.WorldToScreen({world.x, world.y, 0.0f});
  return {s.x, s.y};
}

// Pixels per world unit vertically: the screen height over the visible world height.
float PixelsPerUnit(const Camera& camera) {
  return static_cast<float>(camera.PixelHeight()) / (2.0f * camera.OrthographicSize());
}

}  // namespace

void SoftwareRenderer::Render(const RenderList& list, Picture& target) {
  const Camera& camera = list.camera;
  if (target.Width() != camera.PixelWidth() || target.Height() != camera.PixelHeight()) {
    target = Picture(camera.PixelWidth(), camera.PixelHeight());
  }
  draws_.clear();
  shrunk_.BeginFrame();
  // Between frames nothing holds a glyph: the one safe moment to bound the glyph cache.
  if (fonts_ != nullptr) fonts_->TrimCache();
  for (const RenderCommand& command : list.commands) {
    if (command.kind == RenderCommand::Kind::Quad) {
      if (command.index < list.quads.size()) AddQuad(camera, list.quads[command.index]);
    } else if (command.index < list.texts.size()) {
      AddText(camera, list.texts[command.index]);
    }
  }

  Color32 clear = ToColor32(list.clearColor);
  clear.a = 255;  // the screen is opaque whatever the camera asks
  const int height = target.Height();
  const std::size_t bandCount = static_cast<std::size_t>((height + kBandRows - 1) / kBandRows);
  // Each band lists the draws that reach it, in drawing order. The lists keep their capacity.
  if (bands_.size() < bandCount) bands_.resize(bandCount);
  for (std::size_t b = 0; b < bandCount; ++b) {
    bands_[b].clear();
    // Room for every draw, so draws moving between bands never make a list grow mid-run.
    if (bands_[b].capacity() < draws_.size()) bands_[b].reserve(draws_.size());
  }
  for (std::size_t i = 0; i < draws_.size(); ++i) {
    const int first = std::max(draws_[i].firstRow, 0) / kBandRows;
    const int last = std::min(draws_[i].endRow, height - 1) / kBandRows;
    for (int b = first; b <= last; ++b)
      bands_[static_cast<std::size_t>(b)].push_back(static_cast<std::uint32_t>(i));
  }

  const std::size_t width = static_cast<std::size_t>(target.Width());
  Color32* pixels = target.MutablePixels().data();
  for (std::size_t b = 0; b < bandCount; ++b) {
    const int band = static_cast<int>(b) * kBandRows;
    const RowRange rows{band, std::min(band + kBandRows, height)};
    std::fill(pixels + static_cast<std::size_t>(rows.first) * width,
              pixels + static_cast<std::size_t>(rows.end) * width, clear);
    for (std::uint32_t index : bands_[b]) {
      const Draw& d = draws_[index];
      if (d.quad.texture == nullptr) {
        FillRect(target, d.quad.destination, d.quad.tint, rows);
      } else {
        DrawTexturedQuad(target, d.quad, rows);
      }
    }
  }
}

void SoftwareRenderer::Add(const TexturedQuad& quad) {
  if (quad.tint.a == 0) return;
  const float lo = std::min(quad.destination.y0, quad.destination.y1);
  const float hi = std::max(quad.destination.y0, quad.destination.y1);
  // Generous by a row on each side; the rasteriser decides exactly which rows are covered.
  // Non-finite or far-off quads fall outside every band.
  constexpr float kFar = 1e8f;
  if (!(hi >= -kFar && lo <= kFar)) return;
  draws_.push_back({quad, static_cast<int>(std::floor(std::max(lo, -kFar))) - 1,
                    static_cast<int>(std::ceil(std::min(hi, kFar))) + 1});
}

void SoftwareRenderer::AddQuad(const Camera& camera, const RenderQuad& quad) {
  // The engine has no rotation: bottom-left and top-right corners describe the whole quad.
  Vec2 a = ToScreen(camera, quad.corners[0]);
  Vec2 b = ToScreen(camera, quad.corners[2]);
  WidenToOnePixel(a, b);
  const PixelRect destination{a.x, a.y, b.x, b.y};
  const Color32 tint = ToColor32(quad.tint);
  if (quad.picture == nullptr) {
    Add({nullptr, {}, destination, tint, FilterMode::Nearest});
    return;
  }
  const Picture* picture = quad.picture;
  if (quad.filter == FilterMode::Bilinear) {
    picture =
        &shrunk_.For(*quad.picture, ShrunkPictures::TexelsPerPixel(*quad.picture, quad.uv, a, b));
  }
  const float w = static_cast<float>(picture->Width());
  const float h = static_cast<float>(picture->Height());
  const PixelRect source{quad.uv.x * w, quad.uv.y * h, quad.uv.XMax() * w, quad.uv.YMax() * h};
  Add({picture, source, destination, tint, quad.filter});
}

void SoftwareRenderer::AddText(const Camera& camera, const RenderText& run) {
  if (fonts_ == nullptr || run.text.empty() || run.color.a <= 0.0f) return;
  text::RunSizing sizing;
  if (!text::SizeRun(*fonts_, run.font, run.size, run.scale, PixelsPerUnit(camera), sizing)) {
    return;
  }
  const float kx = sizing.stretchX;
  const float ky = sizing.stretchY;

  const text::TextStyle style{sizing.font, sizing.pixelSize, ToAlign(run.alignment),
                              text::VerticalAnchor::Middle};
  if (!text::LayoutText(*fonts_, style, run.text, glyphs_)) return;

  Vec2 anchor = ToScreen(camera, run.anchor);
  // Whole-pixel anchors keep unscaled glyphs texel-exact, so they stay crisp.
  if (kx == 1.0f && ky == 1.0f) anchor = {std::round(anchor.x), std::round(anchor.y)};
  const Color32 tint = ToColor32(run.color);
  for (const text::GlyphQuad& g : glyphs_) {
    if (g.atlas == nullptr) continue;
    const PixelRect source{static_cast<float>(g.source.x), static_cast<float>(g.source.y),
                           static_cast<float>(g.source.x + g.source.width),
                           static_cast<float>(g.source.y + g.source.height)};
    const PixelRect destination{anchor.x + g.x0 * kx, anchor.y + g.y0 * ky, anchor.x + g.x1 * kx,
                                anchor.y + g.y1 * ky};
    Add({g.atlas, source, destination, tint, g.atlas->Filter()});
  }
}

}  // namespace platform::headless
