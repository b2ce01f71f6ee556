// The title screen on its real scene: start-up on a first and a returning run, the buttons
// with sounds on and off, Escape, and the logo layout per orientation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/application.h"
#include "model/application_model.h"
#include "platform/parts.h"
#include "platform/store/sqlite_preference_store.h"
#include "shell/main_menu/main_menu_button.h"
#include "shell/main_menu/main_menu_screen.h"
#include "tests/shell/shell_screen_fixture.h"

namespace {

using model::ApplicationModel;
using platform::Color;
using shell::MainMenuButton;
using shell::MainMenuScreen;

// Two small levels; the real level set is not needed to see what start-up reads.
constexpr const char* kLevels =
    "a5,0,1,1,0,0,1,1,1,1,0,0,1,1,1,1,1,1,1,1,0,0,1,1,0,0\n"
    "b5,1,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";

// Exact up to float rounding of the lerp.
testing::AssertionResult Near(const Color& a, const Color& b) {
  const float d = std::max(
      {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
  // Applies to the largest difference of the four channels, so one channel that is off is enough
  // to fail.
  if (d < 1e-6f) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r << ", "
         << b.g << ", " << b.b << ", " << b.a << ")";
}

class MainMenu : public shell_test::ShellScreen {
 protected:
  // The base set-up runs first, then the short level text is put in place. It has to be there
  // before the first scene opens, because the levels are read only once per run.
  void SetUp() override {
    ShellScreen::SetUp();
    texts.Set("levels", kLevels);
  }
  // Looked up on every call, so a test that opens the scene twice does not hold on to the screen
  // of the first visit.
  MainMenuScreen& Screen() { return *BehaviourOf<MainMenuScreen>("MainMenu"); }
  MainMenuButton& Button(const char* name) { return *BehaviourOf<MainMenuButton>(name); }
  float LogoScale() { return Find("Logo")->LocalScale().x; }
};

TEST_F(MainMenu, FirstRunAppliesTheGreyDefaultsAndAsksForOptionsAfterTheStartUp) {
  // An arbitrary colour set beforehand: finding it unchanged below shows that the first-run
  // defaults leave the highlight alone.
  const Color highlight{0.3f, 0.6f, 0.9f, 1.0f};
  ApplicationModel::HighlightColor = highlight;
  // No frame runs after this start, so the request for the options is still pending and the title
  // screen's finished state can be examined. Frames(1) below then carries out the change.
  ASSERT_TRUE(engine->StartScene("MainMenu"));
  // The whole creation ran before the options screen replaces the title screen.
  EXPECT_TRUE(ApplicationModel::Loaded);
  EXPECT_EQ(ApplicationModel::OriginalPack.Levels5x5Count, 2u);
  EXPECT_FALSE(Screen().State().colorStored);
  EXPECT_EQ(engine->ActiveSceneName(), "MainMenu");
  EXPECT_TRUE(engine->SceneLoadPending());

  // Black tiles on greys derived from mid grey, not from black.
  EXPECT_TRUE(Near(ApplicationModel::TextColor, {0.1f, 0.1f, 0.1f, 1.0f}));
  // Each value is 0.5 moved by a fixed share. Towards black, 0.8 gives the text 0.1 and 0.35 gives
  // the dark border 0.325; towards white, 0.45 gives the border 0.725 and 0.75 gives the
  // background 0.875.
  EXPECT_TRUE(Near(ApplicationModel::BorderDarkColor, {0.325f, 0.325f, 0.325f, 1.0f}));
  EXPECT_EQ(ApplicationModel::TileColor, Color::Black());
  EXPECT_TRUE(Near(ApplicationModel::BorderColor, {0.725f, 0.725f, 0.725f, 1.0f}));
  EXPECT_TRUE(Near(ApplicationModel::BackgroundColor, {0.875f, 0.875f, 0.875f, 1.0f}));
  EXPECT_EQ(ApplicationModel::HighlightColor, highlight);

  Frames(1);
  EXPECT_TRUE(WentTo("Options"));
}

TEST_F(MainMenu, WithoutAConfirmedColourEveryStartOpensTheOptions) {
  // The second round shows that the first start did not store its default colour as if the player
  // had confirmed it. The log is emptied so that nothing from the first round is left when the
  // second is judged.
  for (int start = 0; start < 2; ++start) {
    log.Clear();
    OpenScene("MainMenu");
    EXPECT_TRUE(WentTo("Options")) << "start " << start;
  }
}

TEST_F(MainMenu, AReturningPlayerStaysWithTheStoredTheme) {
  StoreTheme({0.2f, 0.5f, 0.8f, 1.0f});
  OpenScene("MainMenu");
  EXPECT_TRUE(Screen().State().colorStored);
  // A request for the options would need a frame to take effect, so the scene is checked only
  // after two.
  Frames(2);
  EXPECT_EQ(engine->ActiveSceneName(), "MainMenu");
  EXPECT_FALSE(AskedFor("Options"));
  EXPECT_EQ(ApplicationModel::TileColor, (Color{0.2f, 0.5f, 0.8f, 1.0f}));
  EXPECT_EQ(Find("Logo")->GetSprite()->Color(), ApplicationModel::TileColor);
  EXPECT_EQ(Find("Logo/Outline")->GetSprite()->Color(), ApplicationModel::BorderColor);
  EXPECT_EQ(engine->MainCamera().ClearColor(), ApplicationModel::BackgroundColor);
  EXPECT_EQ(Button("PlayButton").Background->Color(), ApplicationModel::TileColor);
  EXPECT_EQ(Button("PlayButton").Border->Color(), ApplicationModel::BorderColor);
}

TEST_F(MainMenu, LevelsAreReadOncePerRunButProgressOnEveryVisit) {
  StoreTheme({0.2f, 0.5f, 0.8f, 1.0f});
  OpenScene("MainMenu");
  ASSERT_EQ(ApplicationModel::OriginalPack.Levels5x5Count, 2u);
  // The text now holds four entries, so a second reading would show in the count, which must stay
  // at 2. The progress is written straight to the store and must be picked up by the second visit.
  texts.Set("levels", std::string(kLevels) + kLevels);
  prefs.SetString("CompletedLevels", "a5");
  OpenScene("MainMenu");
  EXPECT_EQ(ApplicationModel::OriginalPack.Levels5x5Count, 2u);
  EXPECT_EQ(ApplicationModel::CompletedLevels.count("a5"), 1u);
}

struct ButtonCase {
  const char* button;
  const char* scene;
  bool sounds;
};

class MainMenuButtons : public MainMenu, public testing::WithParamInterface<ButtonCase> {};

// With sounds off the scene change follows the tap directly. With sounds on the button acts only
// after its click has played, so the test looks once before and once after WaitForClick.
TEST_P(MainMenuButtons, LeadToTheirScreenAtOnceOrOneClickLater) {
  const ButtonCase& c = GetParam();
  StoreTheme({0.2f, 0.5f, 0.8f, 1.0f});
  SoundsOn(c.sounds);
  OpenScene("MainMenu");
  TapObject(c.button);
  if (c.sounds) {
    EXPECT_FALSE(WentTo(c.scene)) << "acted before the click played out";
    EXPECT_EQ(ClicksPlayed(), 1);
    // The button is no longer highlighted while the click plays.
    EXPECT_FALSE(Button(c.button).Pressed);
    WaitForClick();
  } else {
    EXPECT_EQ(ClicksPlayed(), 0);
  }
  EXPECT_TRUE(WentTo(c.scene));
}

INSTANTIATE_TEST_SUITE_P(Table, MainMenuButtons,
                         testing::Values(ButtonCase{"PlayButton", "PackSelect", false},
                                         ButtonCase{"OptionsButton", "Options", false},
                                         ButtonCase{"AboutButton", "About", false},
                                         ButtonCase{"PlayButton", "PackSelect", true},
                                         ButtonCase{"OptionsButton", "Options", true},
                                         ButtonCase{"AboutButton", "About", true}),
                         [](const testing::TestParamInfo<ButtonCase>& i) {
                           // GoogleTest needs a unique name for each case, and every button occurs
                           // twice, so the sound setting is part of the name.
                           return std::string(i.param.button) +
                                  (i.param.sounds ? "SoundsOn" : "SoundsOff");
                         });

TEST_F(MainMenu, ATapActsOnTheButtonUnderTheReleaseAndShowsThePressWhileHeld) {
  StoreTheme({0.2f, 0.5f, 0.8f, 1.0f});
  OpenScene("MainMenu");
  backend->Press(ScreenOf("PlayButton"));
  EXPECT_TRUE(Button("PlayButton").Pressed);
  EXPECT_EQ(Button("PlayButton").Background->Color(), ApplicationModel::BorderDarkColor);
  // The finger slides without lifting, so the highlight moves along with it. Where the press began
  // does not matter: the release over AboutButton decides the target.
  backend->Move(ScreenOf("AboutButton"));
  EXPECT_FALSE(Button("PlayButton").Pressed);
  EXPECT_TRUE(Button("AboutButton").Pressed);
  backend->Release();
  EXPECT_TRUE(WentTo("About"));
  EXPECT_FALSE(WentTo("PackSelect"));
}

TEST_F(MainMenu, ATapEndingOnEmptySkyDoesNothing) {
  StoreTheme({0.2f, 0.5f, 0.8f, 1.0f});
  OpenScene("MainMenu");
  Slide("PlayButton", ToScreen({0.0f, 8.5f}));
  // A dozen frames leave time for an action that comes late, so the check does not pass merely
  // because it looked too early.
  Frames(12);
  EXPECT_EQ(engine->ActiveSceneName(), "MainMenu");
  EXPECT_FALSE(engine->SceneLoadPending());
}

TEST_F(MainMenu, AFourthButtonOfTypePlayerLevelsQuits) {
  StoreTheme({0.2f, 0.5f, 0.8f, 1.0f});
  OpenScene("MainMenu");
  // The scene's three buttons lead to other screens, so one of them is given the quitting type for
  // this test. No scene change is involved: the quit request is already there right after the tap.
  Button("AboutButton").Set(model::ButtonType::PlayerLevels);
  TapObject("AboutButton");
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(MainMenu, LogoIsRescaledOncePerChangeOfOrientation) {
  StoreTheme({0.2f, 0.5f, 0.8f, 1.0f});
  OpenScene("MainMenu");
  EXPECT_FLOAT_EQ(LogoScale(), MainMenuScreen::kLogoScalePortrait);
  // The count reached during start-up serves as the baseline, so the test does not depend on how
  // many layouts the start itself applies.
  const int applied = Screen().State().layoutsApplied;
  Frames(5);
  EXPECT_EQ(Screen().State().layoutsApplied, applied);

  backend->SetOrientation(platform::ScreenOrientation::LandscapeLeft);
  Frames(3);
  EXPECT_FLOAT_EQ(LogoScale(), MainMenuScreen::kLogoScaleLandscape);
  EXPECT_EQ(Screen().State().layoutsApplied, applied + 1);
  // Something else sets the logo; a steady frame leaves it alone.
  Find("Logo")->SetLocalScale({2.0f, 2.0f, 1.0f});
  // 2.0 is a marker value that no layout sets here, so finding it again proves that no layout ran
  // in these frames.
  Frames(2);
  EXPECT_FLOAT_EQ(LogoScale(), 2.0f);

  // Both landscape directions use the same scale, yet turning from one to the other counts as a
  // change. The marker 2.0 being overwritten shows that the layout was applied again.
  backend->SetOrientation(platform::ScreenOrientation::LandscapeRight);
  Frames(1);
  EXPECT_FLOAT_EQ(LogoScale(), MainMenuScreen::kLogoScaleLandscape);
  EXPECT_EQ(Screen().State().layoutsApplied, applied + 2);
}

}  // namespace

namespace {

// The whole game from its command line: Escape on the title screen ends a headless script
// with exit code 0 and nothing after it runs.
TEST(MainMenuApp, EscapeEndsAHeadlessRunWithExitCodeZero) {
  const std::string dir = testing::TempDir() + "/main_menu_escape";
  // Removes what an earlier run may have left, so the preferences hold just what is written below.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  app::Options options;
  options.headless = true;
  options.script = "-";
  options.dataDir = NONOGRAM_DATA_DIR;
  options.prefsPath = dir + "/prefs.sqlite3";
  {
    // A returning player, so the title screen stays.
    platform::SqlitePreferenceStore prefs(options.prefsPath);
    // The inner scope closes this store before RunApplication opens the same file. Save is called
    // first so that the colour is in the file by then.
    prefs.SetString("TileColor", "0.2,0.5,0.8,1");
    prefs.Save();
  }
  // The last command would fail if it ran, as the scene is not called Nowhere. An exit code of 0
  // therefore shows that Escape ended the script before that command.
  std::istringstream in("frames 1\nexpect-scene MainMenu\nkey escape\nexpect-scene Nowhere\n");
  std::ostringstream out, err;
  EXPECT_EQ(app::RunApplication(options, in, out, err), 0) << err.str();
}

}  // namespace
