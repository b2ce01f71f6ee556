#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "platform/render_list.h"
#include "platform/sdl/text_placement.h"
#include "platform/shrunk_pictures.h"
#include "platform/web/texture_cache.h"

namespace platform::text {
class FontLibrary;
}

namespace platform::web {

// Draws a frame's render list with WebGL so it looks like the software renderer's picture:
// the opaque clear colour, quads through the frame's camera as tinted, textured triangles
// (solid quads sample a white texel), straight-alpha blending, each picture's own sampling,
// texts from the shared glyph atlas placed by the shared text placement. GL fills the pixels
// whose centres a triangle covers and interpolates texture coordinates linearly, which is the
// software renderer's rule, so no fitting is needed. Quads are batched per texture into
// buffers that keep their size: a steady frame allocates nothing.
class WebGlRenderer {
 public:
  // Needs a current WebGL context. `fonts` may be null (no text then); it must outlive this.
  explicit WebGlRenderer(text::FontLibrary* fonts);
  ~WebGlRenderer();
  WebGlRenderer(const WebGlRenderer&) = delete;
  WebGlRenderer& operator=(const WebGlRenderer&) = delete;

  bool Ready() const { return program_ != 0; }
  // Draws into the canvas's drawing buffer of `width` x `height` pixels.
  void Draw(const RenderList& list, std::uint64_t sceneKey, int width, int height);

 private:
  struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
  };
  void Quad(GLuint texture, const Vec2 (&screen)[4], const Vec2 (&uv)[4], Color32 tint);
  void Flush();
  void DrawQuad(const Camera& camera, const RenderQuad& quad);
  void DrawText(const Camera& camera, const RenderText& run);

  TextureCache textures_;
  sdl::TextPlacer texts_;
  ShrunkPictures shrunk_;
  GLuint program_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint white_ = 0;
  GLint screenSize_ = -1;
  GLuint batchTexture_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace platform::web
