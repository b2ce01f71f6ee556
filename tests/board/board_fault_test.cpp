// Faults found by a review of the play board, each through the real scene: a board showing a
// solution, or already leaving, takes no input and is never saved; the win message is sized by
// the cell block alone. (The title and back-button layout faults are checked on every screen
// shape in board_layout_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "board_scene_fixture.h"
#include "ui/press_target.h"

namespace {

using board_test::BoardScene;
using model::ApplicationModel;

constexpr const char* kSolution5 = ".#.#./#####/#####/.###./..#..";

TEST_F(BoardScene, ABoardShowingASolutionIsNeverSavedNorPlayedWhileItLeaves) {
  prefs.SetInt("SoundsOn", 1);
  prefs.SetString("b5", "1,1,1,");
  ApplicationModel::ViewSolutionMode = true;
  Open("b5");
  ASSERT_EQ(Cells(), kSolution5);
  TapObject("BackButton");
  // The back click is playing: the mode flag is already cleared, the scene has not left.
  EXPECT_FALSE(ApplicationModel::ViewSolutionMode);
  EXPECT_FALSE(AskedFor("LevelSelect"));
  EXPECT_TRUE(Board().Leaving());
  Tap(0, 0);
  CtrlZ();
  Tap(4, 4);
  engine->NotifyQuitOrSuspend();
  EXPECT_EQ(Cells(), kSolution5);
  EXPECT_EQ(Board().MoveCount(), 0);
  EXPECT_FALSE(Board().Win);
  EXPECT_EQ(prefs.GetString("b5"), "1,1,1,");
  EXPECT_FALSE(prefs.HasKey("CompletedLevels"));
  backend->RunFrames(60);
  EXPECT_TRUE(AskedFor("LevelSelect"));
  EXPECT_EQ(prefs.GetString("b5"), "1,1,1,");
  EXPECT_FALSE(prefs.HasKey("CompletedLevels"));
}

TEST_F(BoardScene, OnceLeavingHasBegunThePlayedBoardTakesNoMoreInput) {
  prefs.SetInt("SoundsOn", 1);
  Open("b5");
  Tap(0, 1);
  TapObject("BackButton");
  const std::string saved = prefs.GetString("b5");
  const std::string cells = Cells();
  Tap(1, 1);
  CtrlZ();
  TapObject("ButtonX");
  EXPECT_EQ(Cells(), cells);
  EXPECT_EQ(prefs.GetString("b5"), saved);
  EXPECT_EQ(Board().MoveCount(), 1);
  backend->RunFrames(60);
  EXPECT_TRUE(AskedFor("LevelSelect"));
}

// A 10x10 level whose every row reads "1 1 1 1 1": far wider row clues than b10's.
std::string WideCluesLevel() {
  std::string line = "w10";
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 10; ++r) line += c % 2 == 0 ? ",1" : ",0";
  }
  return line;
}

TEST_F(BoardScene, TheWinMessageIsSizedByTheCellBlockNotTheClues) {
  texts.Set("levels", texts.LoadText("levels").value_or("") + "\n" + WideCluesLevel() + "\n");
  auto finalSize = [this](const std::string& id) {
    Open(id);
    board::Grid& g = Board();
    for (int c = 0; c < 10; ++c) {
      int first = -1;
      for (int r = 0; r < 10; ++r) {
        if (!g.TileAt(c, r)->SolvedState) continue;
        if (first < 0) first = r;
        if (r == 9 || !g.TileAt(c, r + 1)->SolvedState) {
          Drag(c, first, c, r);
          first = -1;
        }
      }
    }
    EXPECT_TRUE(g.Win) << id;
    float size = 0.0f;
    // Grown over two seconds; its last size is the one of the frame that asks to leave.
    for (int i = 0; i < 200 && !AskedFor("LevelSelect"); ++i) {
      backend->RunFrames(1);
      const platform::SceneObject* message = engine->Find("WinMessage");
      if (engine->ActiveSceneName() == "level1" && message != nullptr)
        size = message->GetText()->Size();
    }
    return std::pair{size, g.LongestMeta};
  };
  const auto [plain, plainClues] = finalSize("b10");
  log.Clear();
  const auto [wide, wideClues] = finalSize("w10");
  ASSERT_NE(plainClues, wideClues);
  EXPECT_GT(plain, 0.0f);
  EXPECT_NEAR(plain, wide, 1e-4f);
}

}  // namespace

namespace {

// A back widget registered after the board's own under the same name.
class CountingBack : public platform::Behaviour, public ui::PressTarget {
 public:
  void Submit() override { ++submits; }
  int submits = 0;
};

class ReplacedBackButton : public BoardScene {
 protected:
  void Register(platform::BehaviourRegistry& registry) override {
    BoardScene::Register(registry);
    registry.Register<CountingBack>("ReturnButton");
  }
};

TEST_F(ReplacedBackButton, TheBoardDrivesWhateverWidgetIsRegisteredForTheBackButton) {
  prefs.SetInt("SoundsOn", 1);
  Open("b5");
  auto* back = BehaviourOf<CountingBack>("BackButton");
  ASSERT_NE(back, nullptr);
  backend->Press(ScreenOf("BackButton"));
  EXPECT_TRUE(back->Pressed);
  backend->Release();
  EXPECT_EQ(backend->Sounds().Entries().size(), 1u);
  EXPECT_EQ(back->submits, 0);
  backend->RunFrames(60);
  EXPECT_EQ(back->submits, 1);
}

}  // namespace
