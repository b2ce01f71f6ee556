// Screenshots of the play screen compared with the committed goldens. To accept a deliberate
// change of the look, run with NONOGRAM_UPDATE_GOLDEN=1 and look at the new pictures before
// committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "app/application.h"
#include "platform/png_io.h"
#include "tests/support/app_golden.h"

namespace {

struct GoldenCase {
  std::string name;
  std::string script;  // ends in the state to compare
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.name;
}

class BoardGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(BoardGolden, MatchesTheCommittedPicture) {
  const GoldenCase& c = GetParam();
  app::Options options;
  options.dataDir = NONOGRAM_DATA_DIR;
  options.levelsDir = std::string(NONOGRAM_BOARD_FIXTURES) + "/levels";
  EXPECT_TRUE(golden::GameShotMatches(options, c.script,
                                      golden::FreshCaseDir("board_golden_" + c.name), c.name,
                                      NONOGRAM_BOARD_GOLDEN_DIR));
  if (golden::Updating()) GTEST_SKIP() << "golden written for " << c.name;
}

std::string Opened(const std::string& level, bool landscape) {
  return std::string(landscape ? "screen 1920 1080\norientation landscape-left\n"
                               : "screen 1080 1920\n") +
         "option SoundsOn 0\nlevel " + level + "\nframes 12";
}

// A 10x10 board part way through: filled runs (rows 0 and 7 complete, so their clues grey),
// crosses, the thumbnail, and the bands of the last move still highlighted.
const char* kMidGame =
    "screen 1080 1920\noption SoundsOn 0\nlevel b10\n"
    "cell-drag 2 0 7 0\ncell-drag 2 7 7 7\ncell-drag 0 2 0 5\n"
    "tap-object ButtonX\ncell-drag 0 0 1 0\ncell-drag 8 0 9 0\ncell-drag 1 3 2 3\n"
    "tap-object ButtonFill\ncell-tap 3 2\nframes 12";

INSTANTIATE_TEST_SUITE_P(Board, BoardGolden,
                         testing::Values(GoldenCase{"board5_portrait", Opened("b5", false)},
                                         GoldenCase{"board10_portrait", Opened("b10", false)},
                                         GoldenCase{"board15_portrait", Opened("b15", false)},
                                         GoldenCase{"board20_portrait", Opened("b20", false)},
                                         GoldenCase{"board5_landscape", Opened("b5", true)},
                                         GoldenCase{"board10_landscape", Opened("b10", true)},
                                         GoldenCase{"board15_landscape", Opened("b15", true)},
                                         GoldenCase{"board20_landscape", Opened("b20", true)},
                                         GoldenCase{"board10_midgame", kMidGame}),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           return info.param.name;
                         });

}  // namespace
