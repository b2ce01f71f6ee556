/*
 * Checks where text glyphs land on screen, chiefly by holding the placer's rectangles against the
 * pixels the software renderer draws for the same run and camera. Both take the same font library
 * by pointer, so a difference between them comes from placement and not from the font data.
 * Further tests cover font fallback, snapping to whole pixels and runs that yield no glyphs.
 */
#include "platform/sdl/text_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/headless/software_renderer.h"
#include "platform/text/font_library.h"

namespace {

using platform::RenderText;
using platform::TextAlignment;
using platform::Vec2;
using platform::sdl::PlacedGlyph;
using platform::sdl::TextPlacer;

// 100 pixels a world unit, centred on the origin.
platform::Camera CameraOfSize(int width, int height) {
  platform::Camera camera;
  camera.SetScreenSize(width, height);
  // The orthographic size is half the visible height in world units: a height of 200 gives 1.0, so
  // 2 units span 200 pixels.
  camera.SetOrthographicSize(static_cast<float>(height) / 200.0f);
  camera.SetPosition({0.0f, 0.0f, -10.0f});
  return camera;
}

RenderText TextRun(std::string_view text, float size) {
  RenderText run;
  run.font = "DejaVuSans-Bold";
  run.text = text;
  run.size = size;
  run.color = platform::Color::White();
  return run;
}

class TextPlacement : public testing::Test {
 protected:
  // A fatal failure here makes googletest skip the test body, so tests can count on fonts having
  // been added.
  void SetUp() override {
    ASSERT_GT(fonts_.AddFontDirectory(std::string(NONOGRAM_DATA_DIR) + "/fonts"), 0);
    fonts_.SetDefaultFont("DejaVuSans");
  }

  platform::text::FontLibrary fonts_;
};

// Starts inside out, so the first min and max replace the initial values, and a box that never
// grew still has x1 below x0 and counts as empty.
struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool Empty() const { return x1 < x0; }
};

struct PlacementCase {
  std::string name;
  std::string text;
  float size;
  TextAlignment alignment;
  Vec2 scale;
  Vec2 anchor;
  int screenWidth;
  int screenHeight;
};

// Test names say which case failed; the parameter prints as its name.
void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.name;
}

class PlacementMatchesSoftware : public TextPlacement,
                                 public testing::WithParamInterface<PlacementCase> {};

// Where the placer puts glyphs is where the software renderer puts ink: the box of the drawn
// pixels lies within the placed glyph rectangles and reaches (nearly) to their edges.
TEST_P(PlacementMatchesSoftware, InkLiesWhereTheGlyphsArePlaced) {
  const PlacementCase& c = GetParam();
  platform::RenderList list;
  list.camera = CameraOfSize(c.screenWidth, c.screenHeight);
  // With white text on black, a pixel whose red is above 0 was touched by a glyph, faint edges
  // included.
  list.clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
  RenderText run = TextRun(c.text, c.size);
  run.alignment = c.alignment;
  run.scale = c.scale;
  run.anchor = c.anchor;
  list.texts.push_back(run);
  list.commands.push_back({platform::RenderCommand::Kind::Text, 0, 0, 0, false});

  // The picture starts at 0x0 and its size is read after Render, so Render has to give it one;
  // otherwise ink stays empty and the assertion stops the test.
  platform::Picture screen(0, 0);
  platform::headless::SoftwareRenderer(&fonts_).Render(list, screen);
  Box ink;
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      if (screen.GetPixel(x, y).r == 0) continue;
      ink.x0 = std::min(ink.x0, static_cast<float>(x));
      ink.y0 = std::min(ink.y0, static_cast<float>(y));
      // The right and bottom edges are exclusive: a lone pixel at x = 10 gives a box from 10 to
      // 11.
      ink.x1 = std::max(ink.x1, static_cast<float>(x + 1));
      ink.y1 = std::max(ink.y1, static_cast<float>(y + 1));
    }
  }
  ASSERT_FALSE(ink.Empty());

  TextPlacer placer(&fonts_);
  Box placed;
  for (const PlacedGlyph& g : placer.Place(list.camera, run)) {
    ASSERT_NE(g.atlas, nullptr);
    placed.x0 = std::min(placed.x0, g.x0);
    placed.y0 = std::min(placed.y0, g.y0);
    placed.x1 = std::max(placed.x1, g.x1);
    placed.y1 = std::max(placed.y1, g.y1);
  }
  ASSERT_FALSE(placed.Empty());
  // Glyph bitmaps may carry a column or row of no coverage at their edges.
  constexpr float kEdge = 2.0f;
  // Placed edges may be fractional, while a partly covered pixel counts whole: with placed.x0 at
  // 10.4, ink may begin at 10.
  EXPECT_GE(ink.x0, std::floor(placed.x0));
  EXPECT_GE(ink.y0, std::floor(placed.y0));
  EXPECT_LE(ink.x1, std::ceil(placed.x1));
  EXPECT_LE(ink.y1, std::ceil(placed.y1));
  // Containment alone would pass for rectangles far too large, so the edges must also lie close
  // together.
  EXPECT_NEAR(ink.x0, placed.x0, kEdge);
  EXPECT_NEAR(ink.y0, placed.y0, kEdge);
  EXPECT_NEAR(ink.x1, placed.x1, kEdge);
  EXPECT_NEAR(ink.y1, placed.y1, kEdge);
}

// At 100 pixels a unit, an anchor x of 0.3 lies 30 pixels from the centre of the 400-pixel screen.
// The last row's size is 12 times that of the first, so it gets a larger screen.
INSTANTIATE_TEST_SUITE_P(
    Runs, PlacementMatchesSoftware,
    testing::Values(
        PlacementCase{
            "Centred", "Hg 12", 0.5f, TextAlignment::Center, {1, 1}, {0.3f, -0.1f}, 400, 200},
        PlacementCase{
            "LeftAligned", "Hg 12", 0.5f, TextAlignment::Left, {1, 1}, {-1.5f, 0.2f}, 400, 200},
        PlacementCase{
            "RightAligned", "Hg 12", 0.5f, TextAlignment::Right, {1, 1}, {1.5f, 0.2f}, 400, 200},
        PlacementCase{"TwoLines", "12\n345", 0.4f, TextAlignment::Center, {1, 1}, {0, 0}, 400, 200},
        PlacementCase{"SqueezedByTheObjectsScale",
                      "WIDE",
                      0.5f,
                      TextAlignment::Center,
                      {0.5f, 1.0f},
                      {0.11f, 0.07f},
                      400,
                      200},
        PlacementCase{"StretchedBeyondTheLargestSize",
                      "H",
                      6.0f,
                      TextAlignment::Center,
                      {1, 1},
                      {0, 0},
                      1000,
                      800}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST_F(TextPlacement, UnknownFontsUseTheDefaultFont) {
  const platform::Camera camera = CameraOfSize(400, 200);
  TextPlacer placer(&fonts_);
  RenderText run = TextRun("Ag", 0.5f);
  run.font = "NoSuchFont";
  const std::vector<PlacedGlyph> unknown = placer.Place(camera, run);
  run.font = "";
  const std::vector<PlacedGlyph> fallback = placer.Place(camera, run);
  // The sizes are compared before the loop indexes both lists, and the next check keeps two empty
  // results from passing as equal.
  ASSERT_EQ(unknown.size(), fallback.size());
  ASSERT_FALSE(unknown.empty());
  for (std::size_t i = 0; i < unknown.size(); ++i) {
    EXPECT_EQ(unknown[i].source, fallback[i].source);
    EXPECT_EQ(unknown[i].x0, fallback[i].x0);
  }
}

TEST_F(TextPlacement, UnscaledTextSitsOnWholePixels) {
  const platform::Camera camera = CameraOfSize(400, 200);
  TextPlacer placer(&fonts_);
  RenderText run = TextRun("Ag", 0.5f);
  // At 100 pixels a unit the anchor is 12.34 and 5.67 pixels from the centre, so placement without
  // rounding would fail below.
  run.anchor = {0.1234f, 0.0567f};
  for (const PlacedGlyph& g : placer.Place(camera, run)) {
    EXPECT_EQ(g.x0, std::round(g.x0));
    EXPECT_EQ(g.y0, std::round(g.y0));
    // A glyph is as wide on screen as in the atlas, so its columns map one to one onto pixels.
    EXPECT_EQ(g.x1 - g.x0, static_cast<float>(g.source.width));
  }
}

struct NothingCase {
  std::string name;
  RenderText run;
};

void PrintTo(const NothingCase& c, std::ostream* os) {
  *os << c.name;
}

class TextPlacementDrawsNothing : public TextPlacement,
                                  public testing::WithParamInterface<NothingCase> {};

TEST_P(TextPlacementDrawsNothing, ForRunsThatShowNothing) {
  TextPlacer placer(&fonts_);
  EXPECT_TRUE(placer.Place(CameraOfSize(400, 200), GetParam().run).empty());
}

// Takes the run by value, so a temporary from TextRun can be altered inside the table below.
RenderText WithColor(RenderText run, platform::Color color) {
  run.color = color;
  return run;
}

// The last row does have characters, but spaces carry no ink and must not produce glyph entries.
INSTANTIATE_TEST_SUITE_P(
    Runs, TextPlacementDrawsNothing,
    testing::Values(NothingCase{"Empty", TextRun("", 0.5f)},
                    NothingCase{"ZeroSize", TextRun("A", 0.0f)},
                    NothingCase{"NotANumberSize", TextRun("A", std::nanf(""))},
                    NothingCase{"Transparent", WithColor(TextRun("A", 0.5f), {1, 1, 1, 0})},
                    NothingCase{"OnlySpaces", TextRun("   ", 0.5f)}),
    [](const testing::TestParamInfo<NothingCase>& info) { return info.param.name; });

// Uses no fixture, since that would load fonts: the placer must accept a null library and return
// no glyphs.
TEST(TextPlacementWithoutFonts, PlacesNothing) {
  TextPlacer placer(nullptr);
  platform::Camera camera;
  RenderText run;
  run.text = "A";
  EXPECT_TRUE(placer.Place(camera, run).empty());
}

}  // namespace
