#include "platform/sdl/gpu_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/screen_quad.h"

namespace platform::sdl {

namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// Edges of an axis-aligned rectangle: left, bottom, right, top.
struct Edges {
  float left, bottom, right, top;
};

// Writes the rectangle back as corners bottom-left, bottom-right, top-right, top-left.
void SetAligned(Vec2 (&screen)[4], Vec2 (&uv)[4], Edges at, Edges texture) {
  screen[0] = {at.left, at.bottom};
  screen[1] = {at.right, at.bottom};
  screen[2] = {at.right, at.top};
  screen[3] = {at.left, at.top};
  uv[0] = {texture.left, texture.bottom};
  uv[1] = {texture.right, texture.bottom};
  uv[2] = {texture.right, texture.top};
  uv[3] = {texture.left, texture.top};
}

// Fits an axis-aligned quad (corners bottom-left, bottom-right, top-right, top-left) to the
// pixels the software renderer covers, those whose centres lie inside it, cut down to the
// screen. Its texture coordinates follow the same linear mapping as before, so every covered
// pixel centre samples the texture where the software renderer samples it, whatever rounding
// the renderer applies to edges. False when no pixel is covered. Quads that are not
// axis-aligned pass unchanged.
bool FitToPixels(Vec2 (&screen)[4], Vec2 (&uv)[4], float width, float height) {
  if (!IsAxisAligned(screen)) return true;
  const float x0 = screen[0].x;
  const float x1 = screen[1].x;
  const float y0 = screen[0].y;
  const float y1 = screen[3].y;
  if (x0 == x1 || y0 == y1) return false;
  // The first covered pixel and one past the last, along each axis.
  const auto covered = [](float a, float b, float limit, float& from, float& to) {
    from = std::clamp(std::ceil(std::min(a, b) - 0.5f), 0.0f, limit);
    to = std::clamp(std::ceil(std::max(a, b) - 0.5f), 0.0f, limit);
    return from < to;
  };
  float left = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;
  if (!covered(x0, x1, width, left, right) || !covered(y0, y1, height, bottom, top)) return false;
  const float du = (uv[1].x - uv[0].x) / (x1 - x0);
  const float dv = (uv[3].y - uv[0].y) / (y1 - y0);
  // A pixel covered at an edge reaches up to half a pixel past the quad; its texture
  // coordinate stays on the picture part the quad shows (renderers refuse or wrap others).
  const auto within = [](float t, float a, float b) {
    return std::clamp(t, std::min(a, b), std::max(a, b));
  };
  const float uLeft = within(uv[0].x + (left - x0) * du, uv[0].x, uv[1].x);
  const float uRight = within(uv[0].x + (right - x0) * du, uv[0].x, uv[1].x);
  const float vBottom = within(uv[0].y + (bottom - y0) * dv, uv[0].y, uv[3].y);
  const float vTop = within(uv[0].y + (top - y0) * dv, uv[0].y, uv[3].y);
  SetAligned(screen, uv, {left, bottom, right, top}, {uLeft, vBottom, uRight, vTop});
  return true;
}

// Widens a fitted quad (see FitToPixels) outwards to whole texels along each axis where the
// picture is magnified, keeping its texture mapping. SDL's software renderer copies whole texels
// only; given a part of a texel it rounds the source and the picture slides or stretches. The
// caller clips the widened quad back to `covered`. False when the quad cannot be widened (no texels
// along an axis).
bool WidenToWholeTexels(Vec2 (&screen)[4], Vec2 (&uv)[4], int textureWidth, int textureHeight) {
  const auto widen = [](float& lowEdge, float& highEdge, float& lowT, float& highT, int size) {
    const float perPixel = (highT - lowT) / (highEdge - lowEdge);
    if (!(perPixel != 0.0f) || !std::isfinite(perPixel)) return false;
    const float n = static_cast<float>(size);
    // Shrunk pictures lose less to the rounded source than to a widened quad's rounded edges.
    if (std::fabs(perPixel * n) >= 1.0f) return true;
    const float a = lowT * n;
    const float b = highT * n;
    const float wholeA = a <= b ? std::floor(a) : std::ceil(a);
    const float wholeB = a <= b ? std::ceil(b) : std::floor(b);
    lowEdge += (wholeA / n - lowT) / perPixel;
    highEdge += (wholeB / n - highT) / perPixel;
    lowT = wholeA / n;
    highT = wholeB / n;
    return std::isfinite(lowEdge) && std::isfinite(highEdge);
  };
  float left = screen[0].x;
  float right = screen[1].x;
  float bottom = screen[0].y;
  float top = screen[3].y;
  float uLeft = uv[0].x;
  float uRight = uv[1].x;
  float vBottom = uv[0].y;
  float vTop = uv[3].y;
  if (!widen(left, right, uLeft, uRight, textureWidth) ||
      !widen(bottom, top, vBottom, vTop, textureHeight)) {
    return false;
  }
  SetAligned(screen, uv, {left, bottom, right, top}, {uLeft, vBottom, uRight, vTop});
  return true;
}

}  // namespace

GpuRenderer::GpuRenderer(SDL_Renderer* renderer, text::FontLibrary* fonts)
    : renderer_(renderer), textures_(renderer), texts_(fonts) {
  SDL_RendererInfo info{};
  wholeTexels_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void GpuRenderer::Draw(const RenderList& list, std::uint64_t sceneKey) {
  textures_.BeginFrame(sceneKey);
  shrunk_.BeginFrame();
  // Between frames nothing holds a glyph: the one safe moment to bound the glyph cache.
  texts_.BeginFrame();
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  outputWidth_ = static_cast<float>(w);
  outputHeight_ = static_cast<float>(h);

  const Color32 clear = ToColor32(list.clearColor);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  const Camera& camera = list.camera;
  for (const RenderCommand& command : list.commands) {
    if (command.kind == RenderCommand::Kind::Quad) {
      if (command.index < list.quads.size()) DrawQuad(camera, list.quads[command.index]);
    } else if (command.index < list.texts.size()) {
      DrawText(camera, list.texts[command.index]);
    }
  }
}

void GpuRenderer::Submit(SDL_Texture* texture, Vec2 (&screen)[4], Vec2 (&uv)[4], Color32 tint) {
  for (int i = 0; i < 4; ++i) {
    if (!Finite(screen[i]) || !Finite(uv[i])) return;
  }
  if (!FitToPixels(screen, uv, outputWidth_, outputHeight_)) return;

  // The pixels the quad covers, in SDL's coordinates (y down), for the software renderer's
  // widened quads.
  const SDL_Rect covered{
      static_cast<int>(screen[0].x), static_cast<int>(outputHeight_ - screen[3].y),
      static_cast<int>(screen[1].x - screen[0].x), static_cast<int>(screen[3].y - screen[0].y)};
  bool clipped = false;
  int tw = 0;
  int th = 0;
  if (wholeTexels_ && texture != nullptr && IsAxisAligned(screen) &&
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0) {
    Vec2 wideScreen[4] = {screen[0], screen[1], screen[2], screen[3]};
    Vec2 wideUv[4] = {uv[0], uv[1], uv[2], uv[3]};
    const bool widened = WidenToWholeTexels(wideScreen, wideUv, tw, th) &&
                         (wideScreen[0] != screen[0] || wideScreen[2] != screen[2]);
    if (widened) {
      for (int i = 0; i < 4; ++i) {
        screen[i] = wideScreen[i];
        uv[i] = wideUv[i];
      }
      SDL_RenderSetClipRect(renderer_, &covered);
      clipped = true;
    }
  }

  // In SDL's own order, top-left first and clockwise on the screen: the software renderer
  // recognises such a pair of triangles as a rectangle and copies it texel for pixel.
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const int corner = 3 - i;
    vertices[i].position = {screen[corner].x, outputHeight_ - screen[corner].y};
    vertices[i].color = {tint.r, tint.g, tint.b, tint.a};
    vertices[i].tex_coord = {uv[corner].x, 1.0f - uv[corner].y};
  }
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kQuadIndices, 6);
  if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

void GpuRenderer::DrawQuad(const Camera& camera, const RenderQuad& quad) {
  const Color32 tint = ToColor32(quad.tint);
  if (tint.a == 0) return;
  Vec2 screen[4];
  ProjectQuad(camera, quad, screen);
  const Rect& r = quad.uv;
  Vec2 uv[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
  if (quad.picture == nullptr) {
    Submit(nullptr, screen, uv, tint);
    return;
  }
  const Picture* picture = quad.picture;
  if (quad.filter == FilterMode::Bilinear) {
    picture = &shrunk_.For(*quad.picture,
                           ShrunkPictures::TexelsPerPixel(*quad.picture, r, screen[0], screen[2]));
  }
  SDL_Texture* texture = textures_.Get(*picture);
  if (texture != nullptr) Submit(texture, screen, uv, tint);
}

void GpuRenderer::DrawText(const Camera& camera, const RenderText& run) {
  const Color32 tint = ToColor32(run.color);
  for (const PlacedGlyph& g : texts_.Place(camera, run)) {
    SDL_Texture* texture = textures_.Get(*g.atlas);
    if (texture == nullptr) continue;
    const float pw = static_cast<float>(g.atlas->Width());
    const float ph = static_cast<float>(g.atlas->Height());
    const float u0 = static_cast<float>(g.source.x) / pw;
    const float v0 = static_cast<float>(g.source.y) / ph;
    const float u1 = static_cast<float>(g.source.x + g.source.width) / pw;
    const float v1 = static_cast<float>(g.source.y + g.source.height) / ph;
    Vec2 screen[4] = {{g.x0, g.y0}, {g.x1, g.y0}, {g.x1, g.y1}, {g.x0, g.y1}};
    Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Submit(texture, screen, uv, tint);
  }
}

bool GpuRenderer::ReadBack(Picture& out, std::string* error) {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    if (error) *error = std::string("no output to read: ") + SDL_GetError();
    return false;
  }
  std::vector<Color32> topDown(static_cast<std::size_t>(w) * h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, topDown.data(), w * 4) !=
      0) {
    if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
    return false;
  }
  if (out.Width() != w || out.Height() != h) out = Picture(w, h);
  std::vector<Color32>& pixels = out.MutablePixels();
  for (int y = 0; y < h; ++y) {
    const Color32* row = topDown.data() + static_cast<std::size_t>(h - 1 - y) * w;
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * w, row,
                static_cast<std::size_t>(w) * sizeof(Color32));
  }
  for (Color32& p : pixels) p.a = 255;  // the screen is opaque, whatever its alpha channel says
  out.Apply();
  return true;
}

}  // namespace platform::sdl
