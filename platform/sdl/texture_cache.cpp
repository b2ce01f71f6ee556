#include "platform/sdl/texture_cache.h"

#include <algorithm>

namespace platform::sdl {

namespace {
// How many frames a texture may go undrawn before it is dropped, and how often to look.
constexpr std::uint64_t kUnusedFrames = 300;
constexpr std::uint64_t kSweepEvery = 60;

SDL_ScaleMode ScaleModeOf(FilterMode filter) {
  return filter == FilterMode::Bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}
}  // namespace

TextureCache::~TextureCache() {
  Clear();
}

void TextureCache::Clear() {
  for (auto& [picture, entry] : entries_) SDL_DestroyTexture(entry.texture);
  entries_.clear();
}

void TextureCache::BeginFrame(std::uint64_t sceneKey) {
  ++frame_;
  if (sceneKey != sceneKey_) {
    sceneKey_ = sceneKey;
    Clear();
    return;
  }
  if (frame_ % kSweepEvery == 0) DropUnused();
}

void TextureCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Texture* TextureCache::Get(const Picture& picture) {
  const int w = picture.Width();
  const int h = picture.Height();
  if (w <= 0 || h <= 0 || picture.Pixels().size() != static_cast<std::size_t>(w) * h) {
    return nullptr;
  }
  Entry& entry = entries_[&picture];
  entry.lastUsed = frame_;
  if (entry.texture != nullptr && (entry.width != w || entry.height != h)) {
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
  }
  if (entry.texture == nullptr) {
    // A size the GPU refused once is not asked for again every frame.
    if (entry.refused && entry.width == w && entry.height == h) return nullptr;
    entry.width = w;
    entry.height = h;
    entry.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    entry.refused = entry.texture == nullptr;
    if (entry.texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    entry.version = 0;
    SDL_SetTextureScaleMode(entry.texture, ScaleModeOf(picture.Filter()));
    entry.filter = picture.Filter();
  }
  if (entry.version != picture.Version()) {
    // Textures run top-down like the screen, Pictures bottom-up: the rows are turned over so
    // an upright picture needs no flipped drawing, which renderers handle least alike.
    const std::size_t row = static_cast<std::size_t>(w);
    upload_.resize(row * static_cast<std::size_t>(h));
    const Color32* pixels = picture.Pixels().data();
    for (int y = 0; y < h; ++y) {
      std::copy_n(pixels + row * static_cast<std::size_t>(h - 1 - y), row,
                  upload_.data() + row * static_cast<std::size_t>(y));
    }
    SDL_UpdateTexture(entry.texture, nullptr, upload_.data(), w * 4);
    entry.version = picture.Version();
  }
  if (entry.filter != picture.Filter()) {
    SDL_SetTextureScaleMode(entry.texture, ScaleModeOf(picture.Filter()));
    entry.filter = picture.Filter();
  }
  return entry.texture;
}

}  // namespace platform::sdl
