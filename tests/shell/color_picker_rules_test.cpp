/*
 * Checks the colour family derived from one picked colour and the mapping from a world position on
 * the palette picture to a pixel. PickedColors::From is compared with worked values for white and
 * black, then at the exact edges of the hue range that decides the highlight, and with a
 * transparent pick. PalettePixelAt is called with positions inside, on the edge of and far outside
 * a picture, including infinities and NaN. Neither needs an engine or a scene, so the tests share
 * only constants and small helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/application_model.h"
#include "shell/color_picker/picked_colors.h"

namespace shell {
namespace {

using platform::Color;

constexpr float kEps = 1e-5f;
const Color kLightBlue{154 / 255.0f, 215 / 255.0f, 246 / 255.0f, 1.0f};
const Color kPaleYellow{244 / 255.0f, 244 / 255.0f, 154 / 255.0f, 1.0f};

void ExpectNear(const Color& actual, const Color& expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, kEps) << what;
  EXPECT_NEAR(actual.g, expected.g, kEps) << what;
  EXPECT_NEAR(actual.b, expected.b, kEps) << what;
  EXPECT_NEAR(actual.a, expected.a, kEps) << what;
}

// Asks the model's own conversion, so the tests and the model agree on the hue down to the last
// bit.
float HueOf(const Color& c) {
  float h = 0.0f, s = 0.0f, l = 0.0f;
  model::ApplicationModel::RGB2HSL(c, h, s, l);
  return h;
}

// A green with a little blue whose hue is exactly `hue` in float: with green largest and red
// smallest the hue is (2 + blue) / 6, so try every float for blue near 6 hue - 2.
Color GreenWithHueExactly(float hue) {
  // For hue 0.38 the guess is 6 * 0.38 - 2 = 0.28. The formula holds only while blue stays from 0
  // to 1, that is for hues from 1/3 to 1/2.
  const float guess = 6.0f * hue - 2.0f;
  // nextafter moves to the neighbouring float, so no candidate is skipped; near 0.28 that is
  // several hundred thousand tries at most.
  for (float blue = guess - 0.01f; blue < guess + 0.01f; blue = std::nextafter(blue, 1.0f)) {
    if (HueOf({0.0f, 1.0f, blue, 1.0f}) == hue) return {0.0f, 1.0f, blue, 1.0f};
  }
  ADD_FAILURE() << "no blue gives hue " << hue;
  return {};
}

TEST(PickedColors, WhiteAndBlackGiveTheWorkedFamilies) {
  const PickedColors white = PickedColors::From(Color::White());
  ExpectNear(white.MainColor, Color::White(), "white main");
  ExpectNear(white.TextColor, {0.2f, 0.2f, 0.2f, 1.0f}, "white text");
  ExpectNear(white.BorderDarkColor, {0.65f, 0.65f, 0.65f, 1.0f}, "white dark border");
  ExpectNear(white.BorderLightColor, Color::White(), "white light border");
  ExpectNear(white.BackgroundColor, Color::White(), "white background");

  const PickedColors black = PickedColors::From(Color::Black());
  ExpectNear(black.TextColor, Color::Black(), "black text");
  ExpectNear(black.BorderDarkColor, Color::Black(), "black dark border");
  ExpectNear(black.BorderLightColor, {0.45f, 0.45f, 0.45f, 1.0f}, "black light border");
  ExpectNear(black.BackgroundColor, {0.75f, 0.75f, 0.75f, 1.0f}, "black background");
}

TEST(PickedColors, HighlightIsPaleYellowOnlyStrictlyBetweenTheBounds) {
  const Color atLower = GreenWithHueExactly(0.38f);
  const Color atUpper{0.5f, 0.0f, 1.0f, 1.0f};  // violet: hue 4.5 / 6
  // The bounds are strict, so a hue off by one bit would test the wrong side. 0.75 has an exact
  // binary form, which allows plain equality.
  ASSERT_EQ(HueOf(atUpper), 0.75f);
  struct Case {
    const char* what;
    Color picked;
    Color highlight;
  };
  const Case cases[] = {
      {"hue exactly 0.38", atLower, kLightBlue},
      {"hue exactly 0.75", atUpper, kLightBlue},
      {"hue 0.5 (cyan)", {0.0f, 1.0f, 1.0f, 1.0f}, kPaleYellow},
      {"grey (hue 0)", {0.5f, 0.5f, 0.5f, 1.0f}, kLightBlue},
      {"red (hue 1)", {1.0f, 0.0f, 0.0f, 1.0f}, kLightBlue},
  };
  for (const Case& c : cases) {
    const PickedColors colors = PickedColors::From(c.picked);
    ExpectNear(colors.HighlightColor, c.highlight, c.what);
    EXPECT_FLOAT_EQ(colors.Hue, HueOf(c.picked)) << c.what;
  }
}

TEST(PickedColors, AlphaIsCarriedThroughAsPicked) {
  const PickedColors colors = PickedColors::From({1.0f, 0.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(colors.MainColor.a, 0.0f);
  // Lerping towards opaque black or white moves alpha too.
  EXPECT_NEAR(colors.TextColor.a, 0.8f, kEps);
  // The picked alpha is 0, so these values are the lerp shares themselves: 0.8 towards black for
  // the text and 0.75 towards white for the background.
  EXPECT_NEAR(colors.BackgroundColor.a, 0.75f, kEps);
}

TEST(PalettePixelAt, TruncatesInsideAndClampsOutside) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    platform::Vec2 world;
    PixelIndex pixel;
  };
  // A 400 x 300 picture: world 0..4 by 0..3.
  const Case cases[] = {
      {{0.0f, 0.0f}, {0, 0}},      {{1.239f, 2.001f}, {123, 200}}, {{3.999f, 2.999f}, {399, 299}},
      {{4.0f, 3.0f}, {399, 299}},  {{-0.004f, 0.5f}, {0, 50}},     {{-7.0f, -1.0f}, {0, 0}},
      {{25.0f, 1.0f}, {399, 100}}, {{1e30f, -1e30f}, {399, 0}},    {{kInf, -kInf}, {399, 0}},
      {{kNaN, kNaN}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PalettePixelAt(c.world, 400, 300), c.pixel) << c.world.x << ", " << c.world.y;
  }
  // An empty picture has no last pixel to clamp to; the answer is still 0, 0 and not -1.
  EXPECT_EQ(PalettePixelAt({2.0f, 2.0f}, 0, 0), (PixelIndex{0, 0}));
}

}  // namespace
}  // namespace shell
