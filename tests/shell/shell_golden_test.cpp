// Screenshots of the title and about screens compared with the committed goldens, in portrait
// 1080x1920 and landscape 1920x1080, in a grey and in a coloured theme. To accept a deliberate
// change of the look, run with NONOGRAM_UPDATE_GOLDEN=1 and look at the new pictures before
// committing them.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "model/color_text.h"
#include "platform/store/sqlite_preference_store.h"
#include "tests/support/app_golden.h"

namespace {

struct GoldenCase {
  std::string name;
  platform::Color theme;
  std::string script;  // ends in the state to compare
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.name;
}

class ShellGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ShellGolden, MatchesTheCommittedPicture) {
  const GoldenCase& c = GetParam();
  const std::filesystem::path dir = golden::FreshCaseDir("shell_golden_" + c.name);
  {
    // A returning player with this theme.
    platform::SqlitePreferenceStore prefs((dir / "prefs.sqlite3").string());
    prefs.SetString("TileColor", model::FormatColor(c.theme));
    prefs.SetInt("SoundsOn", 0);
    prefs.Save();
  }
  app::Options options;
  options.dataDir = NONOGRAM_DATA_DIR;
  EXPECT_TRUE(golden::GameShotMatches(options, c.script, dir, c.name, NONOGRAM_SHELL_GOLDEN_DIR));
  if (golden::Updating()) GTEST_SKIP() << "golden written for " << c.name;
}

const platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const platform::Color kTeal{0.16f, 0.55f, 0.6f, 1.0f};

std::string Screen(bool landscape) {
  return landscape ? "screen 1920 1080\norientation landscape-left\n" : "screen 1080 1920\n";
}
std::string Title(bool landscape) {
  return Screen(landscape) + "frames 3";
}
std::string AboutScreen(bool landscape) {
  return Screen(landscape) + "frames 1\ntap-object AboutButton\nframes 3\nexpect-scene About";
}

INSTANTIATE_TEST_SUITE_P(
    Shell, ShellGolden,
    testing::Values(GoldenCase{"title_grey_portrait", kGrey, Title(false)},
                    GoldenCase{"title_grey_landscape", kGrey, Title(true)},
                    GoldenCase{"title_teal_portrait", kTeal, Title(false)},
                    GoldenCase{"title_teal_landscape", kTeal, Title(true)},
                    GoldenCase{"about_grey_portrait", kGrey, AboutScreen(false)},
                    GoldenCase{"about_grey_landscape", kGrey, AboutScreen(true)},
                    GoldenCase{"about_teal_portrait", kTeal, AboutScreen(false)},
                    GoldenCase{"about_teal_landscape", kTeal, AboutScreen(true)}),
    [](const testing::TestParamInfo<GoldenCase>& i) { return i.param.name; });

}  // namespace
