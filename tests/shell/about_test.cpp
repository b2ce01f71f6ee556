// The about screen on its real scene: the two ways a tap completes (a finger that lifts, a
// desktop mouse that never reports touches), sounds, the texts, and Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/application_model.h"
#include "platform/parts.h"
#include "shell/about/about_screen.h"
#include "tests/shell/shell_screen_fixture.h"
#include "ui/press_target.h"

namespace {

using model::ApplicationModel;

class About : public shell_test::ShellScreen {
 protected:
  void Open(bool sounds = false) {
    StoreTheme({0.8f, 0.4f, 0.3f, 1.0f});
    SoundsOn(sounds);
    // As the game gets there: the title screen reads the settings and colours first.
    OpenScene("MainMenu");
    OpenScene("About");
  }
  bool BackPressed() { return ui::FindPressTarget(Find("BackButton"))->Pressed; }
};

TEST_F(About, AFingerTapCompletesInTheFirstFrameWithoutATouch) {
  Open();
  const platform::Vec2 at = ScreenOf("BackButton");
  backend->Press(at);
  EXPECT_TRUE(BackPressed());
  backend->Move(at);
  EXPECT_FALSE(BackPressed()) << "the highlight shows only in the press and release frames";
  backend->Release();
  EXPECT_TRUE(BackPressed());
  EXPECT_EQ(engine->ActiveSceneName(), "About");
  Frames(1);
  EXPECT_EQ(engine->ActiveSceneName(), "MainMenu");
}

TEST_F(About, AMouseClickCompletesInTheFirstFrameAfterThePressEvenWhileHeld) {
  Open();
  const platform::Vec2 at = ScreenOf("BackButton");
  MouseFrame(true, true, false, at);
  EXPECT_EQ(engine->ActiveSceneName(), "About");
  MouseFrame(false, true, false, at);
  EXPECT_EQ(engine->ActiveSceneName(), "MainMenu");
}

TEST_F(About, WithSoundsTheBackButtonWaitsForTheClick) {
  Open(true);
  TapObject("BackButton");
  Frames(1);
  EXPECT_EQ(ClicksPlayed(), 1);
  EXPECT_EQ(engine->ActiveSceneName(), "About");
  WaitForClick();
  EXPECT_EQ(engine->ActiveSceneName(), "MainMenu");
}

TEST_F(About, ATapOffTheButtonDoesNothing) {
  Open();
  backend->Press(ToScreen({0.0f, -1.0f}));
  backend->Release();
  Frames(3);
  EXPECT_EQ(engine->ActiveSceneName(), "About");
}

TEST_F(About, ShowsTheNameVersionRulesAndCreditsInTheThemeColours) {
  Open();
  EXPECT_EQ(TextOf("LabelColored/Text"), "NONOGRAM");
  EXPECT_NE(TextOf("Version").find("Version 1."), std::string::npos);
  const std::string rules = TextOf("HowToPlay");
  EXPECT_EQ(std::count(rules.begin(), rules.end(), '\n'), 1) << "two lines";
  const std::string credits = TextOf("Credits");
  for (const char* name : {"DejaVu", "Font Awesome", "Material Design", "Phosphor", "Tabler",
                           "Fluent Emoji", "Game Icons"}) {
    EXPECT_NE(credits.find(name), std::string::npos) << name;
  }
  EXPECT_EQ(Find("Credits")->GetText()->Color(), ApplicationModel::TextColor);
  EXPECT_EQ(Find("WhiteBorder")->GetSprite()->Color(), ApplicationModel::BorderColor);
  EXPECT_EQ(Find("Logo")->GetSprite()->Color(), ApplicationModel::TileColor);
  EXPECT_EQ(Find("LogoOutline")->GetSprite()->Color(), ApplicationModel::BorderColor);
  EXPECT_EQ(Find("LogoGames")->GetSprite()->Color(), ApplicationModel::BorderColor);
  EXPECT_EQ(Find("LabelColored/Text")->GetText()->Order(), shell::AboutScreen::kHeadingOrder);
}

TEST_F(About, LogosFollowTheOrientation) {
  Open();
  EXPECT_FLOAT_EQ(Find("Logo")->LocalScale().x, 0.55f);
  EXPECT_FLOAT_EQ(Find("LogoOutline")->LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(Find("LogoOutline")->LocalScale().y, 0.55f);
  backend->SetOrientation(platform::ScreenOrientation::LandscapeLeft);
  Frames(1);
  EXPECT_FLOAT_EQ(Find("Logo")->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(Find("LogoOutline")->LocalScale().x, 1.0f);
}

// Escape on both screens: the title screen quits in every frame, even mid-tap; the about screen
// leads back only in a frame that is neither a press, a release nor a tap's completion.
struct EscapeCase {
  const char* scene;
  const char* moment;  // "idle", "press", "held", "release", "complete"
  const char* expect;  // "quit", a scene name, or "stay"
};

class EscapeTable : public shell_test::ShellScreen,
                    public testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTable, DoesWhatTheScreenSays) {
  const EscapeCase& c = GetParam();
  StoreTheme({0.2f, 0.5f, 0.8f, 1.0f});
  OpenScene("MainMenu");
  if (std::string(c.scene) != "MainMenu") OpenScene(c.scene);
  // A finger on an empty part of the screen, then Escape in the given frame.
  const platform::Vec2 sky = ToScreen({0.0f, 8.0f});
  const std::string moment = c.moment;
  platform::InputSnapshot in;
  in.deltaTime = backend->FrameDuration();
  in.pointerPosition = sky;
  in.SetKeyDown(platform::Key::Escape);
  if (moment == "press") {
    in.pointerDown = in.pointerHeld = true;
    in.touchCount = 1;
  } else if (moment == "held") {
    backend->Press(sky);
    in.pointerHeld = true;
    in.touchCount = 1;
  } else if (moment == "release") {
    backend->Press(sky);
    in.pointerUp = true;
    in.touchCount = 1;
  } else if (moment == "complete") {
    // The frame after a lifted tap, in which the about screen completes it.
    backend->Press(sky);
    backend->Release();
  }
  engine->RunFrame(in);
  const std::string expect = c.expect;
  if (expect == "quit") {
    EXPECT_TRUE(engine->QuitRequested());
  } else if (expect == "stay") {
    EXPECT_FALSE(engine->QuitRequested());
    EXPECT_EQ(engine->ActiveSceneName(), c.scene);
  } else {
    EXPECT_EQ(engine->ActiveSceneName(), expect);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EscapeTable,
    testing::Values(EscapeCase{"MainMenu", "idle", "quit"}, EscapeCase{"MainMenu", "press", "quit"},
                    EscapeCase{"MainMenu", "held", "quit"},
                    EscapeCase{"MainMenu", "release", "quit"},
                    EscapeCase{"About", "idle", "MainMenu"}, EscapeCase{"About", "press", "stay"},
                    EscapeCase{"About", "held", "MainMenu"}, EscapeCase{"About", "release", "stay"},
                    EscapeCase{"About", "complete", "stay"}),
    [](const testing::TestParamInfo<EscapeCase>& i) {
      return std::string(i.param.scene) + "_" + i.param.moment;
    });

}  // namespace
