#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "platform/text/font_library.h"

namespace platform::text {

// How one text run of the render list lands on a screen: the em size its glyphs are
// rasterised at and the factors that stretch the laid-out glyph quads. Every backend sizes
// runs through this, so a text covers the same pixels in the window and in a screenshot.
struct RunSizing {
  // The run's font, or the default font ("") when the run names one that is not loaded.
  std::string_view font;
  int pixelSize = 0;
  float stretchX = 1.0f;
  float stretchY = 1.0f;
};

// `lineHeight` is the run's line height in world units at scale 1, `scale` the object's world
// scale and `pixelsPerUnit` the camera's screen pixels per world unit. Glyphs are drawn
// lineHeight * scale.y high and their widths follow scale.x. False when nothing should be
// drawn (no usable font, a zero or non-finite size).
bool SizeRun(FontLibrary& fonts, std::string_view font, float lineHeight, Vec2 scale,
             float pixelsPerUnit, RunSizing& out);

}  // namespace platform::text
