/*
 * Checks how SizeRun splits a wanted text size into a rasterised pixel size and a leftover stretch
 * per axis. The tests compare calls with one another or with kMaxPixelSize, not with fixed pixel
 * figures, so other font metrics need not break them. The fixture loads the shipped fonts anew for
 * each test, and the fifth argument stays at 100 throughout.
 */
#include "platform/text/run_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shipped_fonts.h"

namespace {

using platform::Vec2;
using platform::text::FontLibrary;
using platform::text::RunSizing;
using platform::text::SizeRun;

class RunSizingTest : public ::testing::Test {
 protected:
  void SetUp() override { text_test::AddShippedFonts(fonts_); }
  FontLibrary fonts_;
};

// A label grown through its object's scale must be drawn larger, exactly as if its line
// height had grown: the win message and pressed buttons scale their objects.
TEST_F(RunSizingTest, WorldScaleGrowsTheRasterisedSizeLikeTheLineHeight) {
  RunSizing atScale1, scaled, taller;
  ASSERT_TRUE(SizeRun(fonts_, text_test::kBold, 0.5f, Vec2{1.0f, 1.0f}, 100.0f, atScale1));
  ASSERT_TRUE(SizeRun(fonts_, text_test::kBold, 0.5f, Vec2{2.0f, 2.0f}, 100.0f, scaled));
  ASSERT_TRUE(SizeRun(fonts_, text_test::kBold, 1.0f, Vec2{1.0f, 1.0f}, 100.0f, taller));
  EXPECT_EQ(scaled.pixelSize, taller.pixelSize);
  // Each size may be rounded on its own, so doubling can be off by one: 10.4 gives 10 while 20.8
  // gives 21.
  EXPECT_NEAR(scaled.pixelSize, 2 * atScale1.pixelSize, 1);
  EXPECT_FLOAT_EQ(scaled.stretchX, 1.0f);
  EXPECT_FLOAT_EQ(scaled.stretchY, 1.0f);
}

TEST_F(RunSizingTest, UnevenScaleWidensWithoutChangingTheHeight) {
  RunSizing even, wide;
  ASSERT_TRUE(SizeRun(fonts_, text_test::kBold, 0.5f, Vec2{1.0f, 1.0f}, 100.0f, even));
  ASSERT_TRUE(SizeRun(fonts_, text_test::kBold, 0.5f, Vec2{1.5f, 1.0f}, 100.0f, wide));
  EXPECT_EQ(wide.pixelSize, even.pixelSize);
  // The vertical scale alone sets the pixel size; the extra width goes wholly into stretchX.
  EXPECT_FLOAT_EQ(wide.stretchX, 1.5f);
  EXPECT_FLOAT_EQ(wide.stretchY, 1.0f);
}

TEST_F(RunSizingTest, HugeTextIsStretchedBeyondTheLargestRasterisedSize) {
  RunSizing huge;
  ASSERT_TRUE(SizeRun(fonts_, text_test::kBold, 50.0f, Vec2{1.0f, 1.0f}, 100.0f, huge));
  EXPECT_EQ(huge.pixelSize, platform::text::kMaxPixelSize);
  EXPECT_GT(huge.stretchY, 1.0f);
  // Past the cap both axes must stretch alike, or the letters would lose their proportions.
  EXPECT_FLOAT_EQ(huge.stretchX, huge.stretchY);
}

TEST_F(RunSizingTest, UnknownFontFallsBackToTheDefault) {
  RunSizing sizing;
  ASSERT_TRUE(SizeRun(fonts_, "NoSuchFont", 0.5f, Vec2{1.0f, 1.0f}, 100.0f, sizing));
  EXPECT_TRUE(sizing.font.empty());
}

TEST_F(RunSizingTest, NothingIsDrawnForDegenerateSizes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float lineHeight;
    Vec2 scale;
  };
  // NaN compares false with everything, so a test such as "less than or equal to zero" lets it
  // through; line height and scale each get a NaN case.
  for (const Case& c :
       {Case{0.0f, {1.0f, 1.0f}}, Case{0.5f, {1.0f, 0.0f}}, Case{0.5f, {0.0f, 0.0f}},
        Case{nan, {1.0f, 1.0f}}, Case{0.5f, {inf, 1.0f}}, Case{0.5f, {1.0f, nan}}}) {
    RunSizing sizing;
    EXPECT_FALSE(SizeRun(fonts_, text_test::kBold, c.lineHeight, c.scale, 100.0f, sizing))
        << c.lineHeight << " " << c.scale.x << "," << c.scale.y;
  }
  FontLibrary empty;
  RunSizing sizing;
  EXPECT_FALSE(SizeRun(empty, "", 0.5f, Vec2{1.0f, 1.0f}, 100.0f, sizing));
}

}  // namespace
