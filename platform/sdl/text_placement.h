#pragma once

#include <vector>

#include "platform/camera.h"
#include "platform/render_list.h"
#include "platform/text/text_types.h"

namespace platform::text {
class FontLibrary;
}

namespace platform::sdl {

// One glyph of a text run, ready to draw: `source` texels of `atlas` (origin bottom-left) onto
// the screen-pixel rectangle [x0, x1] × [y0, y1] (origin bottom-left, y up).
struct PlacedGlyph {
  const Picture* atlas = nullptr;
  text::AtlasRect source;
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;
};

// Places a frame's text runs on the screen the way the software renderer does: the line
// height in world units becomes a pixel size through the camera, glyphs come from the shared
// layout at that size (stretched beyond the largest rasterised size, squeezed by the object's
// scale), and unstretched text sits on whole pixels so it stays crisp. Unknown fonts use the
// default font. Reuses its buffers: a steady frame of seen texts allocates nothing.
class TextPlacer {
 public:
  // `fonts` may be null: no text is placed then.
  explicit TextPlacer(text::FontLibrary* fonts) : fonts_(fonts) {}
  // Call before the frame's first Place(): bounds the glyph cache while nothing holds a glyph.
  void BeginFrame();

  // The glyphs of `run`, valid until the next call; empty when the run draws nothing.
  const std::vector<PlacedGlyph>& Place(const Camera& camera, const RenderText& run);

 private:
  text::FontLibrary* fonts_;
  std::vector<text::GlyphQuad> glyphs_;
  std::vector<PlacedGlyph> placed_;
};

}  // namespace platform::sdl
