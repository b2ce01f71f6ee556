#include "platform/headless/software_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/headless/raster.h"
#include "platform/text/font_library.h"
#include "platform/text/text_layout.h"

namespace platform::headless {

namespace {

// The size the line height of a font is measured at to turn a line height into an em size.
constexpr int kReferencePixelSize = 64;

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
  Color32 clear = ToColor32(list.clearColor);
  clear.a = 255;  // the screen is opaque whatever the camera asks
  target.Fill(clear);

  for (const RenderCommand& command : list.commands) {
    if (command.kind == RenderCommand::Kind::Quad) {
      if (command.index < list.quads.size()) DrawQuad(camera, list.quads[command.index], target);
    } else if (command.index < list.texts.size()) {
      DrawText(camera, list.texts[command.index], target);
    }
  }
}

void SoftwareRenderer::DrawQuad(const Camera& camera, const RenderQuad& quad, Picture& target) {
  // The engine has no rotation: bottom-left and top-right corners describe the whole quad.
  const Vec2 a = ToScreen(camera, quad.corners[0]);
  const Vec2 b = ToScreen(camera, quad.corners[2]);
  const PixelRect destination{a.x, a.y, b.x, b.y};
  const Color32 tint = ToColor32(quad.tint);
  if (quad.picture == nullptr) {
    FillRect(target, destination, tint);
    return;
  }
  const float w = static_cast<float>(quad.picture->Width());
  const float h = static_cast<float>(quad.picture->Height());
  const PixelRect source{quad.uv.x * w, quad.uv.y * h, quad.uv.XMax() * w, quad.uv.YMax() * h};
  DrawTexturedQuad(target, {quad.picture, source, destination, tint, quad.filter});
}

void SoftwareRenderer::DrawText(const Camera& camera, const RenderText& run, Picture& target) {
  if (fonts_ == nullptr || run.text.empty() || run.color.a <= 0.0f) return;
  // Unknown fonts fall back to the default one rather than vanishing.
  std::string_view font = fonts_->HasFont(run.font) ? run.font : std::string_view{};
  text::FontLibrary::SizedFont* reference = fonts_->Find(font, kReferencePixelSize);
  if (reference == nullptr) return;
  const float lineHeightPerEm =
      text::FontLibrary::LineHeight(*reference) / static_cast<float>(kReferencePixelSize);
  if (!(lineHeightPerEm > 0.0f)) return;

  const float linePixels = std::fabs(run.size) * PixelsPerUnit(camera);
  const float em = linePixels / lineHeightPerEm;
  if (!std::isfinite(em) || em < 0.5f) return;
  const int pixelSize = std::clamp(static_cast<int>(std::lround(em)), 1, text::kMaxPixelSize);
  // Beyond the largest rasterised size the glyphs are stretched; below it they are drawn 1:1.
  const float grow = em > static_cast<float>(text::kMaxPixelSize)
                         ? em / static_cast<float>(text::kMaxPixelSize)
                         : 1.0f;
  const float squeeze = run.scale.y != 0.0f ? run.scale.x / run.scale.y : 1.0f;
  const float kx = grow * squeeze;
  const float ky = grow;

  const text::TextStyle style{font, pixelSize, ToAlign(run.alignment),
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
    DrawTexturedQuad(target, {g.atlas, source, destination, tint, g.atlas->Filter()});
  }
}

}  // namespace platform::headless
