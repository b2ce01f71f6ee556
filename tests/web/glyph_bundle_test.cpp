// The baked glyphs the browser draws with: what the native rasteriser made, intact through the
// file, and sizes between rungs close to what the native rasteriser would have made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/font_library.h"
#include "platform/web/bake/glyph_baker.h"
#include "platform/web/glyph_bundle.h"

namespace {

using platform::text::FontLibrary;
using platform::web::GlyphBundle;

const std::string kFont = std::string(SHIPPED_FONTS_DIR) + "/DejaVuSans-Bold.ttf";
// A character's place in this list is its slot number in the bundle, so slot 0 is 'A' and slot 3
// is '1'. The loops below stop before slot 4, which leaves out the space and the missing glyph;
// reordering the list changes what they test.
const std::vector<char32_t> kChars = {'A', 'V', 'g', '1', ' ', GlyphBundle::kMissingGlyph};
// Spaced like the shipped ladder above 24 px (every smaller size is a rung of its own there).
const std::vector<int> kRungs = {12, 24, 28, 40, 47, 64};

// The bake runs once, on the first call, and every test here shares the result as a const
// reference, so a test that wants to alter it has to copy it first. EXPECT does not stop the
// lambda: after a failed bake the failure is reported once and later tests go on with whatever the
// bundle then holds.
const GlyphBundle& Baked() {
  static const GlyphBundle bundle = [] {
    GlyphBundle b;
    std::string error;
    EXPECT_TRUE(platform::web::BakeFont(kFont, kRungs, kChars, b, &error)) << error;
    return b;
  }();
  return bundle;
}

// The native coverage of a glyph, rows top first.
std::vector<std::uint8_t> NativeCoverage(FontLibrary& fonts, int size, char32_t c) {
  // The caller must already have added the font under the name "f".
  FontLibrary::SizedFont* sized = fonts.Find("f", size);
  const platform::text::Glyph& g = fonts.GlyphFor(*sized, c);
  std::vector<std::uint8_t> out;
  // A glyph with no atlas page gives an empty vector, the same as one without pixels.
  if (g.slot.page == nullptr) return out;
  const auto& r = g.slot.rect;
  for (int row = 0; row < r.height; ++row) {
    for (int col = 0; col < r.width; ++col) {
      // Page rows count upwards from r.y, so the top row is the last one: with a height of 10, row
      // 0 reads r.y + 9 and row 9 reads r.y. Only alpha is kept, as that is where the coverage
      // lies.
      out.push_back(g.slot.page->GetPixel(r.x + col, r.y + r.height - 1 - row).a);
    }
  }
  return out;
}

TEST(GlyphBundle, RungSizesHoldTheNativeCoverageAndEverySizeTheNativeBoxes) {
  const GlyphBundle& b = Baked();
  FontLibrary fonts;
  ASSERT_TRUE(fonts.AddFont("f", kFont));
  // 12, 40 and 64 are rungs, 7 lies below the first, 33 between 28 and 40, and 300 beyond the
  // last. Boxes must match exactly at all of them, while exact coverage is asked only of a rung.
  for (int size : {7, 12, 33, 40, 64, 300}) {
    FontLibrary::SizedFont* sized = fonts.Find("f", size);
    // Metrics start at size 1, so size 12 is entry 11.
    EXPECT_EQ(b.metrics[size - 1].lineHeight, FontLibrary::LineHeight(*sized)) << size;
    for (int slot = 0; slot < 4; ++slot) {
      const platform::text::Glyph& g = fonts.GlyphFor(*sized, kChars[slot]);
      const GlyphBundle::Box& box = b.BoxAt(size, slot);
      EXPECT_EQ(box.advance, g.advance) << size;
      EXPECT_EQ(box.left, g.left) << size;
      EXPECT_EQ(box.top, g.top) << size;
      EXPECT_EQ(box.width, g.slot.rect.width) << size;
    }
  }
  std::vector<std::uint8_t> coverage;
  b.CoverageAt(40, 0, coverage);
  EXPECT_EQ(coverage, NativeCoverage(fonts, 40, 'A'));
}

TEST(GlyphBundle, SizesBetweenRungsAreCloseToTheNativeRasterisation) {
  const GlyphBundle& b = Baked();
  FontLibrary fonts;
  ASSERT_TRUE(fonts.AddFont("f", kFont));
  // None of these is a rung: 26, 35, 45 and 56 each fall between two, and 80 is above the largest.
  for (int size : {26, 35, 45, 56, 80}) {
    for (int slot = 0; slot < 4; ++slot) {
      std::vector<std::uint8_t> scaled;
      b.CoverageAt(size, slot, scaled);
      const std::vector<std::uint8_t> native = NativeCoverage(fonts, size, kChars[slot]);
      // This has to be an ASSERT, since the loop below indexes both vectors by the native length.
      ASSERT_EQ(scaled.size(), native.size());
      // Both sums run over the whole glyph, so the limit is relative to its ink. A glyph without
      // ink would fail, because 0 < 0 is false, so the space cannot simply be added to this loop.
      double diff = 0.0, ink = 0.0;
      for (std::size_t i = 0; i < native.size(); ++i) {
        diff += std::abs(int{scaled[i]} - int{native[i]});
        ink += native[i];
      }
      // A misplaced or mirrored glyph differs by about as much ink as it has.
      EXPECT_LT(diff, 0.25 * ink) << "size " << size << " slot " << slot;
    }
  }
}

TEST(GlyphBundle, KerningMatchesTheNativeLibrary) {
  const GlyphBundle& b = Baked();
  FontLibrary fonts;
  ASSERT_TRUE(fonts.AddFont("f", kFont));
  FontLibrary::SizedFont* sized = fonts.Find("f", 48);
  // Kerning is looked up by the font's own glyph indices, not by the slots used for boxes and
  // coverage. Size 48 is not a rung, so the pair must also be right between rungs.
  const auto a = fonts.GlyphFor(*sized, 'A').index;
  const auto v = fonts.GlyphFor(*sized, 'V').index;
  EXPECT_EQ(b.Kerning(a, v, 48), fonts.Kerning(*sized, a, v));
}

TEST(GlyphBundle, SurvivesTheFileAndRejectsDamage) {
  const GlyphBundle& b = Baked();
  const auto path = std::filesystem::path(testing::TempDir()) / "bold.glyphs";
  std::string error;
  ASSERT_TRUE(platform::web::WriteGlyphBundleFile(b, path.string(), &error)) << error;
  GlyphBundle read;
  ASSERT_TRUE(platform::web::ReadGlyphBundleFile(path.string(), read, &error)) << error;
  // Comparing the encoded bytes covers whatever the format stores, without naming each field.
  EXPECT_EQ(platform::web::EncodeGlyphBundle(read), platform::web::EncodeGlyphBundle(b));

  std::vector<std::uint8_t> bytes = platform::web::EncodeGlyphBundle(b);
  // The cuts leave a three-byte stub, half the data, and everything but the last byte; the last
  // one catches a decoder that does not notice a short tail.
  for (std::size_t cut : {std::size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
    const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    EXPECT_FALSE(platform::web::DecodeGlyphBundle(part, read)) << cut;
  }
  // A rung whose coverage does not fit its glyph boxes.
  GlyphBundle bad = b;
  // One coverage byte goes while the boxes stay as they were, so the two no longer agree.
  bad.rungs[0].coverage.pop_back();
  EXPECT_FALSE(platform::web::DecodeGlyphBundle(platform::web::EncodeGlyphBundle(bad), read));

  // This overwrites the good file written above. The stream is a temporary, closed at the end of
  // the statement, so the bytes are on file before the read. The last hex escape ends at 'j' only
  // because that is not a hex digit.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "NGBZ\xff\xff\xff\x7fjunk";
  EXPECT_FALSE(platform::web::ReadGlyphBundleFile(path.string(), read, &error));
}

}  // namespace
