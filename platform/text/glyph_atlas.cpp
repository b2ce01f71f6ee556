#include "platform/text/glyph_atlas.h"

#include <algorithm>

namespace platform::text {

namespace {

// Empty pixels between glyphs, so bilinear sampling at a glyph's edge never reads its
// neighbour.
constexpr int kGap = 1;
constexpr Color32 kTransparentWhite{255, 255, 255, 0};

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::max(pageSize, 16)) {}

Picture& GlyphAtlas::NewPage(int size) {
  pages_.push_back(std::make_unique<Picture>(size, size, FilterMode::Bilinear, WrapMode::Clamp));
  Picture& page = *pages_.back();
  page.Fill(kTransparentWhite);
  bytes_ += static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4;
  return page;
}

void GlyphAtlas::Clear() {
  pages_.clear();
  shelfPage_ = nullptr;
  shelfY_ = 0;
  shelfHeight_ = 0;
  shelfX_ = 0;
  bytes_ = 0;
}

GlyphAtlas::Slot GlyphAtlas::Add(int width, int rows, const std::uint8_t* coverage, int pitch) {
  if (width <= 0 || rows <= 0 || coverage == nullptr) return {};

  Picture* page = nullptr;
  AtlasRect rect{0, 0, width, rows};
  const int usable = pageSize_ - kGap;
  if (width > usable || rows > usable) {
    // Too big to share a page: give it one of its own and leave the shared shelf as it is.
    page = &NewPage(std::max(width, rows));
  } else {
    if (shelfPage_ != nullptr && shelfX_ + width > usable) {
      // Next shelf, above the current one.
      shelfY_ += shelfHeight_ == 0 ? 0 : shelfHeight_ + kGap;
      shelfX_ = 0;
      shelfHeight_ = 0;
    }
    if (shelfPage_ == nullptr || shelfY_ + rows > usable) {
      shelfPage_ = &NewPage(pageSize_);
      shelfX_ = 0;
      shelfY_ = 0;
      shelfHeight_ = 0;
    }
    page = shelfPage_;
    rect.x = shelfX_ + kGap;
    rect.y = shelfY_ + kGap;
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, rows);
  }

  // Bitmap rows come top first; Picture rows count from the bottom.
  for (int r = 0; r < rows; ++r) {
    const std::uint8_t* src = pitch >= 0
                                  ? coverage + static_cast<std::ptrdiff_t>(r) * pitch
                                  : coverage + static_cast<std::ptrdiff_t>(rows - 1 - r) * -pitch;
    const int y = rect.y + rows - 1 - r;
    for (int c = 0; c < width; ++c) {
      page->SetPixel(rect.x + c, y, Color32{255, 255, 255, src[c]});
    }
  }
  page->Apply();
  return {page, rect};
}

}  // namespace platform::text
