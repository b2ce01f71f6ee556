#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/picture.h"
#include "platform/text/text_types.h"

namespace platform::text {

// Packs glyph bitmaps into square atlas Pictures, opening a new page when the current one is
// full. Pages are never moved, resized or freed before the atlas, so a Picture pointer and
// rectangle handed out once stay valid until Clear(). Pages start as transparent white and use
// bilinear filtering so scaled text stays smooth.
class GlyphAtlas {
 public:
  // `pageSize` is the width and height of each page; a glyph larger than that gets a page of
  // its own, sized to fit.
  explicit GlyphAtlas(int pageSize = 512);

  struct Slot {
    Picture* page = nullptr;
    AtlasRect rect;
  };

  // Copies a coverage bitmap (`rows` rows of `width` bytes, top row first, `pitch` bytes
  // apart; a negative pitch means the rows are stored bottom first) into a free place and
  // returns where. A zero-sized bitmap gets an empty slot with no page.
  Slot Add(int width, int rows, const std::uint8_t* coverage, int pitch);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const Picture& Page(int index) const { return *pages_[static_cast<std::size_t>(index)]; }
  int PageSize() const { return pageSize_; }
  // Bytes held by all pages.
  std::size_t Bytes() const { return bytes_; }
  // Frees every page; slots handed out before are invalid afterwards.
  void Clear();

 private:
  Picture& NewPage(int size);

  int pageSize_;
  std::vector<std::unique_ptr<Picture>> pages_;
  // The shared page being filled, and on it the current shelf: its bottom row, its height so
  // far and its next free column.
  Picture* shelfPage_ = nullptr;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int shelfX_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace platform::text
