// Screenshots of the tutorial compared with the committed goldens, with both instruction lines
// faded in. To accept a deliberate change of the look, run with NONOGRAM_UPDATE_GOLDEN=1 and
// look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/app_golden.h"

namespace {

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
  app::Options options;
  options.dataDir = NONOGRAM_DATA_DIR;
  // Both lines are in after about two and a half seconds.
  const std::string script =
      std::string(c.landscape ? "screen 1920 1080\norientation landscape-left\n"
                              : "screen 1080 1920\n") +
      "option SoundsOn 0\ntutorial-step " + std::to_string(c.step) + "\nframes 160";
  EXPECT_TRUE(golden::GameShotMatches(options, script,
                                      golden::FreshCaseDir("tutorial_golden_" + c.name), c.name,
                                      NONOGRAM_TUTORIAL_GOLDEN_DIR));
  if (golden::Updating()) GTEST_SKIP() << "golden written: " << c.name;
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
