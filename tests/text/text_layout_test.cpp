/*
 * Runs LayoutText and MeasureText on the shipped fonts and checks the quads and metrics they give.
 * The fixture wraps both calls and reports their failure itself, so the test bodies only compare
 * results, mostly one layout against another instead of against stored coordinates. The y axis
 * points up: the first line has the largest y, and the Top anchor moves the block down by its
 * ascent. The atlas growth test builds its own library with small pages, to check that quads
 * handed out earlier still point at the right pixels.
 */
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "shipped_fonts.h"

namespace {

using platform::text::Align;
using platform::text::FontLibrary;
using platform::text::GlyphQuad;
using platform::text::LayoutText;
using platform::text::MeasureText;
using platform::text::TextMetrics;
using platform::text::TextStyle;
using platform::text::VerticalAnchor;
using text_test::kBold;

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { text_test::AddShippedFonts(fonts_); }

  std::vector<GlyphQuad> Layout(std::string_view text, Align align = Align::Left,
                                VerticalAnchor vertical = VerticalAnchor::Baseline, int size = 32) {
    std::vector<GlyphQuad> quads;
    EXPECT_TRUE(LayoutText(fonts_, {kBold, size, align, vertical}, text, quads));
    return quads;
  }
  TextMetrics Measure(std::string_view text, int size = 32, std::string_view font = kBold) {
    TextMetrics m;
    EXPECT_TRUE(MeasureText(fonts_, {font, size}, text, m));
    return m;
  }

  // GoogleTest builds a new fixture object for each test, so a default font changed in one test
  // does not reach the next.
  FontLibrary fonts_;
};

float MinX(const std::vector<GlyphQuad>& q) {
  // An empty list returns this start value, so callers must know that quads exist. With none, MinX
  // plus MaxX is 1e9 - 1e9 = 0, which would pass for a centred line.
  float v = 1e9f;
  for (const auto& g : q) v = std::min(v, g.x0);
  return v;
}
float MaxX(const std::vector<GlyphQuad>& q) {
  float v = -1e9f;
  for (const auto& g : q) v = std::max(v, g.x1);
  return v;
}
float MinY(const std::vector<GlyphQuad>& q) {
  float v = 1e9f;
  for (const auto& g : q) v = std::min(v, g.y0);
  return v;
}
float MaxY(const std::vector<GlyphQuad>& q) {
  float v = -1e9f;
  for (const auto& g : q) v = std::max(v, g.y1);
  return v;
}

TEST_F(TextLayoutTest, WidthGrowsWithEveryCharacter) {
  for (const std::string unit : {"1", "W", "i", "8 "}) {
    SCOPED_TRACE(unit);
    std::string text;
    float lastWidth = 0.0f;
    float lastRight = -1e9f;
    for (int n = 1; n <= 12; ++n) {
      text += unit;
      const TextMetrics m = Measure(text);
      EXPECT_GT(m.width, lastWidth) << text;
      const auto quads = Layout(text);
      // A space adds no quad: after three rounds of "8 " the text has six characters but three
      // quads.
      EXPECT_EQ(quads.size(), static_cast<std::size_t>(n)) << text;  // one per visible glyph
      EXPECT_GT(MaxX(quads), lastRight) << text;
      lastWidth = m.width;
      lastRight = MaxX(quads);
    }
  }
  // Twice the size should give about twice the width; 1.8 leaves room for advances that do not
  // scale exactly.
  EXPECT_GT(Measure("8", 64).width, 1.8f * Measure("8", 32).width);
}

TEST_F(TextLayoutTest, AlignmentShiftsEachLineAgainstTheAnchor) {
  for (const char* text : {"1", "12", "Level 7", "WWW", "0/15"}) {
    SCOPED_TRACE(text);
    const float width = Measure(text).width;
    const auto left = Layout(text, Align::Left);
    const auto center = Layout(text, Align::Center);
    const auto right = Layout(text, Align::Right);
    ASSERT_EQ(left.size(), center.size());
    ASSERT_EQ(left.size(), right.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
      // Same glyphs on the same rows, only moved sideways by whole pixels.
      EXPECT_EQ(right[i].x0, left[i].x0 - width);
      // Half of an odd width falls between pixels: a width of 21 asks for a shift of 10.5, yet the
      // glyph must land on a whole pixel, hence the tolerance of one.
      EXPECT_NEAR(center[i].x0, left[i].x0 - width / 2.0f, 1.0f);
      EXPECT_EQ(center[i].x0, std::floor(center[i].x0));
      for (const auto* other : {&center[i], &right[i]}) {
        EXPECT_EQ(other->y0, left[i].y0);
        EXPECT_EQ(other->source, left[i].source);
        EXPECT_EQ(other->x1 - other->x0, left[i].x1 - left[i].x0);
      }
    }
    // Left starts at the anchor, right ends there, centre straddles it.
    EXPECT_NEAR(MinX(left), 0.0f, 4.0f);
    // A glyph has some blank space inside its advance, so its visible edge may stop a few pixels
    // short of the anchor.
    EXPECT_NEAR(MaxX(right), 0.0f, 4.0f);
    EXPECT_NEAR((MinX(center) + MaxX(center)) / 2.0f, 0.0f, 2.5f);
  }
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndAlignOnTheirOwn) {
  const TextMetrics m = Measure("11\n1111\n1");
  EXPECT_EQ(m.lines, 3);
  // The block is as wide as its longest line, here the middle one.
  EXPECT_EQ(m.width, Measure("1111").width);
  // Three lines have two steps between baselines, so lineHeight counts twice, with one ascent
  // above and one descent below.
  EXPECT_FLOAT_EQ(m.height, m.ascent + m.descent + 2.0f * m.lineHeight);

  const auto quads = Layout("11\n1111\n1", Align::Center);
  // 2 + 4 + 1 digits; the newlines give no quads.
  ASSERT_EQ(quads.size(), 7u);
  // Group by line (all glyphs are '1', so equal rows mean the same line).
  std::map<float, std::vector<GlyphQuad>, std::greater<>> lines;
  // The map sorts by descending y, so iteration runs from the top line to the bottom one and rows
  // comes out in reading order.
  for (const auto& q : quads) lines[q.y0].push_back(q);
  ASSERT_EQ(lines.size(), 3u);
  std::vector<float> rows;
  for (const auto& [y, line] : lines) {
    rows.push_back(y);
    EXPECT_NEAR((MinX(line) + MaxX(line)) / 2.0f, 0.0f, 2.5f) << "line at " << y;
  }
  EXPECT_EQ(lines.begin()->second.size(), 2u);  // the first line is on top
  EXPECT_NEAR(rows[0] - rows[1], m.lineHeight, 1.0f);
  EXPECT_NEAR(rows[1] - rows[2], m.lineHeight, 1.0f);

  // Newlines separate lines, so two of them make three lines, all blank. By the same count the
  // empty text below is one line and keeps its height.
  const TextMetrics blank = Measure("\n\n");
  EXPECT_EQ(blank.lines, 3);
  EXPECT_EQ(blank.width, 0.0f);
  EXPECT_TRUE(Layout("\n\n").empty());
  const TextMetrics empty = Measure("");
  EXPECT_EQ(empty.lines, 1);
  EXPECT_EQ(empty.width, 0.0f);
  EXPECT_GT(empty.height, 0.0f);
}

TEST_F(TextLayoutTest, VerticalAnchorMovesTheBlockOntoTheAnchor) {
  const std::string text = "Ag\nHy";
  const TextMetrics m = Measure(text);
  const auto base = Layout(text);
  struct Case {
    VerticalAnchor anchor;
    float expectedShift;
  };
  // Distance from the first baseline down to the bottom of the block: one step to the second
  // baseline, then its descent.
  const float below = m.descent + m.lineHeight;
  // Around the first baseline the block reaches from +ascent to -below, and each shift brings the
  // chosen point to zero. With ascent 30 and below 46, Top moves by -30, Bottom by +46, and Middle
  // by +8, since the centre lies at (30 - 46) / 2 = -8.
  const Case cases[] = {
      {VerticalAnchor::Baseline, 0.0f},
      {VerticalAnchor::Top, -m.ascent},
      {VerticalAnchor::Bottom, below},
      {VerticalAnchor::Middle, -(m.ascent - below) / 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    const auto quads = Layout(text, Align::Left, c.anchor);
    ASSERT_EQ(quads.size(), base.size());
    // The first quad sets the shift, which may be rounded by up to half a pixel. The others must
    // then match it exactly, so the block moves as one piece.
    const float shift = quads[0].y0 - base[0].y0;
    EXPECT_NEAR(shift, c.expectedShift, 0.5f);
    for (std::size_t i = 0; i < quads.size(); ++i) {
      EXPECT_EQ(quads[i].y0 - base[i].y0, shift);
      EXPECT_EQ(quads[i].x0, base[i].x0);
    }
  }
  // The glyphs stay inside the block the anchor describes.
  EXPECT_LE(MaxY(Layout(text, Align::Left, VerticalAnchor::Top)), 1.0f);
  EXPECT_GE(MinY(Layout(text, Align::Left, VerticalAnchor::Bottom)), -1.0f);
}

TEST_F(TextLayoutTest, KerningTightensPairsTheFontKerns) {
  // The pair is closer than its two glyphs set apart, and the glyphs are unchanged.
  const float pair = Measure("AV").width;
  const float apart = Measure("A").width + Measure("V").width;
  // The margin of a full pixel keeps a small rounding difference from passing as kerning.
  EXPECT_LT(pair, apart - 1.0f);
  EXPECT_EQ(Measure("11").width, 2 * Measure("1").width);  // digits are not kerned
}

TEST_F(TextLayoutTest, ControlCharactersAreSkipped) {
  const auto plain = Layout("12");
  // Equal quads also prove that a tab adds no advance: otherwise the 2 would sit further right.
  EXPECT_EQ(Layout("1\t2\r"), plain);
  // The length is given because a plain C string would end at the NUL. The literal is split
  // because "\02" would be read as a single octal escape.
  EXPECT_EQ(Layout(std::string("1\0"
                               "2",
                               3)),
            plain);
  // Split for a similar reason: a hex escape takes in all hex digits that follow, so the 2 would
  // become part of it.
  EXPECT_EQ(Measure("1\x7f"
                    "2")
                .width,
            Measure("12").width);
}

TEST_F(TextLayoutTest, AnyBytesLayOutWithoutCrashing) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t quads;
  };
  // Each byte of a malformed sequence draws a replacement of its own: the truncated case has the 1
  // plus two broken bytes, so three quads. A valid character that the font lacks still draws one
  // quad, and the space in the first case draws none.
  const Case cases[] = {
      {"latin-1", "\xc3\xa9t\xc3\xa9 \xc3\x84\xc3\x96\xc3\x9c\xc3\x9f", 7},
      {"stray bytes", "\xff\xfe", 2},
      {"truncated", "1\xe2\x82", 3},
      {"overlong", "\xc0\xaf", 2},
      {"surrogate", "\xed\xa0\x80", 3},
      {"euro", "\xe2\x82\xac", 1},
      {"outside the font", "\xf0\x9f\x82\xa1\xe4\xb8\x80", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto quads = Layout(c.text, Align::Center);
    EXPECT_EQ(quads.size(), c.quads);
    for (const auto& q : quads) {
      ASSERT_NE(q.atlas, nullptr);
      // No quad may be empty or flipped, replacements included.
      EXPECT_LT(q.x0, q.x1);
      EXPECT_LT(q.y0, q.y1);
      EXPECT_LE(q.source.x + q.source.width, q.atlas->Width());
      EXPECT_LE(q.source.y + q.source.height, q.atlas->Height());
    }
  }
  // Every byte value, in every position.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_FALSE(Layout(all).empty());
  EXPECT_GT(Measure(all).width, 0.0f);
}

TEST_F(TextLayoutTest, UnknownFontIsAnErrorWithNothingToDraw) {
  std::vector<GlyphQuad> quads = Layout("stale");
  TextMetrics metrics;
  // Stale values go in first, so the checks below show that a failed call clears its outputs and
  // does not just leave them alone.
  metrics.width = 99.0f;
  EXPECT_FALSE(LayoutText(fonts_, {"NoSuchFont", 32}, "12", quads, &metrics));
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(metrics, TextMetrics{});
  EXPECT_FALSE(MeasureText(fonts_, {"NoSuchFont", 32}, "12", metrics));
  EXPECT_EQ(metrics, TextMetrics{});

  FontLibrary none;
  EXPECT_FALSE(LayoutText(none, {"", 32}, "12", quads));
  EXPECT_TRUE(quads.empty());
}

TEST_F(TextLayoutTest, EmptyFontNameMeansTheDefaultFont) {
  std::vector<GlyphQuad> byDefault;
  ASSERT_TRUE(LayoutText(fonts_, {"", 32}, "Ok 12", byDefault));
  // Bold is the default once the shipped fonts are loaded, and Layout asks for bold by name.
  EXPECT_EQ(byDefault, Layout("Ok 12"));
  ASSERT_TRUE(fonts_.SetDefaultFont(text_test::kRegular));
  ASSERT_TRUE(LayoutText(fonts_, {"", 32}, "Ok 12", byDefault));
  std::vector<GlyphQuad> regular;
  ASSERT_TRUE(LayoutText(fonts_, {text_test::kRegular, 32}, "Ok 12", regular));
  EXPECT_EQ(byDefault, regular);
  // Guards the comparison above: if both fonts gave the same quads, changing the default would
  // prove nothing. It also shows that asking for bold by name ignores the default.
  EXPECT_NE(byDefault, Layout("Ok 12"));
}

TEST_F(TextLayoutTest, LayoutAndMeasureAgree) {
  for (const char* text : {"1", "Level 12\n3 of 16", "Tap  here"}) {
    SCOPED_TRACE(text);
    std::vector<GlyphQuad> quads;
    TextMetrics fromLayout;
    // Right alignment is deliberate: Measure leaves the alignment unset, so equal metrics show
    // that they do not depend on it.
    ASSERT_TRUE(LayoutText(fonts_, {kBold, 28, Align::Right}, text, quads, &fromLayout));
    EXPECT_EQ(fromLayout, Measure(text, 28));
  }
}

// Copies the atlas pixels a quad points at.
std::vector<platform::Color32> PixelsOf(const GlyphQuad& q) {
  std::vector<platform::Color32> out;
  for (int y = 0; y < q.source.height; ++y) {
    for (int x = 0; x < q.source.width; ++x) {
      out.push_back(q.atlas->GetPixel(q.source.x + x, q.source.y + y));
    }
  }
  return out;
}

TEST(TextLayoutAtlasGrowth, EarlierGlyphsStayValidWhenTheAtlasGrows) {
  FontLibrary fonts(128);  // small pages, so growth comes quickly
  text_test::AddShippedFonts(fonts);
  const TextStyle style{kBold, 30, Align::Center};
  std::vector<GlyphQuad> first;
  ASSERT_TRUE(LayoutText(fonts, style, "0123456789", first));
  const int pagesBefore = fonts.Atlas().PageCount();
  std::vector<std::vector<platform::Color32>> pixels;
  // The pixels are copied before the atlas grows, because the quads merely point into its pages
  // and would show any later overwriting as their own content.
  for (const auto& q : first) pixels.push_back(PixelsOf(q));

  std::vector<GlyphQuad> other;
  // Several sizes force many new glyphs into the atlas. The last one, 200, is larger than the page
  // side of 128, so glyphs too big for a normal page can occur too.
  for (int size : {30, 45, 60, 200}) {
    ASSERT_TRUE(LayoutText(fonts, {kBold, size},
                           "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz", other));
    ASSERT_TRUE(LayoutText(fonts, {text_test::kRegular, size}, "\xc3\x80\xc3\x89\xc3\x96", other));
  }
  EXPECT_GT(fonts.Atlas().PageCount(), pagesBefore + 3);

  std::vector<GlyphQuad> again;
  ASSERT_TRUE(LayoutText(fonts, style, "0123456789", again));
  // The digits must be found again in their old places, not added a second time.
  EXPECT_EQ(again, first);
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Reads through the old quads, so both their page pointers and the pixels behind them must
    // have survived the growth.
    EXPECT_EQ(PixelsOf(first[i]), pixels[i]) << i;
    // Something was drawn: a digit has covered pixels.
    EXPECT_TRUE(std::any_of(pixels[i].begin(), pixels[i].end(),
                            [](const platform::Color32& c) { return c.a > 128; }));
  }
}

}  // namespace
