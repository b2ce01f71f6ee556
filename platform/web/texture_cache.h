#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>

#include "platform/picture.h"

namespace platform::web {

// WebGL textures of the Pictures a frame draws, uploaded on first use and again whenever a
// picture's Version(), size, filter or wrap changes. Picture rows run bottom-up, as GL's do,
// so texture coordinates are the picture's own fractions. Emptied when the scene changes;
// textures not drawn for a while are dropped so pictures freed within a scene do not pile up.
class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  void BeginFrame(std::uint64_t sceneKey);
  // 0 when the picture is empty or larger than the GPU takes.
  GLuint Get(const Picture& picture);
  void Clear();
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
    FilterMode filter = FilterMode::Nearest;
    WrapMode wrap = WrapMode::Clamp;
    std::uint64_t lastUsed = 0;
  };
  void DropUnused();

  std::unordered_map<const Picture*, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t sceneKey_ = 0;
  GLint maxSize_ = 0;
};

}  // namespace platform::web
