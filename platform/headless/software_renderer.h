#pragma once

#include <cstdint>
#include <vector>

#include "platform/headless/raster.h"
#include "platform/picture.h"
#include "platform/render_list.h"
#include "platform/shrunk_pictures.h"
#include "platform/text/text_types.h"

namespace platform::text {
class FontLibrary;
}

namespace platform::headless {

// Draws a frame's render list into a picture of the screen size, the reference look every
// other backend is compared against. Quads map their world corners through the frame's camera;
// texts are laid out by the shared text layout at the pixel size their world size covers.
//
// The list is first turned into screen-space draws, then the screen is cleared and drawn one
// band of rows at a time, so the rows being blended stay in the cache. Buffers are reused: a
// steady frame allocates nothing once the screen size and the texts' glyphs have been seen.
class SoftwareRenderer {
 public:
  // Rows per band: a band of a 1080-pixel-wide screen is about 270 KB, well inside a core's
  // second-level cache.
  static constexpr int kBandRows = 64;

  // `fonts` may be null: texts are then skipped.
  explicit SoftwareRenderer(text::FontLibrary* fonts) : fonts_(fonts) {}

  // Resizes `target` to the camera's screen size when it differs, clears it to the list's
  // clear colour and draws every command in order.
  void Render(const RenderList& list, Picture& target);

 private:
  // One screen-space draw: a textured quad, or a flat fill when it has no texture, with the
  // rows it can touch.
  struct Draw {
    TexturedQuad quad;
    int firstRow = 0;
    int endRow = 0;
  };

  void AddQuad(const Camera& camera, const RenderQuad& quad);
  void AddText(const Camera& camera, const RenderText& text);
  void Add(const TexturedQuad& quad);

  text::FontLibrary* fonts_;
  std::vector<text::GlyphQuad> glyphs_;
  std::vector<Draw> draws_;
  std::vector<std::vector<std::uint32_t>> bands_;
  ShrunkPictures shrunk_;
};

}  // namespace platform::headless
