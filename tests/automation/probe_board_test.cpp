// The inspection commands on the play board, run through the application as a script runs
// them: cell-pos gives the point a press takes, expect-text passes and fails, dump-scene lists
// the board's parts.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/application.h"

namespace {

namespace fs = std::filesystem;

struct ScriptRun {
  int code = 0;
  std::string out;
  std::string err;
};

ScriptRun RunScript(const std::string& name, const std::string& script) {
  // Other builds on the machine may run the same test at the same time.
  const fs::path dir =
      fs::path(testing::TempDir()) / ("inspection_" + name + "_" + std::to_string(getpid()));
  // Also clears the preferences that a previous call with the same name left, as the failure cases
  // below all share one name.
  fs::remove_all(dir);
  fs::create_directories(dir);
  app::Options options;
  options.headless = true;
  options.script = "-";
  options.dataDir = NONOGRAM_DATA_DIR;
  options.levelsDir = std::string(NONOGRAM_BOARD_FIXTURES) + "/levels";
  options.prefsPath = (dir / "prefs.sqlite3").string();
  std::istringstream in("screen 1080 1920\noption SoundsOn 0\nlevel b5\nframes 2\n" + script);
  std::ostringstream out, err;
  const int code = app::RunApplication(options, in, out, err);
  return {code, out.str(), err.str()};
}

// Takes the last line that is not blank, without its newline. If no newline comes before it, start
// is npos and end - start wraps round to end + 1, the full length of the line.
std::string LastLine(const std::string& text) {
  const std::size_t end = text.find_last_not_of('\n');
  const std::size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

// The point comes from one run and is pressed in another, which works because both open the same
// level on the same screen size. Cell 3 1 is column 3 of row 1, hence the fourth character of the
// second string.
TEST(InspectionOnTheBoard, APressAtCellPosPaintsThatCell) {
  const ScriptRun located = RunScript("cell_pos", "cell-pos 3 1\n");
  ASSERT_EQ(located.code, 0) << located.err;
  const nlohmann::json point = nlohmann::json::parse(LastLine(located.out));
  const std::string x = std::to_string(point[0].get<double>());
  const std::string y = std::to_string(point[1].get<double>());
  const ScriptRun painted =
      RunScript("cell_pos_press", "press " + x + " " + y + "\nframes 1\nrelease\ndump-board\n");
  ASSERT_EQ(painted.code, 0) << painted.err;
  const nlohmann::json board = nlohmann::json::parse(LastLine(painted.out));
  EXPECT_EQ(board["cells"][1], "...#.");
}

TEST(InspectionOnTheBoard, CommandsFailWithTheReason) {
  struct Case {
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"cell-pos 5 0\n", "line 5: cell outside the 5x5 board"},
      {"expect-text BackButton/Text BACK TO MENU\n",
       "expected 'BackButton/Text' to read 'BACK TO MENU', but it reads 'BACK'"},
      {"expect-text Grid x\n", "object 'Grid' has no text"},
      {"dump-object Nope\n", "no object 'Nope' in scene 'level1'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const ScriptRun run = RunScript("failures", c.script);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // The same command with the right text has to pass, so the failure above comes from the
  // comparison.
  EXPECT_EQ(RunScript("text", "expect-text BackButton/Text BACK\n").code, 0);
}

TEST(InspectionOnTheBoard, TheSceneDumpListsTheBoardsParts) {
  const ScriptRun run = RunScript("scene", "dump-scene\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json scene = nlohmann::json::parse(LastLine(run.out));
  EXPECT_EQ(scene["scene"], "level1");
  bool backText = false;
  for (const auto& o : scene["objects"]) {
    EXPECT_EQ(o["active"], true);
    // backText stays false if the path is never listed, so a missing object fails the test too.
    if (o["path"] == "BackButton/Text") backText = o["text"] == "BACK" && o.contains("bounds");
  }
  EXPECT_TRUE(backText);
}

}  // namespace
