#include "platform/headless/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace platform::headless {

namespace {

// Texture coordinates step in 16.16 fixed point across a span.
constexpr int kFracBits = 16;
constexpr std::int64_t kOne = std::int64_t{1} << kFracBits;

// round(x / 255) for 0 <= x <= 255 * 255 without a division.
inline std::uint32_t Div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// A pixel is covered when its centre lies in [from, to): the first covered index and one past
// the last, clipped to [0, limit).
struct Span {
  int first = 0;
  int end = 0;
};

Span CoveredSpan(float from, float to, int limit) {
  // Large or non-finite coordinates fall outside the target instead of overflowing ints.
  double lo = std::ceil(static_cast<double>(from) - 0.5);
  double hi = std::ceil(static_cast<double>(to) - 0.5);
  if (!(lo < hi)) return {};
  lo = std::clamp(lo, 0.0, static_cast<double>(limit));
  hi = std::clamp(hi, 0.0, static_cast<double>(limit));
  return {static_cast<int>(lo), static_cast<int>(hi)};
}

// Premultiplied source pixel with its coverage; what the blend needs.
struct Premultiplied {
  std::uint32_t r, g, b, a;
};

inline void BlendPremultiplied(Color32& d, const Premultiplied& s) {
  if (s.a == 255) {
    d = {static_cast<std::uint8_t>(s.r), static_cast<std::uint8_t>(s.g),
         static_cast<std::uint8_t>(s.b), 255};
    return;
  }
  const std::uint32_t keep = 255 - s.a;
  d.r = static_cast<std::uint8_t>(s.r + Div255(d.r * keep));
  d.g = static_cast<std::uint8_t>(s.g + Div255(d.g * keep));
  d.b = static_cast<std::uint8_t>(s.b + Div255(d.b * keep));
  d.a = static_cast<std::uint8_t>(s.a + Div255(d.a * keep));
}

// Tints a straight-alpha texel and premultiplies it.
inline Premultiplied TintTexel(Color32 t, Color32 tint) {
  const std::uint32_t a = Div255(std::uint32_t{t.a} * tint.a);
  return {Div255(Div255(std::uint32_t{t.r} * tint.r) * a),
          Div255(Div255(std::uint32_t{t.g} * tint.g) * a),
          Div255(Div255(std::uint32_t{t.b} * tint.b) * a), a};
}

// Maps destination pixel centres to source coordinates along one axis.
struct AxisMap {
  std::int64_t start = 0;  // source coordinate (fixed point) at the first covered pixel centre
  std::int64_t step = 0;   // per destination pixel
};

AxisMap MapAxis(float d0, float d1, float s0, float s1, int firstPixel) {
  const double scale = (static_cast<double>(s1) - s0) / (static_cast<double>(d1) - d0);
  // Clamped so degenerate quads (a huge source squeezed into a pixel) stay in range.
  constexpr double kLimit = 1e12;
  const double at = std::clamp(s0 + (firstPixel + 0.5 - d0) * scale, -kLimit, kLimit);
  return {static_cast<std::int64_t>(std::llround(at * kOne)),
          static_cast<std::int64_t>(std::llround(std::clamp(scale, -kLimit, kLimit) * kOne))};
}

inline int ClampIndex(std::int64_t i, int size) {
  if (i < 0) return 0;
  if (i >= size) return size - 1;
  return static_cast<int>(i);
}

void DrawNearest(Picture& target, const Picture& tex, Span xs, Span ys, AxisMap mx, AxisMap my,
                 Color32 tint) {
  const int tw = tex.Width();
  const int th = tex.Height();
  const int width = target.Width();
  const Color32* texels = tex.Pixels().data();
  Color32* pixels = target.MutablePixels().data();
  const bool plain = tint == Color32{255, 255, 255, 255};

  std::int64_t v = my.start;
  for (int y = ys.first; y < ys.end; ++y, v += my.step) {
    const Color32* row = texels + static_cast<std::size_t>(ClampIndex(v >> kFracBits, th)) * tw;
    Color32* out = pixels + static_cast<std::size_t>(y) * width;
    std::int64_t u = mx.start;
    for (int x = xs.first; x < xs.end; ++x, u += mx.step) {
      const Color32 t = row[ClampIndex(u >> kFracBits, tw)];
      if (t.a == 0) continue;
      if (plain && t.a == 255) {
        out[x] = t;
        continue;
      }
      const Premultiplied s = TintTexel(t, tint);
      if (s.a == 0) continue;
      BlendPremultiplied(out[x], s);
    }
  }
}

// Bilinear filtering of premultiplied texels, so transparent texels do not bleed their colour
// into the edge of a sprite.
inline Premultiplied Premultiply(Color32 t) {
  return {Div255(std::uint32_t{t.r} * t.a), Div255(std::uint32_t{t.g} * t.a),
          Div255(std::uint32_t{t.b} * t.a), t.a};
}

void DrawBilinear(Picture& target, const Picture& tex, Span xs, Span ys, AxisMap mx, AxisMap my,
                  Color32 tint) {
  const int tw = tex.Width();
  const int th = tex.Height();
  const int width = target.Width();
  const Color32* texels = tex.Pixels().data();
  Color32* pixels = target.MutablePixels().data();
  constexpr std::int64_t kHalf = kOne / 2;

  std::int64_t v = my.start - kHalf;
  for (int y = ys.first; y < ys.end; ++y, v += my.step) {
    const std::int64_t vi = v >> kFracBits;
    const std::uint32_t wy = static_cast<std::uint32_t>((v >> (kFracBits - 8)) & 0xff);
    const Color32* row0 = texels + static_cast<std::size_t>(ClampIndex(vi, th)) * tw;
    const Color32* row1 = texels + static_cast<std::size_t>(ClampIndex(vi + 1, th)) * tw;
    Color32* out = pixels + static_cast<std::size_t>(y) * width;
    std::int64_t u = mx.start - kHalf;
    for (int x = xs.first; x < xs.end; ++x, u += mx.step) {
      const std::int64_t ui = u >> kFracBits;
      const std::uint32_t wx = static_cast<std::uint32_t>((u >> (kFracBits - 8)) & 0xff);
      const int c0 = ClampIndex(ui, tw);
      const int c1 = ClampIndex(ui + 1, tw);
      const Color32 t00 = row0[c0], t10 = row0[c1], t01 = row1[c0], t11 = row1[c1];
      if ((t00.a | t10.a | t01.a | t11.a) == 0) continue;
      const Premultiplied p00 = Premultiply(t00), p10 = Premultiply(t10);
      const Premultiplied p01 = Premultiply(t01), p11 = Premultiply(t11);
      auto mix = [wx, wy](std::uint32_t a00, std::uint32_t a10, std::uint32_t a01,
                          std::uint32_t a11) {
        const std::uint32_t bottom = a00 * (256 - wx) + a10 * wx;
        const std::uint32_t top = a01 * (256 - wx) + a11 * wx;
        return (bottom * (256 - wy) + top * wy + (1u << 15)) >> 16;
      };
      Premultiplied s{mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
                      mix(p00.b, p10.b, p01.b, p11.b), mix(p00.a, p10.a, p01.a, p11.a)};
      // Tinting a premultiplied colour: every channel scales by its tint and by the tint's alpha.
      const std::uint32_t ta = tint.a;
      s.r = Div255(Div255(s.r * tint.r) * ta);
      s.g = Div255(Div255(s.g * tint.g) * ta);
      s.b = Div255(Div255(s.b * tint.b) * ta);
      s.a = Div255(s.a * ta);
      if (s.a == 0) continue;
      BlendPremultiplied(out[x], s);
    }
  }
}

}  // namespace

Color32 BlendOver(Color32 destination, Color32 source) {
  if (source.a == 0) return destination;
  BlendPremultiplied(destination, Premultiply(source));
  return destination;
}

void DrawTexturedQuad(Picture& target, const TexturedQuad& quad) {
  if (quad.texture == nullptr || quad.tint.a == 0) return;
  const Picture& tex = *quad.texture;
  if (tex.Width() <= 0 || tex.Height() <= 0) return;
  if (tex.Pixels().size() != static_cast<std::size_t>(tex.Width()) * tex.Height()) return;

  PixelRect d = quad.destination;
  PixelRect s = quad.source;
  for (float f : {d.x0, d.y0, d.x1, d.y1, s.x0, s.y0, s.x1, s.y1}) {
    if (!std::isfinite(f)) return;
  }
  // Mirroring is carried by the source range; the destination always runs upwards.
  if (d.x0 > d.x1) {
    std::swap(d.x0, d.x1);
    std::swap(s.x0, s.x1);
  }
  if (d.y0 > d.y1) {
    std::swap(d.y0, d.y1);
    std::swap(s.y0, s.y1);
  }
  const Span xs = CoveredSpan(d.x0, d.x1, target.Width());
  const Span ys = CoveredSpan(d.y0, d.y1, target.Height());
  if (xs.first >= xs.end || ys.first >= ys.end) return;

  const AxisMap mx = MapAxis(d.x0, d.x1, s.x0, s.x1, xs.first);
  const AxisMap my = MapAxis(d.y0, d.y1, s.y0, s.y1, ys.first);
  if (quad.filter == FilterMode::Bilinear) {
    DrawBilinear(target, tex, xs, ys, mx, my, quad.tint);
  } else {
    DrawNearest(target, tex, xs, ys, mx, my, quad.tint);
  }
}

void FillRect(Picture& target, const PixelRect& area, Color32 color) {
  if (color.a == 0) return;
  const Span xs =
      CoveredSpan(std::min(area.x0, area.x1), std::max(area.x0, area.x1), target.Width());
  const Span ys =
      CoveredSpan(std::min(area.y0, area.y1), std::max(area.y0, area.y1), target.Height());
  if (xs.first >= xs.end || ys.first >= ys.end) return;
  const Premultiplied s = Premultiply(color);
  Color32* pixels = target.MutablePixels().data();
  const int width = target.Width();
  for (int y = ys.first; y < ys.end; ++y) {
    Color32* out = pixels + static_cast<std::size_t>(y) * width;
    if (color.a == 255) {
      std::fill(out + xs.first, out + xs.end, color);
      continue;
    }
    for (int x = xs.first; x < xs.end; ++x) BlendPremultiplied(out[x], s);
  }
}

}  // namespace platform::headless
