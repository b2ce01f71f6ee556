// Screenshots of the tutorial compared with the committed goldens, with both instruction lines
// faded in. To accept a deliberate change of the look, run with NONOGRAM_UPDATE_GOLDEN=1 and
// look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "app/application.h"
#include "tests/support/golden.h"

namespace {

namespace fs = std::filesystem;

// Font rasterising and rounding may move a few edge pixels between library versions.
constexpr int kChannelTolerance = 24;
constexpr double kMaxDifferingShare = 0.002;

struct GoldenCase {
  std::string name;
  int step;
  bool landscape;
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.name;
}

class TutorialGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(TutorialGolden, MatchesTheCommittedPicture) {
  const GoldenCase& c = GetParam();
  const fs::path dir = fs::path(testing::TempDir()) / ("tutorial_golden_" + c.name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path actualPath = dir / (c.name + ".png");
  const fs::path goldenPath = fs::path(NONOGRAM_TUTORIAL_GOLDEN_DIR) / (c.name + ".png");

  app::Options options;
  options.headless = true;
  options.script = "-";
  options.dataDir = NONOGRAM_DATA_DIR;
  options.prefsPath = (dir / "prefs.sqlite3").string();
  // Both lines are in after about two and a half seconds.
  std::istringstream in(std::string(c.landscape ? "screen 1920 1080\norientation landscape-left\n"
                                                : "screen 1080 1920\n") +
                        "option SoundsOn 0\ntutorial-step " + std::to_string(c.step) +
                        "\nframes 160\nshot " + actualPath.string() + "\n");
  std::ostringstream out, err;
  ASSERT_EQ(app::RunApplication(options, in, out, err), 0) << err.str();

  EXPECT_TRUE(golden::MatchesGolden(actualPath, goldenPath, kChannelTolerance, kMaxDifferingShare));
  if (golden::Updating()) GTEST_SKIP() << "golden written: " << goldenPath;
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialGolden,
                         testing::Values(GoldenCase{"tutorial0_portrait", 0, false},
                                         GoldenCase{"tutorial3_portrait", 3, false},
                                         GoldenCase{"tutorial5_portrait", 5, false},
                                         GoldenCase{"tutorial0_landscape", 0, true},
                                         GoldenCase{"tutorial3_landscape", 3, true},
                                         GoldenCase{"tutorial5_landscape", 5, true}),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           return info.param.name;
                         });

}  // namespace
