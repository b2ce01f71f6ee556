/*
 * Tests the font library with the shipped font files: registering faces and choosing a default,
 * rejecting bad files, glyph coverage and metrics, and the glyph cache. A test registers fonts
 * first, asks Find for a face at a pixel size, and passes that sized font to GlyphFor, which
 * yields the glyph's metrics and its place in the atlas. The last test goes through LayoutText
 * instead and trims the cache between layouts, as a running program would between frames.
 */
#include "platform/text/font_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/text_layout.h"
#include "shipped_fonts.h"

namespace {

using platform::text::FontLibrary;
using text_test::kBold;
using text_test::kRegular;

// A rejected SetDefaultFont must leave the previous default in place, which is why the default is
// read again after the unknown name.
TEST(FontLibrary, ShipsABoldAndARegularFaceWithBoldAsDefault) {
  FontLibrary fonts;
  text_test::AddShippedFonts(fonts);
  EXPECT_TRUE(fonts.HasFont(kBold));
  EXPECT_TRUE(fonts.HasFont(kRegular));
  EXPECT_EQ(fonts.DefaultFont(), kBold);
  EXPECT_TRUE(fonts.SetDefaultFont(kRegular));
  EXPECT_EQ(fonts.DefaultFont(), kRegular);
  EXPECT_FALSE(fonts.SetDefaultFont("NoSuchFont"));
  EXPECT_EQ(fonts.DefaultFont(), kRegular);
}

TEST(FontLibrary, BadFontFilesAreReportedAndNotRegistered) {
  const std::string dir = (std::filesystem::temp_directory_path() / "nonogram-font-test").string();
  std::filesystem::create_directories(dir);
  {
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete before any font is loaded. The second one only creates an empty file.
    std::ofstream(dir + "/text.ttf") << "this is not a font";
    std::ofstream(dir + "/empty.ttf");
  }
  struct Case {
    const char* name;
    std::string path;
  };
  const Case cases[] = {
      {"missing file", dir + "/absent.ttf"},
      {"text file", dir + "/text.ttf"},
      {"empty file", dir + "/empty.ttf"},
      {"a folder", dir},
      {"empty path", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new library for each case means no earlier font could satisfy the lookups below.
    FontLibrary fonts;
    std::string error;
    EXPECT_FALSE(fonts.AddFont("Broken", c.path, &error));
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
    EXPECT_FALSE(fonts.HasFont("Broken"));
    EXPECT_EQ(fonts.Find("Broken", 20), nullptr);
    // An empty name asks for the default font; a failed AddFont must not have set one.
    EXPECT_EQ(fonts.Find("", 20), nullptr);         // no default font either
    EXPECT_FALSE(fonts.AddFont("Broken", c.path));  // without an error string too
  }

  // A folder of fonts registers the good ones and names the bad ones.
  std::filesystem::copy_file(text_test::FontPath(kBold), dir + "/Good.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  FontLibrary fonts;
  std::string error;
  // The result counts the fonts registered, here only Good.ttf. One bad file does not stop the
  // rest, and the error text gathers the names of all that failed.
  EXPECT_EQ(fonts.AddFontDirectory(dir, &error), 1);
  EXPECT_TRUE(fonts.HasFont("Good"));
  EXPECT_NE(error.find("text.ttf"), std::string::npos) << error;
  EXPECT_NE(error.find("empty.ttf"), std::string::npos) << error;
  // The font is registered under its file name without the extension, and becomes the default
  // because the library had none.
  EXPECT_EQ(fonts.DefaultFont(), "Good");
  std::filesystem::remove_all(dir);

  std::string missing;
  // A folder that does not exist registers nothing but still reports an error, so a count of 0
  // comes with a reason.
  EXPECT_EQ(fonts.AddFontDirectory(dir + "/gone", &missing), 0);
  EXPECT_FALSE(missing.empty());
}

TEST(FontLibrary, CoversLatin1) {
  FontLibrary fonts;
  text_test::AddShippedFonts(fonts);
  for (const char* name : {kBold, kRegular}) {
    SCOPED_TRACE(name);
    FontLibrary::SizedFont* font = fonts.Find(name, 24);
    ASSERT_NE(font, nullptr);
    for (char32_t c = 0x21; c <= 0xFF; ++c) {
      if (c >= 0x7F && c <= 0xA0) continue;  // controls and the no-break space
      // Index 0 is the font's missing-glyph entry, so any other index means the face really has
      // the character. The loop checks 223 - 34 = 189 characters per face.
      EXPECT_NE(fonts.GlyphFor(*font, c).index, 0u)
          << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
  }
}

TEST(FontLibrary, GlyphsSitOnTheBaseline) {
  FontLibrary fonts;
  text_test::AddShippedFonts(fonts);
  FontLibrary::SizedFont* font = fonts.Find(kBold, 40);
  ASSERT_NE(font, nullptr);
  // Here top is the height of the glyph's upper edge above the baseline, so top minus the bitmap
  // height is its lower edge. An 'H' with top 29 and height 29 ends at 0, exactly on the baseline,
  // while a negative result hangs below it.
  const auto& dot = fonts.GlyphFor(*font, U'.');
  const auto& g = fonts.GlyphFor(*font, U'g');
  const auto& capital = fonts.GlyphFor(*font, U'H');
  // '.' rests on the baseline, 'g' hangs below it, 'H' reaches about the cap height.
  EXPECT_GE(dot.top - dot.slot.rect.height, -1);
  EXPECT_LE(dot.top, 10);
  EXPECT_LT(g.top - g.slot.rect.height, -4);
  EXPECT_NEAR(capital.top, 29, 3);
  EXPECT_EQ(capital.top - capital.slot.rect.height, 0);
  // The space has a width but nothing to draw.
  const auto& space = fonts.GlyphFor(*font, U' ');
  EXPECT_GT(space.advance, 0);
  // A null page marks a glyph without a picture; its advance still moves the pen.
  EXPECT_EQ(space.slot.page, nullptr);

  EXPECT_GT(FontLibrary::Ascent(*font), 30.0f);
  EXPECT_GT(FontLibrary::Descent(*font), 5.0f);
  // The one pixel of slack allows for the three metrics being rounded separately.
  EXPECT_GE(FontLibrary::LineHeight(*font),
            FontLibrary::Ascent(*font) + FontLibrary::Descent(*font) - 1.0f);
}

TEST(FontLibrary, SizesAreClampedAndCachedSeparately) {
  FontLibrary fonts;
  text_test::AddShippedFonts(fonts);
  FontLibrary::SizedFont* small = fonts.Find(kBold, 12);
  FontLibrary::SizedFont* large = fonts.Find(kBold, 48);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_NE(small, large);
  // The same face and size must return the same object, so pointer equality shows that it came
  // from the cache.
  EXPECT_EQ(fonts.Find(kBold, 12), small);
  // The sizes differ by a factor of 4; asking for more than 3 leaves room for rounding at the
  // small size.
  EXPECT_GT(fonts.GlyphFor(*large, U'8').slot.rect.height,
            3 * fonts.GlyphFor(*small, U'8').slot.rect.height);
  // Rasterising at one size must not disturb glyphs cached at the other.
  const auto smallEight = fonts.GlyphFor(*small, U'8').slot.rect;
  fonts.GlyphFor(*large, U'9');
  EXPECT_EQ(fonts.GlyphFor(*small, U'8').slot.rect, smallEight);
  // This '9' is first drawn at size 12 right after one at 48, so a height equal to the small '8'
  // shows that the face was switched back to the right size.
  EXPECT_EQ(fonts.GlyphFor(*small, U'9').slot.rect.height, smallEight.height);

  // Sizes below 1 count as 1 and sizes above kMaxPixelSize as that maximum; comparing pointers
  // shows that they share one cache entry.
  EXPECT_EQ(fonts.Find(kBold, 0), fonts.Find(kBold, 1));
  EXPECT_EQ(fonts.Find(kBold, -5), fonts.Find(kBold, 1));
  EXPECT_EQ(fonts.Find(kBold, 100000), fonts.Find(kBold, platform::text::kMaxPixelSize));
}

}  // namespace

namespace {

// Text at ever new sizes (a window resized again and again) must not grow the glyph cache
// without end: trimmed between frames, it stays within its budget and lays text out as before.
TEST(FontLibrary, GlyphCacheStaysWithinItsBudgetWhenTrimmedBetweenFrames) {
  FontLibrary fonts;
  text_test::AddShippedFonts(fonts);
  // 2 MiB, or 2097152 bytes; starting with a size_t keeps the whole product in that type.
  constexpr std::size_t kBudget = std::size_t{2} * 1024 * 1024;
  std::vector<platform::text::GlyphQuad> first;
  // This layout, made before any trimming, is the reference for the comparison at the end.
  ASSERT_TRUE(platform::text::LayoutText(fonts, {kRegular, 40}, "Level 12", first));
  std::size_t largest = 0;
  // Sizes 8, 11, 14 and so on up to 398 give 131 different sizes, each needing glyphs of its own.
  for (int size = 8; size < 400; size += 3) {
    std::vector<platform::text::GlyphQuad> quads;
    ASSERT_TRUE(platform::text::LayoutText(fonts, {kRegular, size}, "Level 12", quads));
    // Measured before the trim, while this size's glyphs are still in the atlas.
    largest = std::max(largest, fonts.Atlas().Bytes());
    fonts.TrimCache(kBudget);
    EXPECT_LE(fonts.Atlas().Bytes(), kBudget);
  }
  // One frame's texts may take more before the trim; the trim is what bounds a long run.
  EXPECT_GT(largest, 0u);
  std::vector<platform::text::GlyphQuad> again;
  ASSERT_TRUE(platform::text::LayoutText(fonts, {kRegular, 40}, "Level 12", again));
  // The loop indexes both lists, so a different length has to stop the test here.
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].x0, first[i].x0);
    // Only position and width are compared, because a glyph drawn again after a trim may land
    // elsewhere in the atlas.
    EXPECT_EQ(again[i].source.width, first[i].source.width);
  }
  // The budget equals the current size, so the limit is inclusive: there is nothing to trim and
  // the call returns false.
  EXPECT_FALSE(fonts.TrimCache(fonts.Atlas().Bytes()));
}

}  // namespace
