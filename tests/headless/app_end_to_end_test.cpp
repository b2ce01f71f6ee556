// Runs the nonogram binary the way a developer or CI script does: --headless --script.
#include <gtest/gtest.h>
#include <sys/wait.h>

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

// The exit code of -1 stays in place when the pipe cannot be opened or the command does not exit
// normally. No test expects -1, so such a run fails its check instead of passing by chance.
struct RunResult {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Wraps a word in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again: a'b becomes 'a'\''b', and an empty string becomes ''.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class AppEndToEnd : public testing::Test {
 protected:
  // The folder carries the test's name, so tests running at the same time do not share files. It
  // is emptied first, because a store left by an earlier run would change what dump-prefs prints.
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) /
           ("e2e_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    prefs_ = (dir_ / "prefs.sqlite3").string();
  }

  // Runs the binary with `args`, feeding `stdinText` to it.
  RunResult Run(const std::string& args, const std::string& stdinText = "") {
    const fs::path input = dir_ / "stdin.txt";
    const fs::path errors = dir_ / "stderr.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it for reading.
    std::ofstream(input) << stdinText;
    // `args` goes in unquoted so that it can hold several words, which leaves callers to quote
    // their own paths. Standard error goes to a file because popen captures just one stream.
    const std::string command = Quote(NONOGRAM_BINARY) + " " + args + " < " +
                                Quote(input.string()) + " 2> " + Quote(errors.string());
    RunResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    char buffer[4096];
    // Reading until fread returns 0 before calling pclose keeps the child from blocking on a full
    // pipe.
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    // Waits for the command to end, so the error file is complete when it is read below.
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code itself, so the code has to be unpacked from
    // it.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(errors);
    r.err.assign(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
    return r;
  }

  // The "-" makes the binary read its script from standard input. A test can fill prefs_
  // beforehand, since the run opens that same path.
  RunResult RunScript(const std::string& script) {
    return Run("--headless --script - --scene Demo --prefs " + Quote(prefs_), script);
  }

  fs::path dir_;
  std::string prefs_;
};

// 0.12 s at 60 frames per second is 7.2 frames, rounded up to 8. The tap leaves 2 frames after the
// press, so 5 more reach frame 7 and one more reaches frame 8.
TEST_F(AppEndToEnd, TappingTheButtonClicksThenSwitchesSceneAfterTheClick) {
  // The click lasts 0.12 s: at 60 frames per second the switch comes 8 frames after the
  // press, so the scene is still the first one 7 frames after it.
  const RunResult r = RunScript(
      "expect-scene Demo\n"
      "tap-object PlayButton   # press, held, release: 3 frames\n"
      "frames 5\n"
      "expect-scene Demo\n"
      "frames 1\n"
      "expect-scene Demo2\n"
      "sounds\n"
      "key escape\n"
      "expect-scene Demo\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The leading space and the newline pin the whole source and clip names while leaving the frame
  // number free.
  EXPECT_NE(r.out.find(" PlayButton click\n"), std::string::npos) << r.out;
  // Searching backwards from position 0 can match only at the very start, so nothing may be
  // printed before the sound line.
  EXPECT_EQ(r.out.rfind("sound ", 0), 0u) << r.out;
}

// Twenty frames outlast the 8 a click needs, so a switch started by mistake would show.
TEST_F(AppEndToEnd, TapOutsideTheButtonDoesNothing) {
  const RunResult r = RunScript("tap 5 5\nframes 20\nexpect-scene Demo\nsounds\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");
}

// The screen centre is (360, 640) and y grows upwards. At 100 pixels per world unit, -3.6 lies 360
// pixels below the centre, and 640 - 360 = 280.
TEST_F(AppEndToEnd, ScreenAndWorldTapsReachTheButtonAlike) {
  // On the default 720x1280 screen the button sits at world (0, -3.6), screen (360, 280).
  for (const std::string tap : {"tap 360 280", "tap-world 0 -3.6"}) {
    SCOPED_TRACE(tap);
    const RunResult r = RunScript(tap + "\nframes 6\nexpect-scene Demo2\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
  }
}

TEST_F(AppEndToEnd, DumpPrefsPrintsTheStoreAsOneJsonObject) {
  {
    // The inner block closes this store before the binary opens the same file.
    platform::SqlitePreferenceStore store(prefs_);
    store.SetInt("LowFPS", 1);
    store.SetString("TileColor", "0.5,0.5,0.5,1");
    // A quote in the key and a newline in the value need JSON escapes; a raw newline would also
    // break the one-line check.
    store.SetString("quote\"d", "line\nbreak");
    ASSERT_TRUE(store.Save());
  }
  const RunResult r = RunScript("dump-prefs\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "one line: " << r.out;
  // With exceptions turned off, bad JSON gives a discarded value, which the next check reports
  // together with the output.
  const nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << r.out;
  // Comparing parsed values ignores key order and spacing.
  EXPECT_EQ(j, nlohmann::json::parse(R"({"LowFPS": {"int": 1},
                                          "TileColor": {"string": "0.5,0.5,0.5,1"},
                                          "quote\"d": {"string": "line\nbreak"}})"));
}

TEST_F(AppEndToEnd, EmptyStoreDumpsAnEmptyObject) {
  const RunResult r = RunScript("dump-prefs\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "{}\n");
}

TEST_F(AppEndToEnd, ScriptFromAFileWritesTheScreenshot) {
  const fs::path script = dir_ / "run.txt";
  const fs::path shot = dir_ / "shot.png";
  std::ofstream(script) << "screen 90 160\nframes 1\nshot " << shot.string() << "\n";
  const RunResult r =
      Run("--headless --script " + Quote(script.string()) + " --prefs " + Quote(prefs_));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_TRUE(fs::exists(shot));
  std::ifstream png(shot, std::ios::binary);
  // Bytes 1 to 3 of a PNG signature are the letters PNG. Zeroed bytes make a short read fail the
  // comparison.
  char magic[8] = {};
  png.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(AppEndToEnd, FailuresNameTheLineAndExitNonZero) {
  struct Case {
    std::string script;
    int exitCode;
    std::string message;
  };
  // The last two rows check just the line prefix and leave the rest of the message free.
  const std::vector<Case> cases = {
      {"frames 1\nwarp 9\n", 2, "line 2: unknown command 'warp'"},
      {"\n\ntap 1\n", 2, "line 3: 'tap' takes 2 to 3 argument(s)"},
      {"frames 1\ntap-object Nowhere\n", 1, "line 2: no object named 'Nowhere'"},
      {"tap-object Title\n", 1, "line 1: object 'Title' has no collider"},
      {"frames 2\nexpect-scene Demo2\n", 1, "line 2: expected scene 'Demo2', but 'Demo' is active"},
      {"scene NoSuchScene\n", 1, "line 1: "},
      {"shot /nonexistent-dir/a/b.png\n", 1, "line 1: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const RunResult r = RunScript(c.script);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// A bad command line exits with 2, while a well-formed one naming a scene that cannot be loaded
// exits with 1.
TEST_F(AppEndToEnd, UnusableCommandLinesExplainThemselves) {
  struct Case {
    std::string args;
    int exitCode;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"--bogus", 2, "unknown option '--bogus'"},
      {"--headless --script", 2, "--script needs a value"},
      {"--headless --script /nonexistent/run.txt", 2, "cannot read script '/nonexistent/run.txt'"},
      {"--headless --script /tmp", 2, "cannot read script '/tmp': is a folder, not a file"},
      {"--headless --scene Nowhere", 1, "cannot load scene \"Nowhere\""},
      {"--headless --scene=Nowhere", 1, "cannot load scene \"Nowhere\""},
      {"--headless --data /nonexistent-data-root", 2,
       "the data folder '/nonexistent-data-root' is not a folder"},
      {"--headless --data /etc/hostname", 2, "the data folder '/etc/hostname' is not a folder"},
      {"--headless --level", 2, "--level needs a value"},
      {"--headless --level=", 2, "--level needs a value"},
      {"--headless --level no-such-level", 2, "--level: no level with the ID no-such-level"},
      {"--headless --option", 2, "--option needs KEY=VALUE"},
      {"--headless --option Foo=1", 2, "--option: 'Foo' is not a setting"},
      {"--headless --option LockX=abc", 2, "--option LockX needs a whole number, not 'abc'"},
      {"--headless --option=LockX", 2, "--option needs KEY=VALUE, not 'LockX'"},
      {"--headless=1", 2, "--headless takes no value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // --prefs comes first because some rows end in an option still waiting for its value, which
    // would otherwise take --prefs as that value.
    const RunResult r = Run("--prefs " + Quote(prefs_) + " " + c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    // Said once, and nothing about a scene kept when none had started.
    const std::size_t first = r.err.find(c.message);
    EXPECT_NE(first, std::string::npos) << r.err;
    // If the message was missing, `first + 1` wraps to 0 and this search finds nothing either, so
    // the check above alone reports it.
    EXPECT_EQ(r.err.find(c.message, first + 1), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("keeping scene"), std::string::npos) << r.err;
  }
}

TEST_F(AppEndToEnd, HelpListsEveryOption) {
  const RunResult r = Run("--help");
  EXPECT_EQ(r.exitCode, 0);
  for (const char* option : {"--headless", "--script", "--data", "--levels", "--prefs", "--seed",
                             "--scene", "--level ID", "--option KEY=VALUE", "--key=value"}) {
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  }
}

// Calls Run directly because RunScript always passes prefs_ as the store.
TEST_F(AppEndToEnd, UnopenablePrefsFileFallsBackToMemory) {
  // A directory cannot be a store file: the game still runs and dumps an empty store.
  const RunResult r = Run("--headless --script - --scene Demo --prefs " + Quote(dir_.string()),
                          "frames 1\ndump-prefs\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "{}\n");
}

}  // namespace
