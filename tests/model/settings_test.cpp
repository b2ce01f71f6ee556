/*
 * Checks the twelve on/off settings and what they do to the device. LoadOptions reads each key
 * from the preferences into its static field, then applies the frame rate and the orientation. The
 * tests store values, load, and compare the fields and the device, which start fresh in every
 * test.
 */
#include "model/settings.h"

#include <gtest/gtest.h>

#include "model/application_model.h"
#include "model/auto_rotate_check.h"
#include "model_fixture.h"

namespace model {
namespace {

using M = ApplicationModel;
using platform::ScreenOrientation;

class SettingsTest : public test::ModelTest {};

struct Expected {
  const char* key;
  int defaultValue;
  bool* field;
};

// Written out by hand rather than taken from Settings(), so that a changed key, default, field or
// order in the table makes a test fail.
const Expected kExpected[] = {
    {"LockX", 1, &M::LockX},
    {"LockFill", 1, &M::LockFill},
    {"EasySlide", 1, &M::EasySlide},
    {"SoundsOn", 1, &M::SoundsOn},
    {"BlackFonts", 1, &M::BlackFonts},
    {"PerTag", 1, &M::PerTag},
    {"PreviewMode", 0, &M::PreviewMode},
    {"LowFPS", 0, &M::LowFPS},
    {"HideLevelName", 0, &M::HideLevelName},
    {"ForcePortrait", 0, &M::ForcePortrait},
    {"ForceLandscape", 0, &M::ForceLandscape},
    {"AlwaysInvert", 0, &M::AlwaysInvert},
};

TEST_F(SettingsTest, TableHasTheTwelveKeysDefaultsAndFields) {
  // Must stop the test on a mismatch, because the loop below uses the same index for both tables
  // and a longer Settings() would run past the end of kExpected.
  ASSERT_EQ(Settings().size(), std::size(kExpected));
  for (std::size_t i = 0; i < Settings().size(); ++i) {
    EXPECT_EQ(Settings()[i].Key, kExpected[i].key);
    EXPECT_EQ(Settings()[i].Default, kExpected[i].defaultValue) << kExpected[i].key;
    EXPECT_EQ(Settings()[i].Field, kExpected[i].field) << kExpected[i].key;
  }
}

// The fixture leaves all the fields false, so the six that end up true must have been set from
// their defaults.
TEST_F(SettingsTest, MissingKeysTakeTheirDefaults) {
  M::LoadOptions();
  for (const Expected& e : kExpected) EXPECT_EQ(*e.field, e.defaultValue == 1) << e.key;
}

// A stored value other than 1 means off, even for a setting whose default is on: LockX stored as 2
// reads as false, not as its default.
TEST_F(SettingsTest, OnlyTheValueOneIsOn) {
  struct Case {
    int stored;
    bool on;
  };
  const Case cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}, {100, false}};
  for (const Case& c : cases) {
    for (const Expected& e : kExpected) prefs.SetInt(e.key, c.stored);
    M::LoadOptions();
    for (const Expected& e : kExpected) EXPECT_EQ(*e.field, c.on) << e.key << "=" << c.stored;
  }
}

// Two keys are needed to tell the cases apart. LockX would be true whether "1" were parsed or
// ignored, but PreviewMode stays false only if the string is ignored.
TEST_F(SettingsTest, AStringUnderASettingKeyReadsAsTheDefault) {
  prefs.SetString("LockX", "1");
  prefs.SetString("PreviewMode", "1");
  M::LoadOptions();
  EXPECT_TRUE(M::LockX);
  EXPECT_FALSE(M::PreviewMode);
}

TEST_F(SettingsTest, FrameRateFollowsLowFps) {
  M::LoadOptions();
  EXPECT_EQ(device.TargetFrameRate(), 60);
  EXPECT_EQ(device.VSyncCount(), 1);
  // Changing the field alone does not reach the device; SetFramerate applies it. LoadOptions later
  // overwrites the field from the stored 0 and applies 60 again.
  M::LowFPS = true;
  M::SetFramerate();
  EXPECT_EQ(device.TargetFrameRate(), 30);
  EXPECT_EQ(device.VSyncCount(), 2);
  prefs.SetInt("LowFPS", 0);
  M::LoadOptions();
  EXPECT_EQ(device.TargetFrameRate(), 60);
}

TEST_F(SettingsTest, OrientationFollowsTheForceSettings) {
  struct Case {
    int portrait;
    int landscape;
    ScreenOrientation requested;
    bool autoRotation;
  };
  const Case cases[] = {
      {0, 0, ScreenOrientation::AutoRotation, true},
      {1, 0, ScreenOrientation::Portrait, false},
      {0, 1, ScreenOrientation::LandscapeLeft, false},
      {1, 1, ScreenOrientation::Portrait, false},  // portrait wins
  };
  for (const Case& c : cases) {
    prefs.SetInt("ForcePortrait", c.portrait);
    prefs.SetInt("ForceLandscape", c.landscape);
    // No case forces LandscapeRight, so the orientation shown tells whether the screen follows the
    // device or a forced setting.
    device.SetDeviceOrientation(ScreenOrientation::LandscapeRight);
    M::LoadOptions();
    EXPECT_EQ(device.RequestedOrientation(), c.requested) << c.portrait << c.landscape;
    EXPECT_EQ(AutoRotateCheck::AutoRotationOn, c.autoRotation);
    for (const ScreenOrientation o :
         {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
          ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight}) {
      // The four directions are allowed or forbidden together, never one by one.
      EXPECT_EQ(device.AutorotateAllowed(o), c.autoRotation);
    }
    const ScreenOrientation shown =
        c.autoRotation ? ScreenOrientation::LandscapeRight : c.requested;
    EXPECT_EQ(device.Orientation(), shown);
  }
}

// Forbidding rotation does not request a fixed orientation. The request stays AutoRotation, but
// with no direction allowed the screen holds LandscapeLeft when the device turns to portrait.
TEST_F(SettingsTest, ForbiddingAutoRotationKeepsTheScreenWhereItIs) {
  device.SetDeviceOrientation(ScreenOrientation::LandscapeLeft);
  AutoRotateCheck::SetToggleAutoRotation(false);
  EXPECT_FALSE(AutoRotateCheck::AutoRotationOn);
  EXPECT_EQ(device.RequestedOrientation(), ScreenOrientation::AutoRotation);
  device.SetDeviceOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(device.Orientation(), ScreenOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace model
