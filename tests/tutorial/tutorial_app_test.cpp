// The board's script commands on the tutorial's board, through the game's script runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/application.h"
#include "tests/support/app_golden.h"

namespace {

namespace fs = std::filesystem;

// Runs the whole application headless on the script and returns what it printed. Screen size and
// sound are set before the caller's commands, so each script starts from the same state. A failed
// run is recorded with its error output, but the text is still returned for the caller's checks.
std::string RunScript(const std::string& script) {
  const fs::path dir = golden::FreshCaseDir("tutorial_app");
  app::Options options;
  options.headless = true;
  options.script = "-";
  options.dataDir = NONOGRAM_DATA_DIR;
  options.prefsPath = (dir / "prefs.sqlite3").string();
  std::istringstream in("screen 1080 1920\noption SoundsOn 0\n" + script);
  std::ostringstream out, err;
  EXPECT_EQ(app::RunApplication(options, in, out, err), 0) << err.str();
  return out.str();
}

TEST(TutorialApp, BoardCommandsDriveTheTutorialsBoard) {
  // The drag fills all five cells, which counts as five moves. One run of 5 is not the clue 2 2,
  // so neither number is marked and the board is not won.
  const std::string out =
      RunScript("tutorial-step 2\ncell-drag 0 0 4 0\ndump-board\ncell-pos 4 0\n");
  EXPECT_NE(out.find("\"width\": 5, \"height\": 1"), std::string::npos) << out;
  EXPECT_NE(out.find("\"cells\": [\"#####\"]"), std::string::npos) << out;
  EXPECT_NE(out.find("\"rowClues\": [[[2, false], [2, false]]]"), std::string::npos) << out;
  EXPECT_NE(out.find("\"win\": false, \"moves\": 5"), std::string::npos) << out;

  // A tap on the middle cell empties it and solves the step.
  EXPECT_NE(RunScript("tutorial-step 2\ncell-drag 0 0 4 0\ncell-tap 2 0\ndump-board\n")
                .find("\"win\": true"),
            std::string::npos);
}

}  // namespace
