// How a desktop run ends and pauses: every way out tells the game once, a minimised or
// backgrounded window tells it too, and an orientation lock reshapes the window. Runs on a
// virtual X display (see run_under_xvfb.sh).
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_description.h"
#include "platform/sdl/desktop_backend.h"
#include "platform/sdl/window_placement_file.h"
#include "platform/sdl/window_shape.h"
#include "virtual_display.h"

namespace {

// What the scripted controller does in a frame (1 is the first), and what it saw.
struct Script {
  std::function<void(platform::Engine&, std::uint64_t)> onFrame;
  int notices = 0;
  std::uint64_t frames = 0;
  std::vector<float> frameDurations;
};

class ScriptedController : public platform::Behaviour {
 public:
  explicit ScriptedController(Script* script) : script_(script) {}
  void Update() override {
    ++script_->frames;
    script_->frameDurations.push_back(Engine().DeltaTime());
    if (script_->onFrame) script_->onFrame(Engine(), script_->frames);
  }
  void OnQuitOrSuspend() override { ++script_->notices; }

 private:
  Script* script_;
};

void PushEvent(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  SDL_PushEvent(&event);
}

void PushWindowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(id);
  SDL_PushEvent(&event);
}

// A safety net: a run that ignores every way out would hang the suite.
constexpr std::uint64_t kLastFrame = 600;

class DesktopLifecycle : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(sdl_test::OpenDisplayForTheProgram()) << SDL_GetError();
  }

  // A run at exactly `width` x `height`, or, with `placementFile` set, at that shape fitted
  // to the display (or as the file remembers it).
  int Run(Script& script, int width = 300, int height = 500,
          const std::string* placementFile = nullptr) {
    platform::Engine engine(NONOGRAM_DATA_DIR, log_, 1);
    engine.Behaviours().Register(
        "Scripted", [&script] { return std::make_unique<ScriptedController>(&script); });
    platform::SceneDescription scene;
    platform::ObjectDescription controller;
    controller.name = "Controller";
    controller.behaviours.push_back({"Scripted", nlohmann::json::object()});
    scene.objects.push_back(controller);
    const platform::LoadResult started = engine.StartScene(scene, "Lifecycle");
    EXPECT_TRUE(started) << started.error;
    auto inner = script.onFrame;
    script.onFrame = [inner](platform::Engine& e, std::uint64_t frame) {
      if (inner) inner(e, frame);
      if (frame >= kLastFrame) e.Quit();
    };
    platform::sdl::DesktopOptions options;
    options.width = width;
    options.height = height;
    options.renderDriver = "software";
    options.sound = false;
    options.fitToDisplay = placementFile != nullptr;
    if (placementFile) options.placementFile = *placementFile;
    return platform::sdl::RunDesktop(engine, options);
  }

  std::string Logged() const {
    std::string all;
    for (const std::string& line : log_.Messages()) all += line + "\n";
    return all;
  }

  platform::MemoryLog log_;
};

struct EndingCase {
  std::string name;
  std::function<void(platform::Engine&)> atFrameThree;
  int notices;  // how often the game was told
};

// Test names say which case failed; the parameter prints as its name.
void PrintTo(const EndingCase& c, std::ostream* os) {
  *os << c.name;
}

class DesktopEnding : public DesktopLifecycle, public testing::WithParamInterface<EndingCase> {};

TEST_P(DesktopEnding, StopsTheRunAndTellsTheGame) {
  Script script;
  script.onFrame = [this](platform::Engine& engine, std::uint64_t frame) {
    if (frame == 3) GetParam().atFrameThree(engine);
    if (frame == 20) engine.Quit();  // for the cases that pause rather than end
  };
  EXPECT_EQ(Run(script), 0) << Logged();
  EXPECT_EQ(script.notices, GetParam().notices);
  EXPECT_LT(script.frames, kLastFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DesktopEnding,
    testing::Values(
        EndingCase{"TheGameQuits", [](platform::Engine& e) { e.Quit(); }, 1},
        EndingCase{"TheWindowIsClosed", [](platform::Engine&) { PushEvent(SDL_QUIT); }, 1},
        EndingCase{"TheCloseButton",
                   [](platform::Engine&) { PushWindowEvent(SDL_WINDOWEVENT_CLOSE); }, 1},
        EndingCase{"Sigterm", [](platform::Engine&) { std::raise(SIGTERM); }, 1},
        EndingCase{"Sigint", [](platform::Engine&) { std::raise(SIGINT); }, 1},
        EndingCase{"MinimisedAndRestored",
                   [](platform::Engine&) {
                     PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
                     PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
                   },
                   2},
        EndingCase{"SentToTheBackgroundAndBack",
                   [](platform::Engine&) {
                     PushEvent(SDL_APP_WILLENTERBACKGROUND);
                     PushEvent(SDL_APP_DIDENTERFOREGROUND);
                   },
                   2},
        // Nothing happened since the game was told on minimising: it is not told again.
        EndingCase{"ClosedWhileMinimised",
                   [](platform::Engine&) {
                     PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
                     PushEvent(SDL_QUIT);
                   },
                   1}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST_F(DesktopLifecycle, ALockedOrientationTurnsTheWindow) {
  Script script;
  int width = 0;
  int height = 0;
  platform::ScreenOrientation seen = platform::ScreenOrientation::Portrait;
  script.onFrame = [&](platform::Engine& engine, std::uint64_t frame) {
    if (frame == 1) {
      engine.GetDevice().SetRequestedOrientation(platform::ScreenOrientation::LandscapeLeft);
    }
    width = engine.MainCamera().PixelWidth();
    height = engine.MainCamera().PixelHeight();
    seen = engine.GetDevice().Orientation();
    if (frame > 2 && width > height) engine.Quit();
  };
  EXPECT_EQ(Run(script, 300, 500), 0);
  EXPECT_EQ(width, 500);
  EXPECT_EQ(height, 300);
  EXPECT_EQ(seen, platform::ScreenOrientation::LandscapeLeft);
}

TEST_F(DesktopLifecycle, TheWindowsShapeGivesTheOrientationAndTheScreenSize) {
  Script script;
  int width = 0;
  int height = 0;
  platform::ScreenOrientation seen = platform::ScreenOrientation::Portrait;
  script.onFrame = [&](platform::Engine& engine, std::uint64_t) {
    width = engine.MainCamera().PixelWidth();
    height = engine.MainCamera().PixelHeight();
    seen = engine.GetDevice().Orientation();
    engine.Quit();
  };
  EXPECT_EQ(Run(script, 480, 320), 0);
  EXPECT_EQ(width, 480);
  EXPECT_EQ(height, 320);
  EXPECT_EQ(seen, platform::ScreenOrientation::LandscapeLeft);
}

TEST_F(DesktopLifecycle, FramesLastWhatTheClockMeasuresWithinLimits) {
  Script script;
  script.onFrame = [](platform::Engine& engine, std::uint64_t frame) {
    if (frame == 10) engine.Quit();
  };
  EXPECT_EQ(Run(script), 0);
  ASSERT_EQ(script.frameDurations.size(), 10u);
  for (float d : script.frameDurations) {
    EXPECT_GE(d, 0.001f);
    EXPECT_LE(d, 0.1f);
  }
}

// The window opens as large as the game's shape fits the display with a title bar, keeps its
// place and size in a file at the end, and opens as the file says the next time.
TEST_F(DesktopLifecycle, TheWindowFitsTheDisplayAndIsRememberedBetweenRuns) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("nonogram-window-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "prefs.sqlite3.window").string();
  std::filesystem::remove(path);

  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  // No window manager on the virtual display: the borders are the estimate.
  const platform::sdl::WindowRect fitted = platform::sdl::FitShapeToUsableArea(
      {300, 500}, {usable.x, usable.y, usable.w, usable.h}, platform::sdl::kEstimatedBorders);
  int width = 0;
  int height = 0;
  // Three frames, the window's size seen in the last.
  auto run = [&](int w, int h, const std::string* placementFile) {
    Script script;
    script.onFrame = [&](platform::Engine& engine, std::uint64_t frame) {
      width = engine.MainCamera().PixelWidth();
      height = engine.MainCamera().PixelHeight();
      if (frame == 3) engine.Quit();
    };
    return Run(script, w, h, placementFile);
  };
  ASSERT_EQ(run(300, 500, &path), 0) << Logged();
  EXPECT_EQ(width, fitted.width);
  EXPECT_EQ(height, fitted.height);
  const std::optional<platform::sdl::WindowRect> kept =
      platform::sdl::WindowPlacementFile(path).Read();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, fitted.width);
  EXPECT_EQ(kept->height, fitted.height);

  ASSERT_TRUE(platform::sdl::WindowPlacementFile(path).Write({40, 50, 420, 610}));
  ASSERT_EQ(run(300, 500, &path), 0) << Logged();
  EXPECT_EQ(width, 420);
  EXPECT_EQ(height, 610);

  // Damaged: fitted anew, and the file is mended at the end.
  std::ofstream(path, std::ios::trunc) << "not a window";
  ASSERT_EQ(run(300, 500, &path), 0) << Logged();
  EXPECT_EQ(width, fitted.width);
  EXPECT_EQ(height, fitted.height);
  EXPECT_TRUE(platform::sdl::WindowPlacementFile(path).Read());

  // An asked size is kept as it is, and the file is left alone.
  ASSERT_TRUE(platform::sdl::WindowPlacementFile(path).Write({40, 50, 420, 610}));
  ASSERT_EQ(run(310, 470, nullptr), 0) << Logged();
  EXPECT_EQ(width, 310);
  EXPECT_EQ(height, 470);
  EXPECT_EQ(platform::sdl::WindowPlacementFile(path).Read(),
            (platform::sdl::WindowRect{40, 50, 420, 610}));
  std::filesystem::remove_all(folder);
}

}  // namespace
