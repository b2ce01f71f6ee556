#pragma once

#include <limits>

#include "platform/color.h"
#include "platform/picture.h"

namespace platform::headless {

// An axis-aligned area in pixels of a picture, origin at the bottom-left corner, y upwards.
// x0 > x1 (or y0 > y1) mirrors the source along that axis.
struct PixelRect {
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;
};

// One textured, tinted quad: the source rectangle (in texels of `texture`) is stretched over
// the destination rectangle (in pixels of the target) and blended over what is there.
struct TexturedQuad {
  const Picture* texture = nullptr;
  PixelRect source;
  PixelRect destination;
  Color32 tint{255, 255, 255, 255};
  FilterMode filter = FilterMode::Nearest;
};

// The rows of the target a draw may write: [first, end). The default allows every row.
struct RowRange {
  int first = 0;
  int end = std::numeric_limits<int>::max();
};

// Blends `quad` over `target`. Pixels are covered when their centre lies inside the
// destination; everything outside the target is clipped. Texels whose tinted alpha is zero
// leave the target untouched.
// `rows` restricts the draw to a band of rows, so a frame can be drawn band by band with the
// band staying in the cache; a quad drawn band by band matches the quad drawn at once.
void DrawTexturedQuad(Picture& target, const TexturedQuad& quad, RowRange rows = {});

// Blends a flat colour over the pixels whose centres lie inside `area`.
void FillRect(Picture& target, const PixelRect& area, Color32 color, RowRange rows = {});

// Blends one straight-alpha colour over an opaque-or-not destination pixel ("over").
Color32 BlendOver(Color32 destination, Color32 source);

}  // namespace platform::headless
