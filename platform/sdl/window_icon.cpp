/*
 * Decodes a PNG, copies it into a temporary SDL surface and hands that to the window; a failed
 * decode or allocation is logged and ends the call before the window is touched.
 */
#include "platform/sdl/window_icon.h"

#include <SDL.h>

#include <memory>

#include "platform/log.h"
#include "platform/png_io.h"

namespace platform::sdl {

void SetWindowIcon(SDL_Window* window, const std::string& path, Log& log) {
  if (window == nullptr || path.empty()) return;
  std::string error;
  const std::unique_ptr<Picture> picture = ReadPng(path, &error);
  if (!picture) {
    log.Write("no window icon: " + error);
    return;
  }
  const int w = picture->Width();
  const int h = picture->Height();
  // The deleter frees the surface on return, which is fine because SDL makes its own copy of the
  // icon.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
  if (!surface) {
    log.Write(std::string("no window icon: ") + SDL_GetError());
    return;
  }
  // Pictures keep their rows from the bottom up; surfaces from the top down.
  const auto& pixels = picture->Pixels();
  auto* rows = static_cast<unsigned char*>(surface->pixels);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, in bytes, since SDL may pad them beyond w * 4.
    unsigned char* row = rows + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < w; ++x) {
      // With h = 3, surface row 0 takes picture row 2.
      const Color32& c = pixels[static_cast<std::size_t>((h - 1 - y) * w + x)];
      row[x * 4 + 0] = c.r;
      row[x * 4 + 1] = c.g;
      row[x * 4 + 2] = c.b;
      row[x * 4 + 3] = c.a;
    }
  }
  SDL_SetWindowIcon(window, surface.get());
}

}  // namespace platform::sdl
