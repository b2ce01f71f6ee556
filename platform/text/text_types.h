#pragma once

#include <string_view>

namespace platform {
class Picture;
}

namespace platform::text {

// Where each line sits horizontally against the anchor point: starting at it, centred on it,
// or ending at it.
enum class Align { Left, Center, Right };

// Which height of the text block lies on the anchor point: the top of the first line, the
// middle of the block, the baseline of the first line, or the bottom of the last line.
enum class VerticalAnchor { Top, Middle, Baseline, Bottom };

struct TextStyle {
  // A registered font name; empty means the library's default font.
  std::string_view font;
  // The em size in pixels; values below 1 or above kMaxPixelSize are clamped.
  int pixelSize = 32;
  Align align = Align::Left;
  VerticalAnchor vertical = VerticalAnchor::Baseline;
};

inline constexpr int kMaxPixelSize = 512;

// A rectangle of atlas pixels in Picture coordinates: (x, y) is its bottom-left pixel.
struct AtlasRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const AtlasRect&, const AtlasRect&) = default;
};

// One glyph to draw: copy `source` from `atlas` into the pixel rectangle [x0, x1] × [y0, y1]
// given relative to the anchor point, y upwards (the same sense as screen pixels and
// Picture rows). The rectangle has the size of `source` at the laid-out pixel size; glyph
// positions are whole pixels. The atlas holds white pixels with the glyph coverage in alpha,
// so tinting by the text colour gives the final colour.
struct GlyphQuad {
  const Picture* atlas = nullptr;
  AtlasRect source;
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;

  friend bool operator==(const GlyphQuad&, const GlyphQuad&) = default;
};

// The size of a laid-out text in pixels. `width` is the widest line's advance; `height`
// runs from the first line's ascent to the last line's descent; `ascent` is the distance
// from the first baseline up to the top of the block; `lineHeight` separates baselines.
struct TextMetrics {
  float width = 0.0f;
  float height = 0.0f;
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineHeight = 0.0f;
  int lines = 0;

  friend bool operator==(const TextMetrics&, const TextMetrics&) = default;
};

}  // namespace platform::text
