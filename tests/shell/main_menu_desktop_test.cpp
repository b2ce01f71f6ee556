// The title screen in a real desktop window (on a virtual X display, see
// tests/sdl/run_under_xvfb.sh): its title is the game's name, and Escape closes the window and
// ends the run with 0.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/register.h"
#include "model/application_model.h"
#include "model/color_text.h"
#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/scene_object.h"
#include "platform/sdl/desktop_backend.h"
#include "platform/services.h"
#include "platform/text_resources.h"
#include "tests/sdl/virtual_display.h"

namespace {

// Upper limit for a run that Escape does not end; the test expects to finish below it.
constexpr std::uint64_t kLastFrame = 300;

// Presses Escape through SDL's own event queue in frame 5, as a keyboard would, and stops a run
// that ignores it.
class EscapeKeyPresser : public platform::Behaviour {
 public:
  // The pointers lead to locals of the test, which outlive the run. Results go out this way
  // because the behaviour itself is handed over to the engine.
  explicit EscapeKeyPresser(std::uint64_t* frames, std::string* title)
      : frames_(frames), title_(title) {}
  void Update() override {
    ++*frames_;
    if (*frames_ == 5) {
      // Keyboard focus can be missing on a display without a window manager, so window 1 is the
      // fallback. If neither exists the title stays empty and the test's title check fails.
      if (SDL_Window* w =
              SDL_GetKeyboardFocus() ? SDL_GetKeyboardFocus() : SDL_GetWindowFromID(1)) {
        *title_ = SDL_GetWindowTitle(w);
      }
      SDL_Event event{};
      event.type = SDL_KEYDOWN;
      event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
      event.key.keysym.sym = SDLK_ESCAPE;
      SDL_PushEvent(&event);
    }
    if (*frames_ >= kLastFrame) Engine().Quit();
  }

 private:
  std::uint64_t* frames_;
  std::string* title_;
};

TEST(MainMenuDesktop, EscapeClosesTheWindowAndEndsWithZero) {
  ASSERT_TRUE(sdl_test::OpenDisplayForTheProgram()) << SDL_GetError();
  platform::MemoryLog log;
  platform::MemoryPreferenceStore prefs;
  platform::MemoryTextResources texts;
  platform::Engine engine(NONOGRAM_DATA_DIR, log);
  engine.Resources().SetTextResources(&texts);
  platform::GetServices() = {&prefs, &texts, &log, &engine.GetDevice(), &engine};
  // Clearing comes before the colour is stored, so that the colour survives. Without a stored
  // colour the title screen would move on to the options.
  model::ApplicationModel::ClearAllData();
  prefs.SetString(model::keys::TileColor, model::FormatColor({0.2f, 0.5f, 0.8f, 1.0f}));
  app::RegisterBehaviours(engine.Behaviours());
  std::uint64_t frames = 0;
  std::string title;
  engine.Behaviours().Register("EscapeKeyPresser", [&frames, &title] {
    return std::make_unique<EscapeKeyPresser>(&frames, &title);
  });
  ASSERT_TRUE(engine.StartScene("MainMenu"));
  engine.CreateObject("Presser").AddBehaviour(engine.Behaviours().Create("EscapeKeyPresser"));

  platform::sdl::DesktopOptions options;
  options.width = 360;
  options.height = 640;
  // Software drawing and no sound let the test run on a machine without a graphics card or an
  // audio device.
  options.renderDriver = "software";
  options.sound = false;
  EXPECT_EQ(platform::sdl::RunDesktop(engine, options), 0);
  // Reaching the frame limit also quits the engine, so the exit code alone would not show that
  // Escape worked; the frame count does.
  EXPECT_LT(frames, kLastFrame) << "Escape did not end the run";
  EXPECT_EQ(title, "Nonogram");
  for (const std::string& line : log.Messages()) {
    EXPECT_EQ(line.find("window icon"), std::string::npos) << line;
  }
  // The services point at locals of this test, so they are emptied before those go out of scope.
  platform::GetServices() = {};
}

}  // namespace
