#pragma once

// Golden screenshots of the whole game: a headless run of a script that ends in a `shot`,
// compared with the committed picture (see golden.h for the rule and for updating).

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/application.h"
#include "tests/support/golden.h"

namespace golden {

// Font rasterising and rounding may move a few edge pixels between library versions.
inline constexpr int kGameChannelTolerance = 24;
inline constexpr double kGameMaxDifferingShare = 0.002;

// An empty folder of its own for one case (its preference store, its screenshot).
inline std::filesystem::path FreshCaseDir(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Runs `script` headless with `options` (data, levels and store as the caller set them; the
// store defaults to a fresh file in `dir`), takes the screenshot `dir`/<name>.png and compares
// it with `goldenDir`/<name>.png.
inline testing::AssertionResult GameShotMatches(app::Options options, const std::string& script,
                                                const std::filesystem::path& dir,
                                                const std::string& name,
                                                const std::filesystem::path& goldenDir) {
  options.headless = true;
  options.script = "-";
  if (options.prefsPath.empty()) options.prefsPath = (dir / "prefs.sqlite3").string();
  const std::filesystem::path actual = dir / (name + ".png");
  std::istringstream in(script + "\nshot " + actual.string() + "\n");
  std::ostringstream out, err;
  const int rc = app::RunApplication(options, in, out, err);
  if (rc != 0)
    return testing::AssertionFailure() << "the run ended with " << rc << ": " << err.str();
  return MatchesGolden(actual, goldenDir / (name + ".png"), kGameChannelTolerance,
                       kGameMaxDifferingShare);
}

}  // namespace golden
