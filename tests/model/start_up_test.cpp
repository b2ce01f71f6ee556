/*
 * Checks what the game loads at its start and on later returns. StartUp reads the progress,
 * levels, settings and tile colour from the services and reports whether a colour was stored.
 * ApplyFirstRunTheme and StoreSetting, which set the default colours and write one setting, are
 * checked on their own.
 */
#include "model/start_up.h"

#include <gtest/gtest.h>

#include "model/application_model.h"
#include "model/color_text.h"
#include "model/settings.h"
#include "model_fixture.h"

namespace model::test {
namespace {

using M = ApplicationModel;
using StartUpTest = ModelTest;

// The level "b" is missing from the record and serves as the contrast: it loads but stays unsolved
// and uncounted.
TEST_F(StartUpTest, ReadsProgressBeforeLevelsSoSolvedLevelsAreMarked) {
  prefs.SetString("CompletedLevels", "a");
  prefs.SetInt("LockX", 0);
  prefs.SetString("TileColor", FormatColor({0.2f, 0.4f, 0.6f, 1.0f}));
  texts.Set("levels", MakeLine("a", 5) + "\n" + MakeLine("b", 5));
  const StartUpResult result = StartUp();
  EXPECT_TRUE(result.colorStored);
  EXPECT_TRUE(M::Loaded);
  EXPECT_TRUE(M::OriginalPack.Levels5x5.at(0)[0].Solved);
  EXPECT_FALSE(M::OriginalPack.Levels5x5.at(0)[1].Solved);
  EXPECT_EQ(M::OriginalPack.Levels5x5Completed, 1);
  EXPECT_FALSE(M::LockX);
  EXPECT_TRUE(M::SoundsOn);  // a missing setting reads as its default
  EXPECT_FLOAT_EQ(M::TileColor.b, 0.6f);
}

TEST_F(StartUpTest, LaterCallsRereadSettingsAndColourButNotLevels) {
  texts.Set("levels", MakeLine("a", 5));
  EXPECT_FALSE(StartUp().colorStored);
  // The text now holds a second level, so a repeated read would show up as two 5x5 levels instead
  // of one.
  texts.Set("levels", MakeLine("a", 5) + "\n" + MakeLine("b", 5));
  ASSERT_TRUE(StoreSetting(prefs, "LockX", 0));
  prefs.SetString("TileColor", FormatColor({1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_TRUE(StartUp().colorStored);
  EXPECT_FALSE(M::LockX);
  EXPECT_FLOAT_EQ(M::TileColor.r, 1.0f);
  EXPECT_EQ(M::OriginalPack.Levels5x5.at(0).size(), 1u);  // read once per run
}

// The text colour takes its red value, 0.1, from the highlight, so the highlight must be set
// before the theme is applied.
TEST_F(StartUpTest, FirstRunThemeIsBlackOnLightGreyAndKeepsTheHighlight) {
  M::HighlightColor = {0.1f, 0.2f, 0.3f, 1.0f};
  ApplyFirstRunTheme();
  EXPECT_EQ(M::TileColor, (platform::Color{0.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_FLOAT_EQ(M::TextColor.r, 0.1f);
  EXPECT_FLOAT_EQ(M::BorderDarkColor.r, 0.325f);
  EXPECT_FLOAT_EQ(M::BorderColor.r, 0.725f);
  EXPECT_FLOAT_EQ(M::BackgroundColor.r, 0.875f);
  EXPECT_FLOAT_EQ(M::HighlightColor.g, 0.2f);
}

// A refused key leaves the preferences unchanged. The error argument may be left out, as in the
// call above.
TEST_F(StartUpTest, StoreSettingRefusesKeysThatAreNoSetting) {
  std::string error;
  EXPECT_FALSE(StoreSetting(prefs, "Foo", 1, &error));
  EXPECT_EQ(error, "not a setting: Foo");
  EXPECT_FALSE(prefs.HasKey("Foo"));
}

}  // namespace
}  // namespace model::test
