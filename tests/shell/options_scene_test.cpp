// The options screen driven through its real scene: what OK writes and where it leads, what
// Escape drops, taps on check boxes, the first-run path and clearing all data.
#include <string>

#include "model/application_model.h"
#include "model/color_text.h"
#include "options_screens_fixture.h"
#include "platform/picture.h"
#include "shell/color_picker/color_test.h"
#include "shell/options/checkbox.h"
#include "shell/options/option_checkboxes.h"
#include "shell/options/options_screen.h"

namespace options_test {
namespace {

using model::ApplicationModel;

// A point inside the palette picture and the colour drawn there.
constexpr platform::Vec2 kPickPoint{2.505f, 1.207f};

class OptionsScene : public OptionsScreensTest {
 protected:
  shell::OptionsScreen* Screen() const { return BehaviourOf<shell::OptionsScreen>("Options"); }
  shell::OptionsScreen::Snapshot Snap() const {
    EXPECT_NE(Screen(), nullptr) << "not on the options screen";
    return Screen() != nullptr ? Screen()->Snap() : shell::OptionsScreen::Snapshot{};
  }
  bool Ticked(const char* box) const { return BehaviourOf<shell::Checkbox>(box)->Checked; }
  void TapBox(const std::string& box) { TapObject(box + "/Hit"); }

  platform::Color PaletteColorAt(platform::Vec2 world) const {
    const auto* picker = BehaviourOf<shell::ColorTest>("ColorPicker");
    return platform::ToColor(picker->heightmap->GetPixel(static_cast<int>(world.x * 100),
                                                         static_cast<int>(world.y * 100)));
  }

  // A returning player: a saved colour, two settings and some progress.
  void OpenReturning() {
    prefs.SetString("TileColor", kSavedColor);
    prefs.SetInt("LockX", 0);
    prefs.SetInt("SoundsOn", 0);
    prefs.SetString("CompletedLevels", "V0-1,E0-2");
    prefs.SetString("V0-3", "0,1,2");
    Open("Options");
  }
};

TEST_F(OptionsScene, PaletteLowerLeftCornerIsTheWorldOrigin) {
  OpenReturning();
  const platform::Bounds bounds = Find("ColorPicker")->GetSprite()->WorldBounds();
  EXPECT_NEAR(bounds.Min().x, 0.0f, 1e-4f);
  EXPECT_NEAR(bounds.Min().y, 0.0f, 1e-4f);
  EXPECT_NEAR(bounds.size.x, 4.0f, 1e-4f);  // 100 pixels per unit
}

struct OkCase {
  const char* name;
  bool firstRun;
  const char* next;
};

class OptionsOk : public OptionsScene, public testing::WithParamInterface<OkCase> {};

// OK writes the twelve settings and the colour, and nothing else, then leads on: to the title
// screen, or to the tutorial when no colour had been saved before.
TEST_P(OptionsOk, WritesExactlyTheSettingsAndTheColour) {
  if (GetParam().firstRun) {
    Open("Options");
    TapObject("Box/OKButton");
  } else {
    OpenReturning();
  }
  const StoreContents before = Store();
  TapBox("Checkbox2");  // LockX
  TapBox("Checkbox3");  // SoundsOn
  TapWorld(kPickPoint);
  const platform::Color picked = PaletteColorAt(kPickPoint);
  const shell::OptionTicks ticks = Snap().ticks;
  const int saves = prefs.SaveCount();
  TapObject("ColorPicker/OKButton");
  Frames(1);

  EXPECT_TRUE(WentTo(GetParam().next));
  StoreContents expected = before;
  for (std::size_t i = 0; i < shell::kOptionCount; ++i) {
    expected[std::string(shell::OptionCheckboxes()[i].Key)] = ticks[i] ? 1 : 0;
  }
  expected["TileColor"] = model::FormatColor(picked);
  EXPECT_EQ(Store(), expected);
  EXPECT_EQ(std::get<int>(Store()["LockX"]), GetParam().firstRun ? 0 : 1);
  EXPECT_EQ(std::get<int>(Store()["SoundsOn"]), 1);
  EXPECT_EQ(shell::CurrentOptionTicks(), ticks);
  EXPECT_EQ(prefs.SaveCount(), saves + 1);  // one save: all thirteen values or none
}

INSTANTIATE_TEST_SUITE_P(Visits, OptionsOk,
                         testing::Values(OkCase{"Returning", false, "MainMenu"},
                                         OkCase{"FirstRun", true, "Tutorial"}),
                         [](const testing::TestParamInfo<OkCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(OptionsScene, EscapeDropsTicksAndColour) {
  OpenReturning();
  const StoreContents before = Store();
  const platform::Color tile = ApplicationModel::TileColor;
  TapBox("Checkbox1");
  TapWorld(kPickPoint);
  Escape();
  Frames(1);
  EXPECT_TRUE(WentTo("MainMenu"));
  EXPECT_EQ(Store(), before);
  EXPECT_EQ(ApplicationModel::TileColor, tile);
  EXPECT_TRUE(ApplicationModel::EasySlide);
}

TEST_F(OptionsScene, EscapeWhileTouchingDoesNothing) {
  OpenReturning();
  backend->Press(ScreenOf("Checkbox1/Hit"));
  Escape();  // the finger is still down
  Frames(1);
  EXPECT_EQ(engine->ActiveSceneName(), "Options");
  EXPECT_FALSE(engine->SceneLoadPending());
}

TEST_F(OptionsScene, ReleaseOverAnotherCheckboxDoesNothing) {
  OpenReturning();
  const shell::OptionTicks start = Snap().ticks;
  Slide("Checkbox1/Hit", ScreenOf("Checkbox2/Hit"));
  EXPECT_EQ(Snap().ticks, start);
  Slide("Checkbox1/Hit", ToScreen({-3.0f, -4.0f}));  // off every box
  EXPECT_EQ(Snap().ticks, start);
  // The next tap counts on its own.
  TapBox("Checkbox2");
  EXPECT_TRUE(Ticked("Checkbox2"));
  EXPECT_TRUE(Ticked("Checkbox1"));
}

// A tap acts where the finger was last held, not where it lifts.
TEST_F(OptionsScene, ReleaseActsAtTheLastHeldPoint) {
  OpenReturning();
  backend->Press(ScreenOf("Checkbox2/Hit"));
  backend->Move(ScreenOf("Checkbox2/Hit"));
  backend->Release();
  EXPECT_TRUE(Ticked("Checkbox2"));
}

TEST_F(OptionsScene, OrientationLocksUntickEachOtherButUntickingNeverTicks) {
  OpenReturning();
  struct Step {
    const char* tap;
    bool landscape;
    bool portrait;
  };
  const Step steps[] = {
      {"Checkbox13", true, false},   // landscape on
      {"Checkbox15", false, true},   // portrait on: landscape off
      {"Checkbox13", true, false},   // and back
      {"Checkbox13", false, false},  // landscape off: portrait stays off
      {"Checkbox15", false, true},  {"Checkbox15", false, false},
  };
  for (const Step& s : steps) {
    TapBox(s.tap);
    EXPECT_EQ(Ticked("Checkbox13"), s.landscape) << s.tap;
    EXPECT_EQ(Ticked("Checkbox15"), s.portrait) << s.tap;
  }
}

// First run: the welcome box first, picking and OK ignored under it; then the options without
// OK and clear data; a pick shows OK (clear data stays away); OK leads to the tutorial.
TEST_F(OptionsScene, FirstRunPath) {
  Open("Options");
  EXPECT_TRUE(Snap().welcomeBox);
  EXPECT_FALSE(Snap().okShown);
  EXPECT_FALSE(Find("ColorPicker")->ActiveSelf());
  EXPECT_FALSE(Find("Checkbox1")->ActiveSelf());
  const platform::Color orange{1.0f, 140.0f / 255.0f, 50.0f / 255.0f, 1.0f};
  EXPECT_EQ(BehaviourOf<shell::ColorTest>("ColorPicker")->Selected(), orange);

  TapWorld({0.505f, 2.505f});  // palette under the box: nothing is picked
  EXPECT_EQ(BehaviourOf<shell::ColorTest>("ColorPicker")->Selected(), orange);

  TapObject("Box/OKButton");
  Frames(1);
  EXPECT_FALSE(Snap().welcomeBox);
  EXPECT_EQ(Find("Box"), nullptr);
  EXPECT_TRUE(Find("Checkbox1")->ActiveSelf());
  EXPECT_FALSE(Snap().okShown);
  EXPECT_FALSE(Snap().clearDataShown);

  TapWorld(kPickPoint);
  EXPECT_TRUE(Snap().okShown);
  EXPECT_FALSE(Snap().clearDataShown);
  TapObject("ColorPicker/OKButton");
  Frames(1);
  EXPECT_TRUE(WentTo("Tutorial"));
  EXPECT_TRUE(prefs.HasKey("TileColor"));
}

TEST_F(OptionsScene, ClearDataDialogOpensOnlyOnAReleaseOverItsButton) {
  OpenReturning();
  Slide("ClearDataButton", ToScreen({2.0f, -2.0f}));
  EXPECT_FALSE(Snap().popupShown);
  TapObject("ClearDataButton");
  EXPECT_TRUE(Snap().popupShown);
  EXPECT_TRUE(Find("Canvas/ClearDataPanel")->ActiveSelf());
  // Open, the screen ignores its own taps (this box is beside the panel, under the dimming)
  // and Escape only closes the dialog.
  TapBox("Checkbox15");
  EXPECT_FALSE(Ticked("Checkbox15"));
  Escape();
  Frames(1);
  EXPECT_FALSE(Snap().popupShown);
  EXPECT_FALSE(Find("Canvas/OverlayPanel")->ActiveSelf());
  EXPECT_EQ(engine->ActiveSceneName(), "Options");
  EXPECT_FALSE(engine->SceneLoadPending());

  TapObject("ClearDataButton");
  TapOverlay("Canvas/ClearDataPanel/CancelButton");
  EXPECT_FALSE(Snap().popupShown);
  EXPECT_FALSE(engine->SceneLoadPending());
}

// Continue deletes everything and leads to the title screen, which finds no colour and starts
// a first run: the welcome box again, and OK then leads to the tutorial.
TEST_F(OptionsScene, ClearDataThenRestartIsAFirstRun) {
  OpenReturning();
  TapObject("ClearDataButton");
  TapOverlay("Canvas/ClearDataPanel/ContinueButton");
  EXPECT_EQ(engine->ActiveSceneName(), "MainMenu");
  EXPECT_FALSE(prefs.HasKey("TileColor"));
  EXPECT_FALSE(prefs.HasKey("CompletedLevels"));
  EXPECT_FALSE(prefs.HasKey("V0-3"));
  EXPECT_TRUE(ApplicationModel::CompletedLevels.empty());

  Frames(2);
  ASSERT_EQ(engine->ActiveSceneName(), "Options");
  EXPECT_TRUE(Snap().welcomeBox);
  EXPECT_FALSE(Snap().picked);
  TapObject("Box/OKButton");
  TapWorld(kPickPoint);
  TapObject("ColorPicker/OKButton");
  Frames(1);
  // Sounds are on again after the clearing: OK waits for its click.
  EXPECT_EQ(engine->ActiveSceneName(), "Options");
  Frames(30);
  EXPECT_TRUE(WentTo("Tutorial"));
}

// Picking recolours the preview only: nothing saved, no theme colour of the game changed.
TEST_F(OptionsScene, DraggingOverThePalettePreviewsTheColourUnderTheLastPoint) {
  OpenReturning();
  const platform::Color tile = ApplicationModel::TileColor;
  const StoreContents before = Store();
  backend->Press(ToScreen({0.5f, 0.5f}));
  backend->Move(ToScreen({1.5f, 2.2f}));
  backend->Move(ToScreen({3.105f, 0.905f}));
  const auto* picker = BehaviourOf<shell::ColorTest>("ColorPicker");
  EXPECT_EQ(picker->Selected(), PaletteColorAt({3.105f, 0.905f}));
  EXPECT_EQ(engine->MainCamera().ClearColor(), picker->BackgroundColor);
  EXPECT_EQ(Find("Palette/Color3")->GetSprite()->Color(), picker->MainColor);
  backend->Release();
  EXPECT_EQ(ApplicationModel::TileColor, tile);
  EXPECT_EQ(Store(), before);
}

}  // namespace
}  // namespace options_test
