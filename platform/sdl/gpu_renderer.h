#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/picture.h"
#include "platform/render_list.h"
#include "platform/sdl/text_placement.h"
#include "platform/sdl/texture_cache.h"
#include "platform/shrunk_pictures.h"

namespace platform::sdl {

// Draws a frame's render list with an SDL_Renderer so it looks like the software renderer's
// picture: the same clear colour (always opaque), quads mapped through the frame's camera as
// textured, tinted triangles (solid quads when they have no picture), straight-alpha blending,
// nearest or linear sampling as each picture asks (linear ones shrunk far drawn from halved
// copies), quads thinner than a pixel widened to one, texts from the shared glyph atlas placed
// by the shared layout. Draws into the renderer's target without presenting it.
class GpuRenderer {
 public:
  // `fonts` may be null (texts are then not drawn). Both must outlive the renderer.
  GpuRenderer(SDL_Renderer* renderer, text::FontLibrary* fonts);

  // `sceneKey` tells scenes apart (see TextureCache).
  void Draw(const RenderList& list, std::uint64_t sceneKey);
  // Reads what has been drawn back into `out` (resized to the output size; rows bottom-up
  // like every Picture). False with SDL's reason in `error` when the renderer cannot.
  bool ReadBack(Picture& out, std::string* error = nullptr);

  const TextureCache& Textures() const { return textures_; }

 private:
  void DrawQuad(const Camera& camera, const RenderQuad& quad);
  void DrawText(const Camera& camera, const RenderText& text);
  // One quad from screen-pixel corners (bottom-left, bottom-right, top-right, top-left; y
  // up) with texture coordinates as picture fractions.
  void Submit(SDL_Texture* texture, Vec2 (&screen)[4], Vec2 (&uv)[4], Color32 tint);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextPlacer texts_;
  ShrunkPictures shrunk_;
  // SDL's software renderer: textured quads are widened to whole texels and clipped.
  bool wholeTexels_ = false;
  float outputWidth_ = 0.0f;
  float outputHeight_ = 0.0f;
};

}  // namespace platform::sdl
