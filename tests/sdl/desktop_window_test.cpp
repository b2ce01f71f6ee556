// Opens the desktop window on a virtual display with the demonstration scene, taps its button
// through SDL's event queue, reads the drawn frame back and compares it with the software
// renderer's picture of the same state. Run under xvfb-run (see run_under_xvfb.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "app/register.h"
#include "image_difference.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/software_renderer.h"
#include "platform/log.h"
#include "platform/png_io.h"
#include "platform/sdl/desktop_backend.h"
#include "platform/text/font_library.h"
#include "virtual_display.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
using sdl_test::kChannelTolerance;
using sdl_test::kMaxDifferingShare;

class DesktopWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(sdl_test::OpenDisplayForTheProgram()) << SDL_GetError();
  }

  void SetUp() override {
    fonts_.AddFontDirectory(std::string(NONOGRAM_DATA_DIR) + "/fonts");
    fonts_.SetDefaultFont("DejaVuSans");
  }

  std::unique_ptr<platform::Engine> StartDemo() {
    auto engine = std::make_unique<platform::Engine>(NONOGRAM_DATA_DIR, log_, 1);
    app::RegisterBehaviours(engine->Behaviours());
    engine->MainCamera().SetScreenSize(kWidth, kHeight);
    platform::LoadResult started = engine->StartScene("Demo");
    EXPECT_TRUE(started) << started.error;
    return engine;
  }

  // The screen point of the demonstration button's centre.
  platform::Vec2 ButtonPoint() {
    std::unique_ptr<platform::Engine> engine = StartDemo();
    const platform::SceneObject* button = engine->Find("PlayButton");
    EXPECT_NE(button, nullptr);
    if (button == nullptr) return {};
    const platform::Vec3 s = engine->MainCamera().WorldToScreen(button->Position());
    return {s.x, s.y};
  }

  // The software renderer's picture after the same frames and the same tap.
  platform::Picture HeadlessPicture(std::uint64_t tapFrame, std::uint64_t shotFrame,
                                    platform::Vec2 tap) {
    std::unique_ptr<platform::Engine> engine = StartDemo();
    platform::headless::HeadlessBackend backend(*engine, &fonts_);
    backend.SetScreenSize(kWidth, kHeight);
    backend.RunFrames(static_cast<int>(tapFrame - 1));
    backend.Press(tap);
    backend.Move(tap);
    backend.Release();
    backend.RunFrames(static_cast<int>(shotFrame - tapFrame - 2));
    // The list the last frame built, as the window draws it, without rebuilding it.
    platform::headless::SoftwareRenderer renderer(&fonts_);
    platform::Picture picture(0, 0);
    renderer.Render(engine->Frame(), picture);
    return picture;
  }

  platform::MemoryLog log_;
  platform::text::FontLibrary fonts_;
};

struct TapCase {
  std::string name;
  std::uint64_t tapFrame;
  std::uint64_t shotFrame;  // at least tapFrame + 2: the tap has been released
  std::string scene;        // the scene shown at the shot
};

// Test names say which case failed; the parameter prints as its name.
void PrintTo(const TapCase& c, std::ostream* os) {
  *os << c.name;
}

// The software renderer is what a machine without a GPU gets; SDL's own choice is a GPU
// renderer where there is one (on a virtual display often OpenGL drawn by the CPU).
struct Driver {
  std::string name;
  std::string renderDriver;
};

void PrintTo(const Driver& c, std::ostream* os) {
  *os << c.name;
}

class DesktopWindowTap : public DesktopWindow,
                         public testing::WithParamInterface<std::tuple<TapCase, Driver>> {};

TEST_P(DesktopWindowTap, DrawsWhatTheSoftwareRendererDraws) {
  const TapCase& c = std::get<0>(GetParam());
  const Driver& driver = std::get<1>(GetParam());
  const fs::path dir = fs::path(testing::TempDir()) / ("sdl_window_" + c.name + "_" + driver.name);
  fs::create_directories(dir);
  const fs::path shotPath = dir / "window.png";
  fs::remove(shotPath);
  const platform::Vec2 tap = ButtonPoint();

  std::unique_ptr<platform::Engine> engine = StartDemo();
  platform::sdl::DesktopOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.title = "Nonogram test";
  options.fonts = &fonts_;
  options.renderDriver = driver.renderDriver;
  options.fixedTimeStep = true;
  options.taps = {{c.tapFrame, tap.x, tap.y}};
  options.shotAfterFrames = c.shotFrame;
  options.shotPath = shotPath.string();
  ASSERT_EQ(platform::sdl::RunDesktop(*engine, options), 0);
  EXPECT_EQ(engine->ActiveSceneName(), c.scene) << "the synthetic tap did not reach the button";

  std::string error;
  std::unique_ptr<platform::Picture> window = platform::ReadPng(shotPath.string(), &error);
  ASSERT_TRUE(window) << error;
  const platform::Picture reference = HeadlessPicture(c.tapFrame, c.shotFrame, tap);
  const image_compare::ImageDifference d =
      sdl_test::Difference(*window, reference, kChannelTolerance);
  ASSERT_TRUE(d.sameSize) << window->Width() << "x" << window->Height() << " vs " << kWidth << "x"
                          << kHeight;
  const double share =
      static_cast<double>(d.differing) / static_cast<double>(reference.Pixels().size());
  RecordProperty("differing_pixels", static_cast<int>(d.differing));
  if (share > kMaxDifferingShare) {
    platform::WritePng(reference, (dir / "reference.png").string());
    platform::WritePng(sdl_test::DifferenceMask(*window, reference, kChannelTolerance),
                       (dir / "difference.png").string());
  }
  EXPECT_LE(share, kMaxDifferingShare)
      << d.differing << " pixels differ (largest channel difference " << d.largest
      << "); the window's frame is " << shotPath << ", the reference " << dir / "reference.png"
      << ", the differing pixels " << dir / "difference.png";
}

// The button turns its pressed colour at once and opens the second scene once its click has
// played (0.12 s), a handful of frames later.
INSTANTIATE_TEST_SUITE_P(Demo, DesktopWindowTap,
                         testing::Combine(testing::Values(TapCase{"pressed", 3, 5, "Demo"},
                                                          TapCase{"next_scene", 3, 20, "Demo2"}),
                                          testing::Values(Driver{"software", "software"},
                                                          Driver{"sdl_choice", ""})),
                         [](const testing::TestParamInfo<std::tuple<TapCase, Driver>>& info) {
                           return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

TEST_F(DesktopWindow, AShotThatCannotBeWrittenFailsTheRun) {
  std::unique_ptr<platform::Engine> engine = StartDemo();
  platform::sdl::DesktopOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.fonts = &fonts_;
  options.renderDriver = "software";
  options.sound = false;
  options.shotAfterFrames = 1;
  options.shotPath = (fs::path(testing::TempDir()) / "no such folder" / "shot.png").string();
  EXPECT_EQ(platform::sdl::RunDesktop(*engine, options), 1);
}

}  // namespace
