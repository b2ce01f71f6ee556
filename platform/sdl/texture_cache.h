#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/picture.h"

namespace platform::sdl {

// GPU copies of the Pictures a frame draws. A picture is uploaded the first time it is drawn
// and again whenever its Version() moves on (pixels changed and applied) or its size or
// filter changes; its sampling follows the picture (nearest or linear). Textures hold the
// rows top-down: texture coordinate v is 1 minus the picture's y fraction.
//
// Pictures are known by address; a new picture at a freed one's address has a version never
// seen before, so it is uploaded afresh. The cache is also emptied when the scene changes, and
// textures not drawn for a while are dropped so pictures freed within a scene do not pile up.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Call once per frame before drawing. `sceneKey` identifies the scene being drawn; a new
  // key empties the cache.
  void BeginFrame(std::uint64_t sceneKey);
  // The texture of `picture`, up to date; null when the picture is empty or the GPU refuses
  // it (too large, out of memory): that picture is then not drawn.
  SDL_Texture* Get(const Picture& picture);
  void Clear();
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
    FilterMode filter = FilterMode::Nearest;
    std::uint64_t lastUsed = 0;
    bool refused = false;  // the GPU would not make a texture of this size
  };

  void DropUnused();

  SDL_Renderer* renderer_;
  std::unordered_map<const Picture*, Entry> entries_;
  std::vector<Color32> upload_;  // a picture's rows top-down, kept between uploads
  std::uint64_t frame_ = 0;
  std::uint64_t sceneKey_ = 0;
};

}  // namespace platform::sdl
