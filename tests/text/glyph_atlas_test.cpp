#include "platform/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::Color32;
using platform::text::AtlasRect;
using platform::text::GlyphAtlas;

// A w×h bitmap whose coverage encodes its position, top row first.
std::vector<std::uint8_t> Pattern(int w, int h, int seed) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(w * h));
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      bytes[static_cast<std::size_t>(r * w + c)] =
          static_cast<std::uint8_t>(1 + (seed * 31 + r * 7 + c) % 250);
    }
  }
  return bytes;
}

// True when the slot holds `bytes` (top row first) as white with that alpha.
bool Holds(const GlyphAtlas::Slot& slot, const std::vector<std::uint8_t>& bytes) {
  const AtlasRect& r = slot.rect;
  for (int row = 0; row < r.height; ++row) {
    for (int c = 0; c < r.width; ++c) {
      const Color32 want{255, 255, 255, bytes[static_cast<std::size_t>(row * r.width + c)]};
      if (slot.page->GetPixel(r.x + c, r.y + r.height - 1 - row) != want) return false;
    }
  }
  return true;
}

bool Overlap(const AtlasRect& a, const AtlasRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(GlyphAtlas, GrowsByPagesAndKeepsEveryEarlierGlyph) {
  GlyphAtlas atlas(64);
  struct Added {
    GlyphAtlas::Slot slot;
    std::vector<std::uint8_t> bytes;
    std::uint64_t version;
  };
  std::vector<Added> added;
  // Mixed sizes, enough for several pages, including one bigger than a page.
  for (int i = 0; i < 80; ++i) {
    const int w = i == 40 ? 100 : 3 + (i * 5) % 17;
    const int h = i == 40 ? 70 : 4 + (i * 3) % 13;
    auto bytes = Pattern(w, h, i);
    const auto slot = atlas.Add(w, h, bytes.data(), w);
    ASSERT_NE(slot.page, nullptr);
    added.push_back({slot, std::move(bytes), slot.page->Version()});
  }
  EXPECT_GT(atlas.PageCount(), 2);

  for (std::size_t i = 0; i < added.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& a = added[i];
    const AtlasRect& r = a.slot.rect;
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.width, a.slot.page->Width());
    EXPECT_LE(r.y + r.height, a.slot.page->Height());
    EXPECT_TRUE(Holds(a.slot, a.bytes));
    for (std::size_t j = 0; j < i; ++j) {
      if (added[j].slot.page == a.slot.page) {
        EXPECT_FALSE(Overlap(added[j].slot.rect, r)) << j;
      }
    }
  }
  // The oversized glyph got a page of its own.
  EXPECT_GE(added[40].slot.page->Width(), 100);
  EXPECT_GE(added[40].slot.page->Height(), 70);
  // Pages are bilinear and start transparent white, so scaled edges do not darken.
  const auto& page = atlas.Page(0);
  EXPECT_EQ(page.Filter(), platform::FilterMode::Bilinear);
  EXPECT_EQ(page.GetPixel(page.Width() - 1, page.Height() - 1), (Color32{255, 255, 255, 0}));
}

TEST(GlyphAtlas, AddingAGlyphMarksItsPageChanged) {
  GlyphAtlas atlas(64);
  const auto bytes = Pattern(4, 4, 1);
  const auto first = atlas.Add(4, 4, bytes.data(), 4);
  const std::uint64_t before = first.page->Version();
  const auto second = atlas.Add(4, 4, bytes.data(), 4);
  ASSERT_EQ(second.page, first.page);
  EXPECT_GT(first.page->Version(), before);
}

TEST(GlyphAtlas, ReadsRowsByPitch) {
  // Two rows of three with padding, given top first (positive pitch) and bottom first.
  const std::vector<std::uint8_t> padded = {10, 20, 30, 0, 40, 50, 60, 0};
  const std::vector<std::uint8_t> topFirst = {10, 20, 30, 40, 50, 60};
  GlyphAtlas atlas(64);
  EXPECT_TRUE(Holds(atlas.Add(3, 2, padded.data(), 4), topFirst));
  // With a negative pitch FreeType points at the first stored row, which is the bottom one.
  const std::vector<std::uint8_t> bottomFirst = {40, 50, 60, 0, 10, 20, 30, 0};
  EXPECT_TRUE(Holds(atlas.Add(3, 2, bottomFirst.data(), -4), topFirst));
}

TEST(GlyphAtlas, EmptyBitmapsTakeNoSpace) {
  GlyphAtlas atlas(64);
  const std::uint8_t byte = 1;
  for (const auto& [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, 3}}) {
    EXPECT_EQ(atlas.Add(w, h, &byte, 1).page, nullptr);
  }
  EXPECT_EQ(atlas.Add(2, 2, nullptr, 2).page, nullptr);
  EXPECT_EQ(atlas.PageCount(), 0);
}

}  // namespace
