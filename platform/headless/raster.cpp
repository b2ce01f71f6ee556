#include "platform/headless/raster.h"

#include "platform/headless/blend_row.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform::headless {

namespace {

// Texture coordinates step in 16.16 fixed point across a span.
constexpr int kFracBits = 16;
constexpr std::int64_t kOne = std::int64_t{1} << kFracBits;

// Pixels are handled as one 32-bit word (r in the low byte, a in the high byte, the memory
// order of Color32 on little-endian machines) so two channels scale in one multiply: the red
// and blue bytes sit in one word, green and alpha in another, each with 8 spare bits above.
// Factors run from 0 to 256 so 255 (fully opaque) maps to 256 and scales exactly.
static_assert(std::endian::native == std::endian::little, "pixel words assume little-endian");
static_assert(sizeof(Color32) == 4);
constexpr std::uint32_t kLanes = 0x00FF00FFu;
constexpr std::uint32_t kRounding = 0x00800080u;

inline std::uint32_t Load(const Color32& c) {
  return std::bit_cast<std::uint32_t>(c);
}

inline void Store(Color32& c, std::uint32_t v) {
  c = std::bit_cast<Color32>(v);
}

inline std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

// 0..255 to 0..256.
inline std::uint32_t Factor(std::uint32_t byte) {
  return byte + (byte >> 7);
}

// Every channel times f / 256, rounded (f in 0..256).
inline std::uint32_t ScaleAll(std::uint32_t v, std::uint32_t f) {
  const std::uint32_t rb = (((v & kLanes) * f + kRounding) >> 8) & kLanes;
  const std::uint32_t ga = (((v >> 8) & kLanes) * f + kRounding) & ~kLanes;
  return rb | ga;
}

// A straight-alpha pixel premultiplied by its own alpha (the alpha byte stays as it is).
inline std::uint32_t Premultiply(std::uint32_t v) {
  const std::uint32_t a = v >> 24;
  return (ScaleAll(v, Factor(a)) & 0x00FFFFFFu) | (a << 24);
}

// A premultiplied source over the destination. Rounding keeps an opaque destination opaque
// and every channel within 255.
inline std::uint32_t Over(std::uint32_t destination, std::uint32_t source) {
  const std::uint32_t a = source >> 24;
  if (a == 255) return source;
  return source + ScaleAll(destination, 256 - Factor(a));
}

inline std::uint32_t Scale(std::uint32_t byte, std::uint32_t f) {
  return (byte * f + 128) >> 8;
}

// The tint of a quad as factors; `plain` when it changes nothing.
struct Tint {
  std::uint32_t r, g, b, a;
  bool plain;
};

Tint MakeTint(Color32 c) {
  return {Factor(c.r), Factor(c.g), Factor(c.b), Factor(c.a), c == Color32{255, 255, 255, 255}};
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

Span ClipRows(Span s, RowRange rows) {
  return {std::max(s.first, rows.first), std::min(s.end, rows.end)};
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

inline int WrapIndex(std::int64_t i, int size) {
  const std::int64_t m = i % size;
  return static_cast<int>(m < 0 ? m + size : m);
}

// A texel index along one axis: clamped at the edges, or wrapped for repeating pictures.
inline int TexelIndex(std::int64_t i, int size, bool repeat) {
  if (repeat) return WrapIndex(i, size);
  if (i < 0) return 0;
  if (i >= size) return size - 1;
  return static_cast<int>(i);
}

// The texel column of every covered pixel of a span, so the inner loop only looks them up.
// Kept per thread and only ever grown: steady frames do not allocate.
std::vector<std::int32_t>& ColumnScratch(std::size_t size) {
  thread_local std::vector<std::int32_t> columns;
  if (columns.size() < size) columns.resize(size);
  return columns;
}

// The tinted, premultiplied form of a straight-alpha texel; its alpha byte is the coverage.
inline std::uint32_t TintTexel(std::uint32_t t, const Tint& tint) {
  const std::uint32_t a = Scale(t >> 24, tint.a);
  if (a == 0) return 0;
  const std::uint32_t r = Scale(t & 0xFF, tint.r);
  const std::uint32_t g = Scale((t >> 8) & 0xFF, tint.g);
  const std::uint32_t b = Scale((t >> 16) & 0xFF, tint.b);
  if (a == 255) return Pack(r, g, b, 255);
  const std::uint32_t f = Factor(a);
  return Pack(Scale(r, f), Scale(g, f), Scale(b, f), a);
}

// One row of premultiplied source pixels, blended over the target in one pass.
std::uint32_t* SourceScratch(std::size_t size) {
  thread_local std::vector<std::uint32_t> row;
  if (row.size() < size) row.resize(size);
  return row.data();
}

// What a texel adds to the screen: tinted and premultiplied, 0 when it covers nothing.
inline std::uint32_t TintedSource(std::uint32_t t, const Tint& tint) {
  if ((t >> 24) == 0) return 0;
  return tint.plain ? Premultiply(t) : TintTexel(t, tint);
}

void DrawNearest(Picture& target, const Picture& tex, Span xs, Span ys, AxisMap mx, AxisMap my,
                 Color32 tintColor) {
  const int tw = tex.Width();
  const int th = tex.Height();
  const int width = target.Width();
  const Color32* texels = tex.Pixels().data();
  Color32* pixels = target.MutablePixels().data();
  const Tint tint = MakeTint(tintColor);
  const bool repeat = tex.Wrap() == WrapMode::Repeat;

  const std::size_t count = static_cast<std::size_t>(xs.end - xs.first);
  std::vector<std::int32_t>& columns = ColumnScratch(count);
  std::int64_t u = mx.start;
  for (std::size_t i = 0; i < count; ++i, u += mx.step) {
    columns[i] = TexelIndex(u >> kFracBits, tw, repeat);
  }
  const std::int32_t* column = columns.data();

  // Sprites are mostly runs of equal texels: the last texel's tinted form is reused. Each row
  // is first turned into premultiplied source pixels, then blended in one pass.
  std::uint32_t* source = SourceScratch(count);
  std::uint32_t lastTexel = 0;
  std::uint32_t lastSource = 0;
  std::int64_t v = my.start;
  for (int y = ys.first; y < ys.end; ++y, v += my.step) {
    const Color32* row =
        texels + static_cast<std::size_t>(TexelIndex(v >> kFracBits, th, repeat)) * tw;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t t = Load(row[column[i]]);
      if (t != lastTexel) {
        lastTexel = t;
        lastSource = TintedSource(t, tint);
      }
      source[i] = lastSource;
    }
    BlendRow(pixels + static_cast<std::size_t>(y) * width + xs.first, source, count);
  }
}

// Per destination column of a bilinear span: the two texel columns and the weight of the
// second.
struct BilinearColumn {
  std::int32_t c0, c1;
  std::uint32_t w;
};

std::vector<BilinearColumn>& BilinearScratch(std::size_t size) {
  thread_local std::vector<BilinearColumn> columns;
  if (columns.size() < size) columns.resize(size);
  return columns;
}

// Bilinear filtering of premultiplied texels, so transparent texels do not bleed their colour
// into the edge of a sprite. The four weights add up to 256, so each lane of the sum stays
// within 16 bits.
inline std::uint32_t Bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                              std::uint32_t p11, std::uint32_t wx, std::uint32_t wy) {
  const std::uint32_t w11 = (wx * wy + 128) >> 8;
  const std::uint32_t w10 = wx - w11;
  const std::uint32_t w01 = wy - w11;
  const std::uint32_t w00 = 256 - wx - wy + w11;
  const std::uint32_t rb = (p00 & kLanes) * w00 + (p10 & kLanes) * w10 + (p01 & kLanes) * w01 +
                           (p11 & kLanes) * w11 + kRounding;
  const std::uint32_t ga = ((p00 >> 8) & kLanes) * w00 + ((p10 >> 8) & kLanes) * w10 +
                           ((p01 >> 8) & kLanes) * w01 + ((p11 >> 8) & kLanes) * w11 + kRounding;
  return ((rb >> 8) & kLanes) | (ga & ~kLanes);
}

void DrawBilinear(Picture& target, const Picture& tex, Span xs, Span ys, AxisMap mx, AxisMap my,
                  Color32 tintColor) {
  const int tw = tex.Width();
  const int th = tex.Height();
  const int width = target.Width();
  const Color32* texels = tex.Pixels().data();
  Color32* pixels = target.MutablePixels().data();
  const Tint tint = MakeTint(tintColor);
  const bool repeat = tex.Wrap() == WrapMode::Repeat;
  constexpr std::int64_t kHalf = kOne / 2;

  const std::size_t count = static_cast<std::size_t>(xs.end - xs.first);
  std::vector<BilinearColumn>& scratch = BilinearScratch(count);
  std::int64_t u = mx.start - kHalf;
  for (std::size_t i = 0; i < count; ++i, u += mx.step) {
    const std::int64_t ui = u >> kFracBits;
    scratch[i] = {TexelIndex(ui, tw, repeat), TexelIndex(ui + 1, tw, repeat),
                  static_cast<std::uint32_t>((u >> (kFracBits - 8)) & 0xff)};
  }
  const BilinearColumn* column = scratch.data();

  std::uint32_t* source = SourceScratch(count);
  std::uint32_t lastFlat = 0;
  std::uint32_t lastFlatSource = 0;
  std::int64_t v = my.start - kHalf;
  for (int y = ys.first; y < ys.end; ++y, v += my.step) {
    const std::int64_t vi = v >> kFracBits;
    const std::uint32_t wy = static_cast<std::uint32_t>((v >> (kFracBits - 8)) & 0xff);
    const Color32* row0 = texels + static_cast<std::size_t>(TexelIndex(vi, th, repeat)) * tw;
    const Color32* row1 = texels + static_cast<std::size_t>(TexelIndex(vi + 1, th, repeat)) * tw;
    // Magnified pictures keep the same four texels for several pixels in a row: their tinted,
    // premultiplied forms are kept while the texel columns stay the same.
    // When both texel columns agree (vertical gradients, stretched bars) the result does not
    // depend on the horizontal weight and is kept as well.
    std::int32_t quadColumn0 = -1, quadColumn1 = -1;
    std::uint32_t q00 = 0, q10 = 0, q01 = 0, q11 = 0;
    bool columnsAgree = false;
    std::uint32_t agreedSource = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const BilinearColumn& c = column[i];
      if (c.c0 != quadColumn0 || c.c1 != quadColumn1) {
        const std::uint32_t t00 = Load(row0[c.c0]), t10 = Load(row0[c.c1]);
        const std::uint32_t t01 = Load(row1[c.c0]), t11 = Load(row1[c.c1]);
        if (t00 == t10 && t00 == t01 && t00 == t11) {
          // Inside flat areas all four texels are equal and so is the result.
          if (t00 != lastFlat) {
            lastFlat = t00;
            lastFlatSource = TintedSource(t00, tint);
          }
          source[i] = lastFlatSource;
          quadColumn0 = c.c0;
          quadColumn1 = c.c1;
          columnsAgree = true;
          agreedSource = lastFlatSource;
          continue;
        }
        q00 = TintedSource(t00, tint);
        q10 = TintedSource(t10, tint);
        q01 = TintedSource(t01, tint);
        q11 = TintedSource(t11, tint);
        quadColumn0 = c.c0;
        quadColumn1 = c.c1;
        columnsAgree = t00 == t10 && t01 == t11;
        if (columnsAgree) {
          const std::uint32_t s = Bilinear(q00, q10, q01, q11, c.w, wy);
          agreedSource = (s >> 24) == 0 ? 0 : s;
        }
      }
      if (columnsAgree) {
        source[i] = agreedSource;
        continue;
      }
      const std::uint32_t s = Bilinear(q00, q10, q01, q11, c.w, wy);
      source[i] = (s >> 24) == 0 ? 0 : s;
    }
    BlendRow(pixels + static_cast<std::size_t>(y) * width + xs.first, source, count);
  }
}

// A bilinear quad drawn texel for pixel at texel centres is the same as a nearest one.
bool IsOneToOne(const AxisMap& m) {
  return (m.step == kOne || m.step == -kOne) && (m.start & (kOne - 1)) == kOne / 2;
}

}  // namespace

Color32 BlendOver(Color32 destination, Color32 source) {
  if (source.a == 0) return destination;
  Store(destination, Over(Load(destination), Premultiply(Load(source))));
  return destination;
}

void DrawTexturedQuad(Picture& target, const TexturedQuad& quad, RowRange rows) {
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
  const Span allRows = CoveredSpan(d.y0, d.y1, target.Height());
  const Span ys = ClipRows(allRows, rows);
  if (xs.first >= xs.end || ys.first >= ys.end) return;

  const AxisMap mx = MapAxis(d.x0, d.x1, s.x0, s.x1, xs.first);
  // Rows are mapped from the first covered row and stepped from there, so a quad drawn band by
  // band samples exactly the rows it samples when drawn at once.
  AxisMap my = MapAxis(d.y0, d.y1, s.y0, s.y1, allRows.first);
  my.start += static_cast<std::int64_t>(ys.first - allRows.first) * my.step;
  if (quad.filter == FilterMode::Bilinear && !(IsOneToOne(mx) && IsOneToOne(my))) {
    DrawBilinear(target, tex, xs, ys, mx, my, quad.tint);
  } else {
    DrawNearest(target, tex, xs, ys, mx, my, quad.tint);
  }
}

void FillRect(Picture& target, const PixelRect& area, Color32 color, RowRange rows) {
  if (color.a == 0) return;
  const Span xs =
      CoveredSpan(std::min(area.x0, area.x1), std::max(area.x0, area.x1), target.Width());
  const Span ys = ClipRows(
      CoveredSpan(std::min(area.y0, area.y1), std::max(area.y0, area.y1), target.Height()), rows);
  if (xs.first >= xs.end || ys.first >= ys.end) return;
  const std::uint32_t s = Premultiply(Load(color));
  Color32* pixels = target.MutablePixels().data();
  const int width = target.Width();
  for (int y = ys.first; y < ys.end; ++y) {
    Color32* out = pixels + static_cast<std::size_t>(y) * width;
    if (color.a == 255) {
      std::fill(out + xs.first, out + xs.end, color);
      continue;
    }
    for (int x = xs.first; x < xs.end; ++x) Store(out[x], Over(Load(out[x]), s));
  }
}

}  // namespace platform::headless
