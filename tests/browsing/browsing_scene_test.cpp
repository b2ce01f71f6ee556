// The browsing screens in their real scenes: count lines, the original set's three sizes,
// paging, taps, the reset-level dialog, the cycling frame and sound timing.
#include <string>
#include <vector>

#include "board/grid.h"
#include "browsing/level_select/cycling_frame.h"
#include "browsing_scene_fixture.h"
#include "platform/scene_object.h"

namespace browsing_test {
namespace {

using model::ApplicationModel;
using model::DifficultyType;
using model::PackType;

// Ids are numbered from 1, so a count of 7 gives the first seven levels of that size.
std::vector<std::string> FirstOf(const std::string& prefix, int size, int count) {
  std::vector<std::string> ids;
  for (int i = 1; i <= count; ++i) ids.push_back(Id(prefix, size, i));
  return ids;
}

// The original set and pack 9 use the same button name for their 5x5 levels but have 7 and 40 of
// them solved, so a count that mixed the packs would fail. All three 15x15 levels are solved to
// reach the DONE form.
TEST_F(BrowsingScene, SizeButtonsShowTheirCountLines) {
  std::vector<std::string> solved = FirstOf("o", 5, 7);
  for (const std::string& id : FirstOf("o", 15, 3)) solved.push_back(id);
  for (const std::string& id : FirstOf("p", 5, 40)) solved.push_back(id);
  StartUp(solved);
  struct Case {
    const char* scene;
    PackType pack;
    const char* button;
    const char* line;
  };
  const Case cases[] = {
      {"DifficultySelect", PackType::Original, "Button5x5", "7 / 40    [17.50%]"},
      {"DifficultySelect", PackType::Original, "Button10x10", "0 / 80    [0.00%]"},
      {"DifficultySelect", PackType::Original, "Button15x15", "3 / 3  (DONE)"},
      {"PackDifficultySelect", PackType::PlayerPack9, "Button5x5", "40 / 40  (DONE)"},
  };
  for (const Case& c : cases) {
    ApplicationModel::SelectedPack = c.pack;
    OpenScene(c.scene);
    EXPECT_EQ(TextOf(std::string(c.button) + "/ProgressBar/Text"), c.line) << c.scene << c.button;
    // The label has a nested copy of its text for the border, and both must carry the same string.
    EXPECT_EQ(TextOf(std::string(c.button) + "/Text"),
              TextOf(std::string(c.button) + "/Text/Border3"));
  }
}

// The generated original set does contain two 20x20 levels, so the button is hidden by rule and
// not for want of levels. Pack 9 has only 5x5 levels, and its screen shows the button all the
// same.
TEST_F(BrowsingScene, TheOriginalSetNeverShowsTwentyByTwenty) {
  StartUp();
  for (bool landscape : {false, true}) {
    Orient(landscape);
    OpenScene("DifficultySelect");
    Frames(2);
    EXPECT_FALSE(Find("Button20x20")->ActiveInHierarchy()) << landscape;
    EXPECT_TRUE(Find("Button15x15")->ActiveInHierarchy());
    EXPECT_EQ(TextOf("TutorialSelectButton/Text"), "TUTORIAL");
  }
  ApplicationModel::SelectedPack = PackType::PlayerPack9;
  OpenScene("PackDifficultySelect");
  EXPECT_TRUE(Find("Button20x20")->ActiveInHierarchy());
}

TEST_F(BrowsingScene, SizeButtonsLeadOnAndBack) {
  StartUp();
  struct Case {
    const char* scene;
    const char* tap;  // empty: Escape
    const char* to;
  };
  const Case cases[] = {
      {"DifficultySelect", "Button10x10", "LevelSelect"},
      {"DifficultySelect", "TutorialSelectButton", "Tutorial"},
      {"DifficultySelect", "BackButton", "PackSelect"},
      {"DifficultySelect", "", "PackSelect"},
      {"PackDifficultySelect", "Button20x20", "LevelSelect"},
      {"PackDifficultySelect", "", "PackSelect"},
  };
  for (const Case& c : cases) {
    // Both selections are static and outlast a scene change, so each case sets them again and does
    // not start from what the previous tap chose.
    ApplicationModel::SelectedPack = PackType::PlayerPack9;
    ApplicationModel::SelectedDifficulty = DifficultyType::VeryEasy;
    OpenScene(c.scene);
    if (*c.tap != 0) {
      TapObject(c.tap);
    } else {
      Escape();
    }
    Frames(1);
    EXPECT_TRUE(WentTo(c.to)) << c.scene << " " << c.tap;
  }
  EXPECT_EQ(ApplicationModel::SelectedDifficulty, DifficultyType::VeryEasy);  // the tutorial
}

// The pack alone decides where the way back leads, and Escape and the back button must agree on
// it.
TEST_F(BrowsingScene, LevelSelectLeadsBackByItsPack) {
  StartUp();
  struct Case {
    PackType pack;
    bool escape;  // else the back button
    const char* to;
  };
  const Case cases[] = {{PackType::Original, true, "DifficultySelect"},
                        {PackType::Original, false, "DifficultySelect"},
                        {PackType::PlayerPack9, true, "PackDifficultySelect"},
                        {PackType::PlayerPack9, false, "PackDifficultySelect"}};
  for (const Case& c : cases) {
    OpenLevelSelect(c.pack, DifficultyType::VeryEasy);
    if (c.escape) {
      Escape();
    } else {
      TapObject("BackButton");
    }
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), c.to) << c.escape;
  }
}

TEST_F(BrowsingScene, EscapeWaitsWhileTheFingerIsDown) {
  StartUp();
  for (auto [scene, back] : {std::pair{"DifficultySelect", "PackSelect"},
                             std::pair{"LevelSelect", "DifficultySelect"}}) {
    SCOPED_TRACE(scene);
    ApplicationModel::SelectedDifficulty = DifficultyType::VeryEasy;
    OpenScene(scene);
    // The finger goes down at a point away from the buttons, so the press itself starts nothing
    // and only its effect on Escape is tested. After the release a new Escape is sent, which must
    // lead back.
    backend->Press(ToScreen({-20.0f, -20.0f}));
    Escape();
    Frames(1);
    EXPECT_FALSE(WentTo(back));
    backend->Release();
    Escape();
    Frames(1);
    EXPECT_TRUE(WentTo(back));
  }
}

TEST_F(BrowsingScene, APressedLevelButtonShowsItsNumber) {
  StartUp({Id("o", 5, 1)});
  OpenLevelSelect(PackType::Original, DifficultyType::VeryEasy);
  struct Case {
    std::uint32_t level;
    bool pressed;
    bool picture, number;
    platform::Color face, numberColour;
  };
  const platform::Color white = platform::Color::White();
  // Level 1 is solved: it shows its picture at rest and its number while pressed. Level 2 is
  // unsolved and shows its number both ways, but a press swaps the colours of the face and the
  // number.
  const Case cases[] = {
      {1, false, true, false, white, ApplicationModel::BorderDarkColor},
      {1, true, false, true, ApplicationModel::BorderColor, ApplicationModel::BorderDarkColor},
      {2, false, false, true, white, ApplicationModel::BorderDarkColor},
      {2, true, false, true, ApplicationModel::BorderDarkColor, white},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.pressed ? " pressed" : ""));
    const std::string path = ButtonShowing(c.level);
    if (c.pressed) backend->Press(ScreenOf(path));
    Frames(1);
    const auto* button = BehaviourOf<browsing::LevelButton>(path);
    const platform::SceneObject* picture = Find(path + "/Background");
    // A sprite on an inactive object counts as not shown, so both conditions have to hold.
    EXPECT_EQ(picture->ActiveSelf() && picture->GetSprite()->Visible(), c.picture);
    EXPECT_EQ(Find(path + "/Text")->GetText()->Visible(), c.number);
    EXPECT_EQ(button->PressedBackground->Color(), c.face);
    // The number's colour is compared for the unsolved level only. In the rows for level 1 the
    // face colour and the two visibilities are what count.
    if (!button->LevelData->Solved) {
      EXPECT_EQ(Find(path + "/Text")->GetText()->Color(), c.numberColour);
    }
    // The finger moves off before it lifts, because a release over a level button would open that
    // level and end the loop's scene.
    if (c.pressed) backend->Move(ToScreen({-20.0f, -20.0f}));
    backend->Release();
  }
}

// Repeats the main rows of the paging rules through the real buttons, the saved page and a real
// change of screen size. The 5x5 levels fill three pages, the last holding 33 to 40, and the 10x10
// levels fill five full ones.
TEST_F(BrowsingScene, PageTurnsInTheRealScene) {
  StartUp();
  struct Case {
    const char* name;
    DifficultyType size;  // VeryEasy: three pages, Easy: five
    int remembered;       // -1: none
    bool landscape;
    std::string steps;  // N next, P previous, R rotate
    int page;
    std::uint32_t first, last;  // level numbers shown (0: none)
    bool next, prev;
  };
  const Case cases[] = {
      {"portrait, three pages", DifficultyType::VeryEasy, -1, false, "", 0, 1, 16, true, false},
      {"portrait, two nexts", DifficultyType::VeryEasy, -1, false, "NN", 2, 33, 40, false, true},
      {"landscape, five pages", DifficultyType::Easy, -1, true, "", 0, 1, 32, true, false},
      {"landscape, to page 4", DifficultyType::Easy, -1, true, "NN", 4, 65, 80, false, true},
      {"landscape, back from 4", DifficultyType::Easy, -1, true, "NNP", 2, 33, 64, true, true},
      {"landscape, remembered odd page", DifficultyType::Easy, 1, true, "", 1, 17, 48, true, true},
      {"landscape, odd page back", DifficultyType::Easy, 1, true, "P", 0, 1, 32, true, false},
      {"rotating on the last two", DifficultyType::Easy, 3, true, "R", 3, 49, 64, true, true},
      {"remembered beyond the end", DifficultyType::VeryEasy, 7, false, "", 7, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string key = c.size == DifficultyType::VeryEasy ? "V0" : "E0";
    // Page turns of the case before are stored under the same key, and without the deletion the
    // screen would open on that page.
    prefs.DeleteKey(key);
    if (c.remembered >= 0) prefs.SetInt(key, c.remembered);
    bool landscape = c.landscape;
    OpenLevelSelect(PackType::Original, c.size, landscape);
    for (char step : c.steps) {
      if (step == 'N') TapObject("NextButton");
      if (step == 'P') TapObject("PrevButton");
      if (step == 'R') {
        landscape = !landscape;
        Orient(landscape);
        // The screen gets a frame in the new orientation before its state is read.
        Frames(1);
      }
    }
    const auto s = Screen().Snap();
    EXPECT_EQ(s.page, c.page);
    EXPECT_EQ(s.next, c.next);
    EXPECT_EQ(s.prev, c.prev);
    EXPECT_EQ(Find("NextButton")->ActiveSelf(), c.next);
    if (c.first != 0) {
      // Checking both ends and the neighbour beyond each pins the shown range without listing it.
      // For the first page the lower neighbour is 0, a number no level has, so that check holds by
      // itself.
      EXPECT_FALSE(ButtonShowing(c.first).empty());
      EXPECT_FALSE(ButtonShowing(c.last).empty());
      EXPECT_TRUE(ButtonShowing(c.first - 1).empty());
      EXPECT_TRUE(ButtonShowing(c.last + 1).empty());
    } else {
      // Page 7 does not exist, and the screen must not fall back to the first page.
      EXPECT_TRUE(ButtonShowing(1).empty());
    }
    // A turn must store the page it arrives at, in landscape the first of the two shown: two turns
    // from page 0 store 4. Cases that only open or rotate are not checked for it.
    if (c.steps.find_first_of("NP") != std::string::npos) {
      EXPECT_EQ(prefs.GetInt(key), c.page);
    }
  }
}

TEST_F(BrowsingScene, TheLastShortPageHidesTheRestOfTheButtons) {
  StartUp();
  prefs.SetInt("V0", 2);
  OpenLevelSelect(PackType::Original, DifficultyType::VeryEasy);
  // Forty levels at sixteen a page leave eight for page 2, so buttons 1 to 8 stay active and 9 to
  // 16 are switched off.
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(Find("LevelButtons1/LevelButton" + std::to_string(k))->ActiveSelf(), k <= 8) << k;
  }
}

// The button under the release decides, not the one under the press. Neither level is saved or
// solved, so the level opens with no dialog between.
TEST_F(BrowsingScene, AReleaseOverAnotherLevelButtonOpensThatOne) {
  StartUp();
  OpenLevelSelect(PackType::Original, DifficultyType::VeryEasy);
  Slide(ButtonShowing(1), ScreenOf(ButtonShowing(6)));
  Frames(1);
  EXPECT_TRUE(WentTo("level1"));
  EXPECT_EQ(ApplicationModel::LevelID, Id("o", 5, 6));
}

TEST_F(BrowsingScene, TheDialogOffersWhatTheLevelAllows) {
  const std::string savedId = Id("o", 5, 1), solvedId = Id("o", 5, 2), bothId = Id("o", 5, 3);
  // Level 3 is in both lists, to show that a saved board outweighs a solved state: it offers a
  // restart and not the solution.
  StartUp({solvedId, bothId}, {savedId, bothId});
  struct Case {
    std::uint32_t level;
    bool restart, view;
    const char* open;
  };
  const Case cases[] = {
      {1, true, false, "CONTINUE"}, {2, false, true, "PLAY"}, {3, true, false, "CONTINUE"}};
  OpenLevelSelect(PackType::Original, DifficultyType::VeryEasy);
  for (const Case& c : cases) {
    TapLevel(c.level);
    const auto s = Screen().Snap();
    EXPECT_TRUE(s.dialog) << c.level;
    EXPECT_EQ(s.restart, c.restart) << c.level;
    EXPECT_EQ(s.viewSolution, c.view) << c.level;
    EXPECT_EQ(s.openLabel, c.open) << c.level;
    // The border copy of the label is read here, so a label updated without its copies would fail.
    EXPECT_EQ(TextOf("ResetLevelBox/NoButton/Text/Border1"), c.open);
    // Closes the dialog so that the next level can be tapped; all three cases share one opened
    // scene.
    Escape();
    EXPECT_FALSE(Screen().Snap().dialog);
  }
}

TEST_F(BrowsingScene, WithTheDialogOpenOnlyTheDialogAndBackAct) {
  StartUp({Id("o", 5, 2)});
  OpenLevelSelect(PackType::Original, DifficultyType::VeryEasy);
  const std::string other = ButtonShowing(13);  // below the dialog's panel
  TapLevel(2);
  ASSERT_TRUE(Screen().Snap().dialog);
  // Buttons outside the panel stay in view, but their colliders are off.
  TapObject(other);
  TapObject("NextButton");
  Frames(1);
  EXPECT_EQ(engine->ActiveSceneName(), "LevelSelect");
  EXPECT_EQ(Screen().Snap().page, 0);
  EXPECT_TRUE(Screen().Snap().dialog);
  // The same key leaves the screen when no dialog is open, so the scene name is checked again as
  // well as the dialog.
  Escape();
  Frames(1);
  EXPECT_EQ(engine->ActiveSceneName(), "LevelSelect") << "Escape closes only the dialog";
  EXPECT_FALSE(Screen().Snap().dialog);
  // The same button did nothing a moment ago, so this shows that closing the dialog switches the
  // colliders on again.
  TapObject("NextButton");
  EXPECT_EQ(Screen().Snap().page, 1) << "the page buttons act again";
  TapLevel(17);  // on page 1, unsolved: opens at once
  Frames(1);
  EXPECT_TRUE(WentTo("level1"));
}

TEST_F(BrowsingScene, DialogChoicesOpenTheLevelAsAsked) {
  // Level 1 has a saved board, level 2 is solved, level 3 is both.
  struct Case {
    std::uint32_t level;
    const char* button;
    bool savedAfter, viewSolution;  // the level's own saved board afterwards
  };
  const Case cases[] = {
      {1, "ResetLevelBox/YesButton", false, false}, {1, "ResetLevelBox/NoButton", true, false},
      {2, "ResetLevelBox/ViewButton", false, true}, {2, "ResetLevelBox/NoButton", false, false},
      {3, "ResetLevelBox/YesButton", false, false}, {3, "ResetLevelBox/NoButton", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.button);
    // The mode is static, so the value set by the ViewButton case would otherwise carry over into
    // the next one.
    ApplicationModel::ViewSolutionMode = false;
    // The saved boards are written anew for each case, because a restart deletes the one it was
    // asked about. Without this, the second case for level 1 would find no board to continue.
    StartUp({Id("o", 5, 2), Id("o", 5, 3)}, {Id("o", 5, 1), Id("o", 5, 3)});
    OpenLevelSelect(PackType::Original, DifficultyType::VeryEasy);
    TapLevel(c.level);
    TapObject(c.button);
    Frames(1);
    EXPECT_TRUE(WentTo("level1"));
    EXPECT_EQ(ApplicationModel::LevelID, Id("o", 5, static_cast<int>(c.level)));
    // Restarting deletes the board while continuing keeps it. Level 2 never had one, so its key
    // must be absent after either choice.
    EXPECT_EQ(prefs.HasKey(ApplicationModel::LevelID), c.savedAfter);
    EXPECT_EQ(ApplicationModel::ViewSolutionMode, c.viewSolution);
  }
}

TEST_F(BrowsingScene, RestartDropsTheSavedBoardAndFlushesTheStore) {
  const std::string saved = Id("o", 5, 1);
  StartUp({}, {saved});
  prefs.Save();
  OpenLevelSelect(PackType::Original, DifficultyType::VeryEasy);
  // Taken after the screen has opened, so that saves made by the start-up or the opening don't
  // count towards the one expected from the restart.
  const int savesBefore = prefs.SaveCount();
  TapLevel(1);
  TapObject("ResetLevelBox/YesButton");
  Frames(2);
  ASSERT_EQ(engine->ActiveSceneName(), "level1");
  EXPECT_GT(prefs.SaveCount(), savesBefore) << "the deletion must reach the disk at once";
  EXPECT_FALSE(prefs.HasKey(saved));
  auto* grid = BehaviourOf<board::Grid>("Grid");
  ASSERT_NE(grid, nullptr);
  // The saved board had its first cell filled, so a grid that still loaded the old board would
  // show one filled tile here.
  for (int c = 0; c < 5; ++c) {
    for (int r = 0; r < 5; ++r) EXPECT_EQ(grid->TileAt(c, r)->State, model::TileState::Empty);
  }
}

TEST_F(BrowsingScene, ASavedBoardsFrameCyclesAndStartsAgainAboveOne) {
  StartUp({}, {Id("o", 5, 1)});
  OpenLevelSelect(PackType::Original, DifficultyType::VeryEasy);
  auto* saved = BehaviourOf<browsing::LevelButton>(ButtonShowing(1));
  auto* plain = BehaviourOf<browsing::LevelButton>(ButtonShowing(2));
  ASSERT_TRUE(saved->HasSavedData);
  EXPECT_FALSE(plain->HasSavedData);
  const platform::Color plainFrame = plain->Border->Color();
  float last = saved->BorderColor.h;
  bool restarted = false;
  // At 0.4 a second the hue needs 2.5 seconds from 0 to 1, which is 150 frames of a sixtieth of a
  // second. The limit of 200 leaves room for the restart and still ends the loop if none comes.
  for (int frame = 0; frame < 200 && !restarted; ++frame) {
    Frames(1);
    const float h = saved->BorderColor.h;
    EXPECT_LE(h, 1.0f);
    // The hue only grows between restarts, so a smaller value than in the frame before marks one.
    restarted = h < last;
    if (restarted) {
      EXPECT_EQ(h, 0.0f) << "reset, not wrapped";
    }
    last = h;
  }
  EXPECT_TRUE(restarted);
  // The button without a saved board keeps the frame colour it had before the loop, so the cycling
  // must not touch a colour that the buttons share.
  EXPECT_EQ(plain->Border->Color(), plainFrame);
  EXPECT_NE(saved->Border->Color(), plainFrame);
}

TEST_F(BrowsingScene, SoundsOffActAtTheReleaseSoundsOnAfterTheirClick) {
  StartUp();
  struct Case {
    const char* name;
    bool sounds;
    const char* tap;  // empty: level 4
    const char* clip;
    int source;  // whose clip length is waited for
    bool waits;  // for the clip, else acts in the release frame
  };
  const Case cases[] = {
      {"level, sounds off", false, "", nullptr, 0, false},
      {"level, sounds on", true, "", "level", 0, true},
      {"back, sounds on", true, "BackButton", "back", 1, true},
      {"page, sounds on", true, "NextButton", "page", 2, false},
      {"page, sounds off", false, "NextButton", nullptr, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The page cases store page 1 under this key. Left there, it would make the last case open on
    // page 1 and turn to 2, while the check expects 1.
    prefs.DeleteKey("V0");
    OpenLevelSelect(PackType::Original, DifficultyType::VeryEasy);
    ApplicationModel::SoundsOn = c.sounds;
    // Empties the sound log, so that exactly one entry must come from the tap below.
    backend->Sounds().Clear();
    const bool page = std::string(c.tap) == "NextButton";
    // A page turn stays in the same scene and shows only in the page number; the other taps are
    // seen by the scene having changed.
    auto acted = [&] {
      return page ? Screen().Snap().page == 1 : engine->ActiveSceneName() != "LevelSelect";
    };
    if (*c.tap == 0) {
      TapLevel(4);
    } else {
      TapObject(c.tap);
    }
    const auto& played = backend->Sounds().Entries();
    if (c.clip == nullptr) {
      EXPECT_TRUE(played.empty());
    } else {
      ASSERT_EQ(played.size(), 1u);
      EXPECT_NE(played[0].clip.find(c.clip), std::string::npos) << played[0].clip;
    }
    // Read before any further frames are run, which tells acting at the release from waiting for
    // the click. The page turn plays its sound but does not wait for it.
    EXPECT_EQ(acted(), !c.waits);
    if (c.waits) {
      // The sequence waits the clip's length; the load then takes effect after that frame.
      const float clip = Find("LevelSelect")->GetSoundSource(c.source)->ClipLength();
      // Stops one frame short of the clip's length: a clip of half a second at sixty frames a
      // second gives 30 - 1 = 29. Nothing may have happened by then, and the four frames that
      // follow cover the end of the wait and the load.
      Frames(static_cast<int>(clip / backend->FrameDuration()) - 1);
      EXPECT_FALSE(acted());
      Frames(4);
      EXPECT_TRUE(acted());
    }
  }
}

}  // namespace
}  // namespace browsing_test

namespace browsing_test {
namespace {

// The play board and back: a saved board's frame cycles, a win shows the level's picture.
class BrowsingWithBoard : public BrowsingScene {
 protected:
  // Taps the centre of a cell through the backend's press, move and release, so the board gets it
  // as real input. A failed assertion leaves only this helper, and the test itself goes on.
  void TapCell(int c, int r) {
    auto* grid = BehaviourOf<board::Grid>("Grid");
    ASSERT_NE(grid, nullptr);
    const auto at = grid->CellWorldCentre(c, r);
    ASSERT_TRUE(at.has_value());
    const platform::Vec2 screen = ToScreen(*at);
    backend->Press(screen);
    backend->Move(screen);
    backend->Release();
  }
  // Looks the button up anew on each call, because buttons belong to the scene that is open. The
  // test has to ask again after coming back from the board.
  browsing::LevelButton* ButtonOf(std::uint32_t number) {
    return BehaviourOf<browsing::LevelButton>(ButtonShowing(number));
  }
};

TEST_F(BrowsingWithBoard, LeavingABoardKeepsItAndAWinShowsThePicture) {
  StartUp();
  OpenLevelSelect(PackType::Original, DifficultyType::VeryEasy);
  // Level 1 is a ring of four cells around the centre; fill one and leave by Escape.
  TapLevel(1);
  Frames(1);
  ASSERT_EQ(engine->ActiveSceneName(), "level1");
  // The ring is the cells (2,1), (1,2), (3,2) and (2,3); this fills the first of them.
  TapCell(2, 1);
  Escape();
  Frames(1);
  ASSERT_EQ(engine->ActiveSceneName(), "LevelSelect");
  EXPECT_TRUE(ButtonOf(1)->HasSavedData);
  // A level that is begun but not solved must not give its picture away.
  EXPECT_FALSE(Find(ButtonShowing(1) + "/Background")->ActiveSelf());

  // Continue it and solve it: after the win message the screen shows its picture.
  TapLevel(1);
  TapObject("ResetLevelBox/NoButton");
  Frames(1);
  ASSERT_EQ(engine->ActiveSceneName(), "level1");
  // Only the other three cells are filled. The level can be solved this way only if the first cell
  // came back with the saved board.
  for (auto [c, r] : {std::pair{1, 2}, std::pair{3, 2}, std::pair{2, 3}}) TapCell(c, r);
  // Gives the win message time to run out and the level screen time to open: 2.5 seconds is 150
  // frames at sixty a second.
  Frames(static_cast<int>(2.5f / backend->FrameDuration()));
  ASSERT_EQ(engine->ActiveSceneName(), "LevelSelect");
  browsing::LevelButton* solved = ButtonOf(1);
  EXPECT_TRUE(solved->LevelData->Solved);
  // Winning also removes the saved board, or the solved level would still offer to continue.
  EXPECT_FALSE(solved->HasSavedData);
  EXPECT_TRUE(Find(ButtonShowing(1) + "/Background")->ActiveInHierarchy());
  ASSERT_NE(solved->Sprite, nullptr);
  // The button must show this level's own picture, so the sprite's picture is compared with the
  // level's texture.
  EXPECT_EQ(solved->Sprite->picture, solved->LevelData->Texture);
}

}  // namespace
}  // namespace browsing_test
