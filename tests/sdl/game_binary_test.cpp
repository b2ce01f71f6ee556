// The game binary as the README starts it: a window opens on the (virtual) display and a
// signal ends it cleanly with exit code 0 rather than killing it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "app/register.h"
#include "image_difference.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/png_io.h"
#include "virtual_display.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whether `pid` has its own handler for `signal` (the desktop run installs its quit handlers
// first thing), from the caught-signal mask the kernel publishes.
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) != 0) continue;
    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
    return (mask >> (signal - 1)) & 1u;
  }
  return false;
}

struct SignalCase {
  std::string name;
  int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
  *os << c.name;
}

class GameBinary : public testing::TestWithParam<SignalCase> {
 protected:
  static void SetUpTestSuite() {
    // The child inherits the display settings.
    ASSERT_TRUE(sdl_test::OpenDisplayForTheProgram()) << SDL_GetError();
  }
};

TEST_P(GameBinary, OpensTheWindowAndQuitsCleanlyOnASignal) {
  const fs::path dir = fs::path(testing::TempDir()) / ("sdl_binary_" + GetParam().name);
  fs::create_directories(dir);
  const std::string prefs = (dir / "prefs.sqlite3").string();

  // The write end closes when exec succeeds: until then the child is a copy of this process,
  // whose signal handlers say nothing about the game's.
  int execPipe[2];
  ASSERT_EQ(pipe2(execPipe, O_CLOEXEC), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(execPipe[0]);
    // The display and sound libraries unload with allocations LeakSanitizer cannot trace
    // back to a library once they are gone; the game's own leaks are checked headless.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(NONOGRAM_BINARY, NONOGRAM_BINARY, "--scene", "Demo", "--prefs", prefs.c_str(),
          static_cast<char*>(nullptr));
    const char failed = 1;
    (void)!write(execPipe[1], &failed, 1);
    _exit(127);
  }
  close(execPipe[1]);
  char failed = 0;
  const bool execFailed = read(execPipe[0], &failed, 1) == 1;
  close(execPipe[0]);
  if (execFailed) {
    waitpid(child, nullptr, 0);
    FAIL() << "cannot start " << NONOGRAM_BINARY;
  }

  const auto deadline = std::chrono::steady_clock::now() + 30s;
  bool ready = false;
  int status = 0;
  bool ended = false;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(child, &status, WNOHANG) == child) {
      ended = true;
      break;
    }
    if (Catches(child, SIGTERM) && Catches(child, SIGINT)) {
      ready = true;
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_FALSE(ended) << "the game ended by itself with status " << status;
  if (!ready) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the desktop run did not start";
  }
  // The window opens and runs a few frames before the signal; a window that cannot open
  // ends the run with exit code 1.
  std::this_thread::sleep_for(200ms);
  kill(child, GetParam().signal);

  while (std::chrono::steady_clock::now() < deadline && !ended) {
    ended = waitpid(child, &status, WNOHANG) == child;
    if (!ended) std::this_thread::sleep_for(10ms);
  }
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the game did not quit on the signal";
  }
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, GameBinary,
                         testing::Values(SignalCase{"Sigterm", SIGTERM},
                                         SignalCase{"Sigint", SIGINT}),
                         [](const testing::TestParamInfo<SignalCase>& info) {
                           return info.param.name;
                         });

// The README's play command with the test hooks from the environment: the default window
// (720×1280), the button tapped in frame 2 and frame 4 read back, which is the state of the
// headless golden "demo_pressed" (one frame, then a tap).
TEST(GameBinaryShot, MatchesTheHeadlessGoldenOfThePressedButton) {
  ASSERT_TRUE(sdl_test::OpenDisplayForTheProgram()) << SDL_GetError();
  const fs::path dir = fs::path(testing::TempDir()) / "sdl_binary_shot";
  fs::create_directories(dir);
  const fs::path shot = dir / "window.png";
  fs::remove(shot);

  platform::MemoryLog log;
  platform::Engine engine(NONOGRAM_DATA_DIR, log, 1);
  app::RegisterBehaviours(engine.Behaviours());
  engine.MainCamera().SetScreenSize(720, 1280);
  ASSERT_TRUE(engine.StartScene("Demo"));
  const platform::SceneObject* button = engine.Find("PlayButton");
  ASSERT_NE(button, nullptr);
  const platform::Vec3 at = engine.MainCamera().WorldToScreen(button->Position());

  const std::string command =
      "NONOGRAM_DESKTOP_SHOT=4:'" + shot.string() +
      "' NONOGRAM_DESKTOP_TAP=2:" + std::to_string(at.x) + ":" + std::to_string(at.y) +
      " NONOGRAM_DESKTOP_FIXED_STEP=1 ASAN_OPTIONS=detect_leaks=0 '" NONOGRAM_BINARY
      "' --scene Demo --prefs '" +
      (dir / "prefs.sqlite3").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::string error;
  std::unique_ptr<platform::Picture> window = platform::ReadPng(shot.string(), &error);
  ASSERT_TRUE(window) << error;
  std::unique_ptr<platform::Picture> golden = platform::ReadPng(NONOGRAM_GOLDEN_PRESSED, &error);
  ASSERT_TRUE(golden) << error;
  const image_compare::ImageDifference d =
      sdl_test::Difference(*window, *golden, sdl_test::kChannelTolerance);
  ASSERT_TRUE(d.sameSize) << window->Width() << "x" << window->Height();
  EXPECT_LE(static_cast<double>(d.differing) / static_cast<double>(golden->Pixels().size()),
            sdl_test::kMaxDifferingShare)
      << d.differing << " pixels differ; the window's frame is " << shot;
}

}  // namespace
