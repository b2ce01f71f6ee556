/*
 * Checks how text settings for a desktop run are parsed and how environment variables fill in the
 * options. The two parsers are tested with tables of good and refused texts, and both return an
 * empty optional on refusal. The last test sets real environment variables and passes option
 * objects through ApplyEnvironment, reading both the options and the log.
 */
#include "platform/sdl/desktop_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "platform/log.h"

namespace {

using platform::sdl::ParseShotSetting;
using platform::sdl::ParseTapSetting;

struct ShotCase {
  // Becomes part of the test's name, so it must be unique in its table and hold only letters,
  // digits or underscores.
  std::string name;
  std::string text;
  bool valid;
  std::uint64_t frame;
  std::string path;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// type. Without it a failure would print the struct's raw bytes.
void PrintTo(const ShotCase& c, std::ostream* os) {
  *os << c.name;
}

class ShotSetting : public testing::TestWithParam<ShotCase> {};

TEST_P(ShotSetting, ParsesFrameAndFile) {
  const ShotCase& c = GetParam();
  const auto shot = ParseShotSetting(c.text);
  ASSERT_EQ(shot.has_value(), c.valid);
  // A refused text has no value to look into, so the checks below must not be reached.
  if (!c.valid) return;
  EXPECT_EQ(shot->frame, c.frame);
  EXPECT_EQ(shot->path, c.path);
}

// Only the first colon separates: "12:C:/shots/a.png" gives frame 12 and keeps the second colon in
// the path. The frame must be a whole number from 1 that fits its type; the 23-digit one is
// refused, not clamped.
INSTANTIATE_TEST_SUITE_P(
    Values, ShotSetting,
    testing::Values(ShotCase{"Plain", "8:/tmp/shot.png", true, 8, "/tmp/shot.png"},
                    ShotCase{"ColonInThePath", "12:C:/shots/a.png", true, 12, "C:/shots/a.png"},
                    ShotCase{"FrameZero", "0:a.png", false, 0, ""},
                    ShotCase{"NegativeFrame", "-3:a.png", false, 0, ""},
                    ShotCase{"NoFrame", ":a.png", false, 0, ""},
                    ShotCase{"NoFile", "5:", false, 0, ""}, ShotCase{"NoColon", "5", false, 0, ""},
                    ShotCase{"TrailingJunkInTheFrame", "5x:a.png", false, 0, ""},
                    ShotCase{"HugeFrame", "99999999999999999999999:a.png", false, 0, ""}),
    [](const testing::TestParamInfo<ShotCase>& info) { return info.param.name; });

struct TapCase {
  std::string name;
  std::string text;
  std::vector<platform::sdl::SyntheticTap> taps;  // empty: refused
};

void PrintTo(const TapCase& c, std::ostream* os) {
  *os << c.name;
}

class TapSetting : public testing::TestWithParam<TapCase> {};

TEST_P(TapSetting, ParsesEveryTapOrNone) {
  const TapCase& c = GetParam();
  const auto taps = ParseTapSetting(c.text);
  // An empty list in the table stands for refusal, so a parsed result must hold at least one tap.
  ASSERT_EQ(taps.has_value(), !c.taps.empty());
  if (!taps) return;
  ASSERT_EQ(taps->size(), c.taps.size());
  for (std::size_t i = 0; i < c.taps.size(); ++i) {
    EXPECT_EQ((*taps)[i].frame, c.taps[i].frame);
    EXPECT_FLOAT_EQ((*taps)[i].x, c.taps[i].x);
    EXPECT_FLOAT_EQ((*taps)[i].y, c.taps[i].y);
  }
}

// Taps are frame:x:y, separated by semicolons. Coordinates may be negative or fractional but must
// be finite, and one bad tap refuses the whole text, so "3:1:2;x:3:4" does not yield its good
// first tap.
INSTANTIATE_TEST_SUITE_P(
    Values, TapSetting,
    testing::Values(TapCase{"One", "3:360:280", {{3, 360.0f, 280.0f}}},
                    TapCase{"Fractional", "2:10.5:-4.25", {{2, 10.5f, -4.25f}}},
                    TapCase{"Two", "3:1:2;10:3:4", {{3, 1.0f, 2.0f}, {10, 3.0f, 4.0f}}},
                    TapCase{"Empty", "", {}}, TapCase{"MissingY", "3:1", {}},
                    TapCase{"NotANumber", "3:nan:2", {}}, TapCase{"Infinite", "3:1:inf", {}},
                    TapCase{"Words", "3:left:top", {}},
                    TapCase{"OneBadSpoilsAll", "3:1:2;x:3:4", {}},
                    TapCase{"FrameZero", "0:1:2", {}}),
    [](const testing::TestParamInfo<TapCase>& info) { return info.param.name; });

TEST(DesktopEnvironment, SettingsGivenInCodeWinAndBadValuesAreLogged) {
  // The last argument overwrites a value already present, so the outcome does not depend on the
  // caller's environment.
  setenv("NONOGRAM_DESKTOP_SHOT", "5:/tmp/from-env.png", 1);
  setenv("NONOGRAM_DESKTOP_TAP", "not a tap", 1);
  setenv("NONOGRAM_DESKTOP_FIXED_STEP", "1", 1);
  setenv("NONOGRAM_DESKTOP_FRAMES", "draw-all", 1);
  platform::MemoryLog log;
  platform::sdl::DesktopOptions options;
  options.shotAfterFrames = 9;
  options.shotPath = "given.png";
  platform::sdl::ApplyEnvironment(options, log);
  EXPECT_EQ(options.shotAfterFrames, 9u);
  EXPECT_EQ(options.shotPath, "given.png");
  EXPECT_TRUE(options.taps.empty());
  EXPECT_TRUE(options.fixedTimeStep);
  EXPECT_TRUE(options.reportFrames);
  EXPECT_TRUE(options.drawEveryFrame);
  // Only the unreadable tap text is logged; a shot setting that loses to the options given in code
  // passes silently.
  ASSERT_EQ(log.Messages().size(), 1u);
  EXPECT_NE(log.Messages()[0].find("NONOGRAM_DESKTOP_TAP"), std::string::npos);

  // With nothing set in code, the same variables now take effect.
  platform::sdl::DesktopOptions fresh;
  platform::sdl::ApplyEnvironment(fresh, log);
  EXPECT_EQ(fresh.shotAfterFrames, 5u);
  EXPECT_EQ(fresh.shotPath, "/tmp/from-env.png");
  setenv("NONOGRAM_DESKTOP_FRAMES", "all", 1);
  platform::sdl::DesktopOptions unknownMode;
  platform::sdl::ApplyEnvironment(unknownMode, log);
  EXPECT_FALSE(unknownMode.reportFrames);
  // The log keeps growing over the three calls and the bad tap text is still set, so the newest
  // message is the one to look at.
  EXPECT_NE(log.Messages().back().find("NONOGRAM_DESKTOP_FRAMES"), std::string::npos);
  // The environment belongs to the whole process, and these values would otherwise reach later
  // tests.
  unsetenv("NONOGRAM_DESKTOP_FRAMES");
  unsetenv("NONOGRAM_DESKTOP_SHOT");
  unsetenv("NONOGRAM_DESKTOP_TAP");
  unsetenv("NONOGRAM_DESKTOP_FIXED_STEP");
}

}  // namespace
