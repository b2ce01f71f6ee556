#pragma once

#include <vector>

#include "platform/picture.h"
#include "platform/render_list.h"
#include "platform/text/text_types.h"

namespace platform::text {
class FontLibrary;
}

namespace platform::headless {

// Draws a frame's render list into a picture of the screen size, the reference look every
// other backend is compared against. Quads map their world corners through the frame's camera;
// texts are laid out by the shared text layout at the pixel size their world size covers.
// Reuses its buffers, so a steady frame allocates nothing once the screen size and the texts'
// glyphs have been seen.
class SoftwareRenderer {
 public:
  // `fonts` may be null: texts are then skipped.
  explicit SoftwareRenderer(text::FontLibrary* fonts) : fonts_(fonts) {}

  // Resizes `target` to the camera's screen size when it differs, clears it to the list's
  // clear colour and draws every command in order.
  void Render(const RenderList& list, Picture& target);

 private:
  void DrawQuad(const Camera& camera, const RenderQuad& quad, Picture& target);
  void DrawText(const Camera& camera, const RenderText& text, Picture& target);

  text::FontLibrary* fonts_;
  std::vector<text::GlyphQuad> glyphs_;
};

}  // namespace platform::headless
