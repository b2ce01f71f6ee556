// The nonogram binary with the board's command-line options and script commands, and a run
// killed in the middle of play.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/sqlite_preference_store.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode = -1;
  std::string out;
};

class BoardApp : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::path(testing::TempDir()) /
        ("board_app_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The folder is named after the test, so it may hold preferences from an earlier session. Runs
    // within one test share the file.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    prefs_ = (dir_ / "prefs.sqlite3").string();
  }

  // The first entry doubles as the path for execv. A script of - means standard input, and extra
  // options come after the fixed ones.
  std::vector<std::string> Args(const std::vector<std::string>& extra) const {
    std::vector<std::string> args = {
        NONOGRAM_BINARY, "--headless",
        "--script",      "-",
        "--prefs",       prefs_,
        "--levels",      std::string(NONOGRAM_BOARD_FIXTURES) + "/levels"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  // Runs the binary with the script on standard input; standard error goes to a file.
  RunResult Run(const std::string& script, const std::vector<std::string>& extra = {}) {
    int in[2], out[2];
    EXPECT_EQ(pipe(in), 0);
    EXPECT_EQ(pipe(out), 0);
    const pid_t pid = Spawn(extra, in, out);
    // The parent gives up the child's ends: while it held out[1] open, the read loop below would
    // never see the end of the output.
    close(in[0]);
    close(out[1]);
    EXPECT_EQ(write(in[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    // Ends the script; otherwise the binary could go on waiting for more lines.
    close(in[1]);
    RunResult r;
    char buffer[4096];
    ssize_t n;
    // Output is drained before waitpid, because a child blocked on a full pipe would never exit.
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
      r.out.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  }

  pid_t Spawn(const std::vector<std::string>& extra, int in[2], int out[2]) {
    const std::vector<std::string> args = Args(extra);
    const std::string errPath = (dir_ / "stderr.txt").string();
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      FILE* err = std::fopen(errPath.c_str(), "w");
      if (err != nullptr) dup2(fileno(err), 2);
      // The child's own copy of in[1] would keep its standard input from ever ending.
      close(in[1]);
      close(out[0]);
      std::vector<char*> argv;
      // The pointers borrow from args, which lives until execv replaces the process; the list must
      // end in a null pointer.
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only if execv fails. _exit leaves without running the test program's exit handlers
      // or flushing its buffered output a second time.
      _exit(127);
    }
    return pid;
  }

  std::string StoredString(const std::string& key) {
    platform::SqlitePreferenceStore store(prefs_);
    return store.GetString(key, "<none>");
  }

  fs::path dir_;
  std::string prefs_;
};

// Skips output that is not a JSON object, such as the arrays from cell-pos. With no object at all,
// parse throws on the empty string.
nlohmann::json LastJson(const std::string& out) {
  std::istringstream lines(out);
  std::string line, last;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] == '{') last = line;
  }
  return nlohmann::json::parse(last);
}

TEST_F(BoardApp, DumpBoardDescribesTilesToolAndClues) {
  const RunResult r =
      Run("screen 1080 1920\nlevel b5\nframes 1\ncell-drag 0 1 4 1\ntap-object ButtonX\n"
          "cell-tap 0 0\ndump-board\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const nlohmann::json board = LastJson(r.out);
  EXPECT_EQ(board["width"], 5);
  EXPECT_EQ(board["height"], 5);
  EXPECT_EQ(board["win"], false);
  // Five cells from the drag and one from the tap.
  EXPECT_EQ(board["moves"], 6);
  EXPECT_EQ(board["tool"], "x");
  EXPECT_EQ(board["cells"],
            nlohmann::json::parse(R"(["x....", "#####", ".....", ".....", "....."])"));
  // Row 0 reads 1 1: stored nearest the board first.
  EXPECT_EQ(board["rowClues"][0], nlohmann::json::parse("[[1, false], [1, false]]"));
  EXPECT_EQ(board["rowClues"][1], nlohmann::json::parse("[[5, true]]"));
  // Column 0 needs 2 filled cells and has one, at row 1; the x at row 0 does not count.
  EXPECT_EQ(board["colClues"][0], nlohmann::json::parse("[[2, false]]"));
}

// On a phone held upright a 5x5 board with short clues fills the screen's width, so a message
// wider than the cell block would run off the screen.
TEST_F(BoardApp, TheGrownWinMessageStaysOnTheCellBlock) {
  for (const char* screen : {"1080 1920", "1920 1080", "1536 2048", "2048 1536"}) {
    const RunResult r =
        Run(std::string("screen ") + screen +
            "\nlevel b5two\nframes 1\ncell-pos 0 0\ncell-pos 4 0\ncell-tap 0 0\ncell-tap 1 1\n"
            "frames 115\ndump-object WinMessage\n");
    ASSERT_EQ(r.exitCode, 0) << screen << "\n" << r.out;
    std::istringstream lines(r.out);
    std::string first, last, message;
    std::getline(lines, first);
    std::getline(lines, last);
    std::getline(lines, message);
    const float left = nlohmann::json::parse(first)[0], right = nlohmann::json::parse(last)[0];
    // The two points are the centres of columns 0 and 4, four cells apart, so an eighth of the
    // distance is half a cell. Centres at 100 and 500 give a block from 50 to 550.
    const float halfCell = (right - left) / 8.0f;
    const nlohmann::json bounds = nlohmann::json::parse(message)["bounds"];
    EXPECT_GE(bounds[0].get<float>(), left - halfCell) << screen;
    EXPECT_LE(bounds[2].get<float>(), right + halfCell) << screen;
    // Still a headline, not a footnote.
    EXPECT_GT(bounds[2].get<float>() - bounds[0].get<float>(), 0.8f * (right - left)) << screen;
  }
}

TEST_F(BoardApp, CommandLineOpensALevelWithSettings) {
  const RunResult r =
      Run("frames 1\nexpect-scene level1\ncell-tap 2 2\ndump-prefs\ndump-board\n",
          {"--level", "b10", "--option", "PreviewMode=1", "--option", "SoundsOn=0"});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  // Width 10 shows that --level took effect, as the script has no level command; dump-board comes
  // last, so its object is the one read.
  EXPECT_EQ(LastJson(r.out)["width"], 10);
  EXPECT_NE(r.out.find("\"PreviewMode\""), std::string::npos);
}

TEST_F(BoardApp, ScriptErrorsNameTheProblem) {
  struct Case {
    const char* script;
    int exitCode;
  };
  // Exit code 1 is for commands that are understood but fail, 2 for the one whose argument is not
  // a number.
  const std::vector<Case> cases = {
      {"level nosuchlevel\n", 1},    {"level b5\ncell-tap 5 0\n", 1},
      {"option NotASetting 1\n", 1}, {"dump-board\n", 1},  // no board in the first scene
      {"cell-tap one 2\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Run(c.script).exitCode, c.exitCode);
  }
}

TEST_F(BoardApp, AKilledRunKeepsItsFinishedStrokes) {
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = Spawn({"--level", "b5"}, in, out);
  close(in[0]);
  close(out[1]);
  // The script ends in a very long wait: the run is still playing when it is killed.
  const std::string script =
      "frames 1\ncell-drag 0 1 4 1\ncell-tap 0 4\ndump-board\nframes 1000000000\n";
  ASSERT_EQ(write(in[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
  close(in[1]);
  std::string seen;
  char buffer[4096];
  ssize_t n;
  // Once the dump appears, the strokes before it have been carried out. Searching before each read
  // avoids one that would block through the long wait.
  while (seen.find("\"cells\"") == std::string::npos &&
         (n = read(out[0], buffer, sizeof buffer)) > 0) {
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(out[0]);
  EXPECT_TRUE(WIFSIGNALED(status));
  ASSERT_NE(seen.find("\"cells\""), std::string::npos) << seen;
  // Cells are stored column by column: column 0 holds rows 1 and 4, from the drag and the tap, and
  // each other column just row 1.
  EXPECT_EQ(StoredString("b5"), "0,1,0,0,1,0,1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1,0,0,0,");
}

}  // namespace
