/*
 * Maps each Picture's address to a GL texture and brings that texture up to date when it is asked
 * for. BeginFrame() advances the frame counter that Get() stamps on entries, so it has to run once
 * a frame before the draws for idle textures to age. The methods call GL directly, the destructor
 * included, so the context must be current whenever they run.
 */
#include "platform/web/texture_cache.h"

namespace platform::web {

namespace {
// Frames a texture may go undrawn before it is dropped.
constexpr std::uint64_t kIdleFrames = 600;
}  // namespace

TextureCache::~TextureCache() {
  Clear();
}

void TextureCache::Clear() {
  for (auto& [picture, entry] : entries_) glDeleteTextures(1, &entry.texture);
  entries_.clear();
}

void TextureCache::BeginFrame(std::uint64_t sceneKey) {
  ++frame_;
  if (sceneKey != sceneKey_) {
    sceneKey_ = sceneKey;
    Clear();
  }
  // Sweeping once every 600 frames means a texture goes after 601 to 1200 idle frames: one last
  // used in frame 599 is dropped at 1200, one last used in frame 600 stays until 1800.
  if (frame_ % kIdleFrames == 0) DropUnused();
}

void TextureCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kIdleFrames) {
      glDeleteTextures(1, &it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

GLuint TextureCache::Get(const Picture& picture) {
  if (picture.Width() <= 0 || picture.Height() <= 0) return 0;
  // Asked on the first call rather than in the constructor, which may run before there is a GL
  // context.
  if (maxSize_ == 0) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
  if (picture.Width() > maxSize_ || picture.Height() > maxSize_) return 0;
  // A new entry starts with texture 0, a name GL never generates, and that marks it as fresh.
  Entry& e = entries_[&picture];
  e.lastUsed = frame_;
  const bool fresh = e.texture == 0;
  if (fresh) glGenTextures(1, &e.texture);
  glBindTexture(GL_TEXTURE_2D, e.texture);
  // A fresh texture must get its filters even if they equal the entry's defaults: GL's own
  // minifying filter expects mipmaps, and none are uploaded here.
  if (fresh || e.filter != picture.Filter() || e.wrap != picture.Wrap()) {
    const GLint filter = picture.Filter() == FilterMode::Bilinear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = picture.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    e.filter = picture.Filter();
    e.wrap = picture.Wrap();
  }
  if (fresh || e.version != picture.Version() || e.width != picture.Width() ||
      e.height != picture.Height()) {
    const void* pixels = picture.Pixels().data();
    // At an unchanged size the existing storage is overwritten; a new or resized picture needs
    // glTexImage2D to allocate it.
    if (e.width == picture.Width() && e.height == picture.Height() && !fresh) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.Width(), picture.Height(), GL_RGBA,
                      GL_UNSIGNED_BYTE, pixels);
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.Width(), picture.Height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, pixels);
    }
    e.width = picture.Width();
    e.height = picture.Height();
    e.version = picture.Version();
  }
  return e.texture;
}

}  // namespace platform::web
