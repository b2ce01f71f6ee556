/*
 * Tests how one stored tile colour yields the whole theme, along with the colour conversions and
 * number texts beneath it. The theme tests put text under "TileColor" in prefs, call LoadColors
 * and read the results from static members of ApplicationModel. Readable text sets all six colours
 * and returns true; otherwise only the tile is set, to grey, and the call returns false. The
 * conversion tests need no fixture and call the functions directly.
 */
#include "model/colors.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "model/application_model.h"
#include "model/color_text.h"
#include "model/float_text.h"
#include "model_fixture.h"

namespace model {
namespace {

using M = ApplicationModel;
using platform::Color;

// For computed channels only. Where a value must be passed on unchanged, the tests compare with
// EXPECT_EQ.
constexpr float kEps = 1e-5f;
// The highlight is not blended from the tile like the other colours: it is one of these two
// constants, picked by the tile's hue.
const Color kLightBlue{154 / 255.0f, 215 / 255.0f, 246 / 255.0f, 1.0f};
const Color kLightYellow{244 / 255.0f, 244 / 255.0f, 154 / 255.0f, 1.0f};
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

void ExpectNear(const Color& actual, const Color& expected, const std::string& what = {}) {
  EXPECT_NEAR(actual.r, expected.r, kEps) << what;
  EXPECT_NEAR(actual.g, expected.g, kEps) << what;
  EXPECT_NEAR(actual.b, expected.b, kEps) << what;
  EXPECT_NEAR(actual.a, expected.a, kEps) << what;
}

class ThemeColors : public test::ModelTest {};

TEST_F(ThemeColors, ReadableStoredColoursDeriveAllSix) {
  struct Case {
    const char* stored;
    Color tile;
    Color highlight;
  };
  // Yellow needs a hue between 0.38 and 0.75. Blue has 4 / 6 = 0.667; the last colour has (4 +
  // (0.25 - 0.5) / 0.5) / 6 = 0.583.
  const Case cases[] = {
      {"1,0,0,1", {1, 0, 0, 1}, kLightBlue},
      {"0,0,1,1", {0, 0, 1, 1}, kLightYellow},
      {"0.5,0.5,0.5,1", kGrey, kLightBlue},
      {"0,1,0,1,0.3", {0, 1, 0, 1}, kLightBlue},  // five pieces: the first four count
      {"0.25,0.5,0.75,0.5", {0.25f, 0.5f, 0.75f, 0.5f}, kLightYellow},
  };
  for (const Case& c : cases) {
    prefs.SetString("TileColor", c.stored);
    EXPECT_TRUE(M::LoadColors()) << c.stored;
    ExpectNear(M::TileColor, c.tile, c.stored);
    ExpectNear(M::TextColor, Lerp(c.tile, Color::Black(), 0.8f), c.stored);
    ExpectNear(M::BorderDarkColor, Lerp(c.tile, Color::Black(), 0.35f), c.stored);
    ExpectNear(M::BorderColor, Lerp(c.tile, Color::White(), 0.45f), c.stored);
    ExpectNear(M::BackgroundColor, Lerp(c.tile, Color::White(), 0.75f), c.stored);
    ExpectNear(M::HighlightColor, c.highlight, c.stored);
    // Readable text is not rewritten, so even the unused fifth piece stays.
    EXPECT_EQ(prefs.GetString("TileColor"), c.stored);
  }
}

TEST_F(ThemeColors, RedGivesTheWorkedValues) {
  prefs.SetString("TileColor", "1,0,0,1");
  ASSERT_TRUE(M::LoadColors());
  // Three quarters of the way to white lifts green and blue from 0 to 0.75; four fifths of the way
  // to black leaves 1 - 0.8 = 0.2 of the red.
  ExpectNear(M::BackgroundColor, {1, 0.75f, 0.75f, 1});
  ExpectNear(M::TextColor, {0.2f, 0, 0, 1});
}

TEST_F(ThemeColors, NoStoredColourGivesGreyTileAndLeavesTheRest) {
  // An arbitrary marker colour; finding it unchanged shows that the derived colours were not
  // computed.
  M::TextColor = {0.1f, 0.2f, 0.3f, 0.4f};
  EXPECT_FALSE(M::LoadColors());
  EXPECT_EQ(M::TileColor, kGrey);
  EXPECT_EQ(M::TextColor, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  // A missing key is not created, unlike an unreadable value, which the next test expects to be
  // replaced.
  EXPECT_FALSE(prefs.HasKey("TileColor"));
}

TEST_F(ThemeColors, UnreadableStoredColourIsReplacedByGrey) {
  // These cover an empty value, too few pieces, pieces that are empty or not numbers, wrong
  // separators, spaces after commas, and numbers that are not finite.
  const char* cases[] = {"",       "1,0,0",   "0.5",        "a,b,c,d",   "1,0,x,1",  "1,0,0,",
                         ",1,0,0", "1;0;0;1", "1, 0, 0, 1", "nan,0,0,1", "inf,0,0,1"};
  for (const char* stored : cases) {
    prefs.SetString("TileColor", stored);
    M::TextColor = {0.1f, 0.2f, 0.3f, 0.4f};
    const int saves = prefs.SaveCount();
    EXPECT_FALSE(M::LoadColors()) << stored;
    EXPECT_EQ(M::TileColor, kGrey) << stored;
    EXPECT_EQ(M::TextColor, (Color{0.1f, 0.2f, 0.3f, 0.4f})) << stored;
    EXPECT_EQ(prefs.GetString("TileColor"), "0.5,0.5,0.5,1") << stored;
    // The repaired value is saved once, straight away, so the next load finds readable text.
    EXPECT_EQ(prefs.SaveCount(), saves + 1) << stored;
  }
  // An int under the key is no colour either.
  prefs.SetInt("TileColor", 3);
  EXPECT_FALSE(M::LoadColors());
  EXPECT_EQ(prefs.GetString("TileColor"), "0.5,0.5,0.5,1");
}

TEST_F(ThemeColors, HighlightIsYellowOnlyStrictlyInsideTheHueBand) {
  struct Case {
    Color tile;
    float hue;
    bool yellow;
  };
  // With green largest and red 0, the hue is (2 + blue) / 6: 0.26 gives 0.377 and 0.34 gives 0.39,
  // on either side of 0.38. The fifth colour gives (4 + 0.5) / 6, which is exactly 0.75 in floats,
  // so it tests the open upper end.
  const Case cases[] = {
      {{0, 1, 0, 1}, 2.0f / 6.0f, false},       // green
      {{0, 1, 0.26f, 1}, 2.26f / 6.0f, false},  // just below 0.38
      {{0, 1, 0.34f, 1}, 2.34f / 6.0f, true},   // just above 0.38
      {{0, 1, 1, 1}, 0.5f, true},               // cyan
      {{0.5f, 0, 1, 1}, 0.75f, false},          // exactly 0.75: excluded
      {{1, 0, 1, 1}, 5.0f / 6.0f, false},       // magenta
  };
  for (const Case& c : cases) {
    float h = 0, s = 0, l = 0;
    M::RGB2HSL(c.tile, h, s, l);
    // Checked before the highlight, so a failure shows whether the hue or the band is off.
    EXPECT_NEAR(h, c.hue, kEps);
    M::ApplyThemeColor(c.tile);
    EXPECT_EQ(M::HighlightColor, c.yellow ? kLightYellow : kLightBlue) << h;
  }
}

TEST(RGB2HSL, GivesHueSaturationAndLightness) {
  struct Case {
    Color rgb;
    float h, s, l;
  };
  // Pure red comes out as a full turn, 1, and not 0, while greys get 0. Both lie outside the
  // yellow band. Orange is half a sextant: 0.5 / 6 = 1 / 12.
  const Case cases[] = {
      {{1, 0, 0, 1}, 1.0f, 1.0f, 0.5f},
      {{0, 1, 0, 1}, 2.0f / 6.0f, 1.0f, 0.5f},
      {{0, 0, 1, 1}, 4.0f / 6.0f, 1.0f, 0.5f},
      {{0.5f, 0.5f, 0.5f, 1}, 0.0f, 0.0f, 0.5f},
      {{0, 0, 0, 1}, 0.0f, 0.0f, 0.0f},
      {{1, 1, 1, 1}, 0.0f, 0.0f, 1.0f},
      {{1, 0.5f, 0, 1}, 1.0f / 12.0f, 1.0f, 0.5f},
      {{0.75f, 0.25f, 0.25f, 0}, 1.0f, 0.5f / 1.0f, 0.5f},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that the outputs are written even when the result is 0.
    float h = -1, s = -1, l = -1;
    ApplicationModel::RGB2HSL(c.rgb, h, s, l);
    EXPECT_NEAR(h, c.h, kEps) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
    EXPECT_NEAR(s, c.s, kEps);
    EXPECT_NEAR(l, c.l, kEps);
  }
}

TEST(Lerp, ClampsT) {
  const Color a{0, 0.5f, 1, 0};
  const Color b{1, 0.5f, 0, 1};
  ExpectNear(Lerp(a, b, -2.0f), a);
  // Alpha is blended like the other channels: a quarter of the way from 0 to 1.
  ExpectNear(Lerp(a, b, 0.25f), {0.25f, 0.5f, 0.75f, 0.25f});
  ExpectNear(Lerp(a, b, 3.0f), b);
}

TEST(HSBColor, FromColorTakesGreenOnAGreenBlueTie) {
  const HSBColor hsb = HSBColor::FromColor({0.2f, 0.4f, 0.4f, 1});
  // Counted from green, the hue is 2 + (0.4 - 0.2) / 0.2 = 3 sixths of a turn.
  EXPECT_NEAR(hsb.h, 0.5f, kEps);
  EXPECT_NEAR(hsb.s, 0.5f, kEps);
  EXPECT_NEAR(hsb.b, 0.4f, kEps);
  EXPECT_EQ(HSBColor(Color{0.2f, 0.4f, 0.4f, 1}), hsb);
}

TEST(HSBColor, FromColorOfBlackKeepsAlpha) {
  // With a largest channel of 0 the saturation would be 0 / 0, so hue and saturation are expected
  // to be plain zeros.
  EXPECT_EQ(HSBColor::FromColor({0, 0, 0, 0.3f}), HSBColor(0, 0, 0, 0.3f));
}

TEST(HSBColor, RoundTripsThroughEverySextant) {
  // The first six have one colour in each sixth of the hue circle; then come two greys and the
  // green-blue tie. Alphas of 0 and 0.5 must survive as well.
  const Color colors[] = {
      {1, 0.3f, 0.1f, 1},    {0.6f, 0.9f, 0.2f, 1}, {0.1f, 0.8f, 0.5f, 0.5f},
      {0.2f, 0.4f, 0.9f, 1}, {0.7f, 0.1f, 0.9f, 1}, {0.9f, 0.2f, 0.6f, 0},
      {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1},          {0.2f, 0.4f, 0.4f, 1},
  };
  for (const Color& c : colors) {
    const HSBColor hsb = HSBColor::FromColor(c);
    ExpectNear(hsb.ToColor(), c, std::to_string(hsb.h));
    ExpectNear(HSBColor::ToColor(hsb), c);
  }
}

TEST(HSBColor, ToColorClampsRgbButNotAlpha) {
  // Brightness 1.5 at half saturation gives channels of 1.5 and 0.75; only the first is cut to 1,
  // and alpha stays 2.
  ExpectNear(HSBColor(0.0f, 0.5f, 1.5f, 2.0f).ToColor(), {1, 0.75f, 0.75f, 2.0f});
  ExpectNear(HSBColor(0.3f, 0.0f, 1.2f, 1.0f).ToColor(), {1, 1, 1, 1});
  ExpectNear(HSBColor(1.2f, 1.0f, 1.0f, 1.0f).ToColor(), {0, 0, 0, 1});  // hue past a full turn
  // A hue of exactly 1 still counts as red, which matters because a full turn is a possible hue
  // for red.
  ExpectNear(HSBColor(1.0f, 1.0f, 1.0f, 1.0f).ToColor(), {1, 0, 0, 1});
}

TEST(FloatText, WritesShortestDotTextThatReadsBackEqual) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{0.5f, "0.5"}, {1.0f, "1"}, {0.0f, "0"}, {0.1f, "0.1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFloat(c.value), c.text);
    EXPECT_EQ(ParseFloat(c.text), c.value);
  }
  // The sweep compares for exact equality, so the text must carry enough digits to restore the
  // same float.
  for (float v = 0.0f; v <= 1.0f; v += 0.0137f) EXPECT_EQ(ParseFloat(FormatFloat(v)), v);
}

TEST(FloatText, IgnoresTheProcessLocale) {
  // A decimal-comma locale, if the system has one; the text form must not change.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because later setlocale calls may overwrite the text behind the returned
  // pointer.
  const std::string saved = previous != nullptr ? previous : "C";
  // Stops at the first locale that is installed. "C" exists everywhere, so on a machine without
  // the others the checks still run.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) break;
  }
  EXPECT_EQ(FormatFloat(0.25f), "0.25");
  EXPECT_EQ(ParseFloat("0.25"), 0.25f);
  EXPECT_EQ(ParseFloat("0,25"), std::nullopt);
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(ThemeColors, AWrittenColourReadsBackEqual) {
  const Color chosen{0.123456f, 0.987654f, 1.0f / 3.0f, 1.0f};
  // A value such as 1/3 has no short decimal form, yet it must come back bit for bit, or the tile
  // would drift each time it is stored and loaded.
  EXPECT_EQ(ParseColor(FormatColor(chosen)), chosen);
  prefs.SetString("TileColor", FormatColor(chosen));
  ASSERT_TRUE(M::LoadColors());
  EXPECT_EQ(M::TileColor, chosen);
  EXPECT_EQ(FormatColor({0.5f, 0.5f, 0.5f, 1.0f}), "0.5,0.5,0.5,1");
}

}  // namespace
}  // namespace model
