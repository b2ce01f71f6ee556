#pragma once

// The options and pack select scenes, as the game runs them: every behaviour registered, fonts
// loaded (so screenshots show text), the model started from the store like the title screen
// does.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "app/register.h"
#include "model/start_up.h"
#include "platform/headless/headless_backend.h"
#include "platform/text/font_library.h"
#include "screen_fixture.h"
#include "tests/support/golden.h"

namespace options_test {

// Font rasterising and rounding may move a few edge pixels between library versions.
inline constexpr int kChannelTolerance = 24;
inline constexpr double kMaxDifferingShare = 0.002;

inline constexpr const char* kSavedColor = "0.2,0.55,0.85,1";

using StoredValue = std::variant<int, std::string>;
using StoreContents = std::map<std::string, StoredValue>;

class OptionsScreensTest : public screen_test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    fonts.AddFontDirectory(std::string(NONOGRAM_DATA_DIR) + "/fonts");
    fonts.SetDefaultFont("DejaVuSans");
    backend = std::make_unique<platform::headless::HeadlessBackend>(*engine, &fonts);
    backend->SetScreenSize(1080, 1920);
  }

  void Register(platform::BehaviourRegistry& registry) override {
    app::RegisterBehaviours(registry);
  }

  // What the title screen does before it opens the options: the start-up reads, and the
  // first-run theme when no colour is stored.
  void StartModel() {
    if (!model::StartUp().colorStored) model::ApplyFirstRunTheme();
  }

  void Open(const std::string& scene, bool landscape = false) {
    SetLandscape(landscape);
    StartModel();
    OpenScene(scene);
  }

  void SetLandscape(bool landscape) {
    backend->SetOrientation(landscape ? platform::ScreenOrientation::LandscapeLeft
                                      : platform::ScreenOrientation::Portrait);
    if (landscape) {
      backend->SetScreenSize(1920, 1080);
    } else {
      backend->SetScreenSize(1080, 1920);
    }
  }

  // A pack's solved and total levels, all in its 5x5 size.
  static void SetPackProgress(model::PackType pack, int completed, int total) {
    model::LevelPackData& data = model::ApplicationModel::GetPack(pack);
    data.Levels5x5Count = static_cast<std::uint32_t>(total);
    data.Levels5x5Completed = completed;
  }

  StoreContents Store() const {
    StoreContents contents;
    prefs.ForEach([&](const std::string& key, const int* i, const std::string* s) {
      if (i != nullptr) contents[key] = *i;
      if (s != nullptr) contents[key] = *s;
    });
    return contents;
  }

  // A tap at a world point.
  void TapWorld(platform::Vec2 world) {
    const platform::Vec2 screen = ToScreen(world);
    backend->Press(screen);
    backend->Move(screen);
    backend->Release();
  }

  // A click on an overlay button (the overlay sits on the camera, so its objects have world
  // positions too).
  void TapOverlay(std::string_view path) {
    platform::SceneObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    const platform::Vec2 screen = ToScreen(o->Position().XY());
    backend->Press(screen);
    backend->Release();
  }

  void ExpectGolden(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(testing::TempDir()) / "options_golden";
    fs::create_directories(dir);
    const fs::path actual = dir / (name + ".png");
    std::string error;
    ASSERT_TRUE(backend->WriteScreenshot(actual.string(), &error)) << error;
    const fs::path expected = fs::path(NONOGRAM_SHELL_GOLDEN_DIR) / (name + ".png");
    EXPECT_TRUE(golden::MatchesGolden(actual, expected, kChannelTolerance, kMaxDifferingShare));
  }

  platform::text::FontLibrary fonts;
};

}  // namespace options_test
