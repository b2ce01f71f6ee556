// The pack select screen driven through its real scene: paging in both orientations and across
// a rotation, the progress shown per pack, and where a tap leads.
#include <string>

#include "model/application_model.h"
#include "options_screens_fixture.h"
#include "shell/pack_select/pack_pages.h"
#include "shell/pack_select/pack_select_screen.h"

namespace options_test {
namespace {

using model::ApplicationModel;

// Opens the scene with known progress and reads the screen's state through its snapshot, so the
// tests can compare page, orientation and view after each action.
class PackSelectScene : public OptionsScreensTest {
 protected:
  // The colour is stored before StartModel, which would otherwise apply the first-run theme.
  // Progress is set before OpenScene, so the screen finds it when it opens.
  void OpenPacks(bool landscape = false) {
    prefs.SetString("TileColor", kSavedColor);
    SetLandscape(landscape);
    StartModel();
    for (int pack = 0; pack < model::kPackCount; ++pack) {
      SetPackProgress(static_cast<model::PackType>(pack), 0, 32);
    }
    // These two come after the loop, which would overwrite them with 0 of 32. They supply a full
    // pack and a partly solved one.
    SetPackProgress(model::PackType::PlayerPack2, 32, 32);
    SetPackProgress(model::PackType::Original, 7, 40);
    OpenScene("PackSelect");
  }
  // Needs the PackSelect scene to be open, as the behaviour is dereferenced directly.
  shell::PackSelectScreen::Snapshot Snap() const {
    return BehaviourOf<shell::PackSelectScreen>("PackSelect")->Snap();
  }
  // Runs one frame so the screen can react to the new orientation before a snapshot is taken.
  void Rotate(bool landscape) {
    SetLandscape(landscape);
    Frames(1);
  }
};

TEST_F(PackSelectScene, PagesAndRotations) {
  OpenPacks();
  struct Step {
    const char* action;  // "next", "prev", "portrait", "landscape"
    int page;
    bool landscape;
  };
  // The steps build on each other, so a rotation must keep the page reached by the taps before it,
  // as with page 2 going into landscape.
  const Step steps[] = {
      {"next", 1, false},     {"next", 2, false},     {"landscape", 2, true}, {"prev", 1, true},
      {"portrait", 1, false}, {"landscape", 1, true}, {"prev", 0, true},      {"next", 1, true},
      {"portrait", 1, false}, {"next", 2, false},     {"next", 3, false},
  };
  for (const Step& s : steps) {
    const std::string action = s.action;
    if (action == "next") TapObject("NextButton");
    if (action == "prev") TapObject("PrevButton");
    if (action == "portrait") Rotate(false);
    if (action == "landscape") Rotate(true);
    const shell::PackSelectScreen::Snapshot snap = Snap();
    EXPECT_EQ(snap.page, s.page) << action;
    EXPECT_EQ(snap.landscape, s.landscape) << action;
    // The expected view comes from PackPage itself, so this checks that the screen follows the
    // rule, not what the rule says.
    EXPECT_EQ(snap.view, *shell::PackPage(s.landscape, s.page)) << action << " " << s.page;
  }
  // Page 3 hides Next, so a tap where it was changes nothing.
  TapObject("NextButton");
  EXPECT_EQ(Snap().page, 3);
}

TEST_F(PackSelectScene, ProgressOfEveryPackWithDoneForAFullOne) {
  OpenPacks();
  EXPECT_EQ(TextOf("OriginalPack/Text"), "Original Levels");
  EXPECT_EQ(TextOf("LevelPack12/Text"), "Level Pack 12");
  // The label's border is a text object of its own and must carry the same string.
  EXPECT_EQ(TextOf("LevelPack12/Text/Border3"), "Level Pack 12");
  // 7 / 40 is 0.175, shown with two decimals as 17.50%. A full pack shows DONE in place of the
  // percentage.
  EXPECT_EQ(TextOf("OriginalPack/ProgressBar/Text"), "7 / 40    [17.50%]");
  EXPECT_EQ(TextOf("LevelPack2/ProgressBar/Text"), "32 / 32  (DONE)");
  EXPECT_EQ(TextOf("LevelPack9/ProgressBar/Text"), "0 / 32    [0.00%]");
}

TEST_F(PackSelectScene, APackButtonOpensItsSizes) {
  struct Case {
    const char* button;
    model::PackType pack;
    const char* next;
  };
  for (const Case& c : {Case{"OriginalPack", model::PackType::Original, "DifficultySelect"},
                        Case{"LevelPack3", model::PackType::PlayerPack3, "PackDifficultySelect"}}) {
    // Opens the scene afresh for each case, because the previous tap led away from it.
    OpenPacks();
    // Neither case expects PlayerPack9, so a matching value afterwards must have been set by the
    // tap.
    ApplicationModel::SelectedPack = model::PackType::PlayerPack9;
    TapObject(c.button);
    Frames(1);
    EXPECT_EQ(ApplicationModel::SelectedPack, c.pack) << c.button;
    EXPECT_TRUE(WentTo(c.next)) << c.button;
  }
}

TEST_F(PackSelectScene, BackAndEscapeLeadToTheTitleScreen) {
  OpenPacks();
  Escape();
  Frames(1);
  EXPECT_TRUE(WentTo("MainMenu"));
}

}  // namespace
}  // namespace options_test
