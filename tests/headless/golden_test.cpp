// Screenshots of the demonstration scenes compared with the committed goldens. To accept a
// deliberate change of the look, run this test with NONOGRAM_UPDATE_GOLDEN=1 (see
// docs/automation.md) and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/png_io.h"
#include "tests/support/golden.h"

namespace {

namespace fs = std::filesystem;

// Font hinting and rounding may move a few edge pixels between library versions; anything
// more than a sprinkle of pixels is a real change.
constexpr int kChannelTolerance = 24;
constexpr double kMaxDifferingShare = 0.002;

struct GoldenCase {
  std::string name;    // golden file name without extension
  std::string script;  // ends in the screen state to compare; the runner adds the shot
};

class GoldenScreenshot : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenScreenshot, MatchesTheCommittedPicture) {
  const GoldenCase& c = GetParam();
  const fs::path dir = fs::path(testing::TempDir()) / ("golden_" + c.name);
  fs::create_directories(dir);
  const fs::path actualPath = dir / (c.name + ".png");
  const fs::path goldenPath = fs::path(NONOGRAM_GOLDEN_DIR) / (c.name + ".png");

  app::Options options;
  options.headless = true;
  options.script = "-";
  options.dataDir = NONOGRAM_DATA_DIR;
  options.prefsPath = (dir / "prefs.sqlite3").string();
  options.scene = "Demo";
  std::istringstream in(c.script + "\nshot " + actualPath.string() + "\n");
  std::ostringstream out, err;
  ASSERT_EQ(app::RunApplication(options, in, out, err), 0) << err.str();

  EXPECT_TRUE(golden::MatchesGolden(actualPath, goldenPath, kChannelTolerance, kMaxDifferingShare));
  if (golden::Updating()) GTEST_SKIP() << "golden written: " << goldenPath;
}

INSTANTIATE_TEST_SUITE_P(
    Demo, GoldenScreenshot,
    testing::Values(GoldenCase{"demo", "screen 720 1280\nframes 2"},
                    GoldenCase{"demo_pressed", "screen 720 1280\nframes 1\ntap-object PlayButton"},
                    GoldenCase{"demo2", "screen 720 1280\ntap-object PlayButton\nframes 12"},
                    GoldenCase{"demo_landscape",
                               "screen 1280 720\norientation landscape-left\nframes 2"}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

}  // namespace
