// The real "Tutorial" scene, headless: the boards of the script, strokes, judging, undo, the
// way out after the last board and by Escape, and the frame-rate dependent fades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/registration.h"
#include "board/register.h"
#include "model/application_model.h"
#include "shell/widgets/register.h"
#include "tests/support/screen_fixture.h"
#include "tutorial/register.h"
#include "tutorial/tutorial_screen.h"

namespace {

using model::ApplicationModel;
using model::TileState;
using tutorial::TutorialScreen;

class TutorialScene : public screen_test::ScreenFixture {
 protected:
  void Register(platform::BehaviourRegistry& registry) override {
    // Registration needs a command registry, but these tests steer the scene through the backend,
    // so a local one that ends with this call is enough.
    automation::CommandRegistry commands;
    automation::Registration r{registry, commands};
    shell::Register(r);
    board::Register(r);
    tutorial::Register(r);
  }

  void SetUp() override {
    ScreenFixture::SetUp();
    prefs.SetInt("EasySlide", 1);
    prefs.SetInt("PerTag", 1);  // the tutorial judges whole lines whatever this says
  }

  // The order matters: preferences must be written before this call so that LoadOptions comes
  // after them, and the step must be set before the scene opens because the scene builds its board
  // from it.
  void OpenStep(int step) {
    ApplicationModel::LoadOptions();
    ApplicationModel::CurrentTutorialLevel = step;
    OpenScene("Tutorial");
  }

  // Looks the screen up on each call, because opening a scene replaces it. Do not keep the
  // reference across OpenStep or across frames that may change the scene.
  TutorialScreen& Screen() {
    TutorialScreen* s = BehaviourOf<TutorialScreen>("Tutorial");
    EXPECT_NE(s, nullptr);
    return *s;
  }

  platform::Vec2 Cell(int c, int r) { return ToScreen(*Screen().CellWorldCentre(c, r)); }
  // Presses on the first cell, moves through each cell up to the last and releases there. The loop
  // ends on hitting the last cell exactly, so the stroke must be horizontal, vertical or a true
  // diagonal.
  void Drag(int c1, int r1, int c2, int r2) {
    backend->Press(Cell(c1, r1));
    // Each difference is a step of -1, 0 or 1: from (0,0) to (4,0) it is (1,0), giving five moves.
    // For a tap both are 0 and the loop stops after one move.
    const int dc = (c2 > c1) - (c2 < c1), dr = (r2 > r1) - (r2 < r1);
    for (int c = c1, r = r1;; c += dc, r += dr) {
      backend->Move(Cell(c, r));
      if (c == c2 && r == r2) break;
    }
    backend->Release();
  }
  void Tap(int c, int r) { Drag(c, r, c, r); }

  // Every clue of a line list marked (true) or none (false); anything else fails.
  static bool AllCompleted(const std::vector<board::Meta*>& line) {
    // An empty list passes both this check and NoneCompleted.
    for (const board::Meta* m : line)
      if (!m->Completed) return false;
    return true;
  }
  static bool NoneCompleted(const std::vector<board::Meta*>& line) {
    for (const board::Meta* m : line)
      if (m->Completed) return false;
    return true;
  }
};

// Clues in reading order: rows left to right, columns top to bottom; lines separated by '/'.
std::string ReadingOrder(const std::vector<std::vector<int>>& lines) {
  std::string s;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) s += '/';
    // Numbers within a line are read from the back, so a stored {2, 1} prints as "1 2". Testing k
    // before decrementing it lets the unsigned index reach 0 without wrapping, and an empty line
    // adds nothing.
    for (std::size_t k = lines[i].size(); k-- > 0;) {
      s += std::to_string(lines[i][k]);
      if (k > 0) s += ' ';
    }
  }
  return s;
}

// What one step must show. Lines are separated by '/', a filled cell is '1', and a line without
// filled cells has the clue 0.
struct StepCase {
  int step, width, height;
  const char* solution;  // rows from the top
  const char* rowClues;
  const char* columnClues;
  platform::Vec2 origin;
  const char* firstText;
  // How far below the middle of the cell rows the win message sits, in world units.
  float winDrop;
};

// The clue strings follow from the solution: in step 4, rows 011/111/001 give the columns 010, 110
// and 111, hence "1/2/3".
TEST_F(TutorialScene, EachStepBuildsItsBoardCluesTextsAndWinPlace) {
  const StepCase cases[] = {
      {0, 3, 1, "111", "3", "1/1/1", {-0.8f, -2}, "TOUCH SQUARES TO FILL THEM IN.", 2},
      {1,
       5,
       1,
       "01111",
       "4",
       "0/1/1/1/1",
       {-1.8f, -2},
       "THE NUMBERS ON THE SIDE OF THE\nGRID ARE HINTS.",
       2},
      {2,
       5,
       1,
       "11011",
       "2 2",
       "1/1/0/1/1",
       {-1.8f, -2},
       "SOME LINES WILL HAVE MORE THAN\nONE NUMBER.",
       2},
      {3, 3, 3, "110/111/111", "2/3/3", "3/3/2", {-0.8f, -2}, "YOU SHOULD NEVER HAVE TO GUESS.", 3},
      {4,
       3,
       3,
       "011/111/001",
       "2/3/1",
       "1/2/3",
       {-0.8f, -2},
       "YOU CAN UNDO YOUR LAST MOVE\nWITH THE UNDO BUTTON BELOW.",
       3},
      {5,
       5,
       5,
       "11111/10001/10101/10001/11111",
       "5/1 1/1 1 1/1 1/5",
       "5/1 1/1 1 1/1 1/5",
       {-0.8f, -2},
       "DON'T FORGET TO USE THE X.",
       0},
  };
  for (const StepCase& k : cases) {
    SCOPED_TRACE(k.step);
    OpenStep(k.step);
    TutorialScreen& s = Screen();
    ASSERT_EQ(s.W(), k.width);
    ASSERT_EQ(s.H(), k.height);
    std::string solution;
    for (int r = 0; r < s.H(); ++r) {
      if (r > 0) solution += '/';
      for (int c = 0; c < s.W(); ++c) solution += s.TileAt(c, r)->SolvedState ? '1' : '0';
    }
    EXPECT_EQ(solution, k.solution);
    EXPECT_EQ(ReadingOrder(s.RowMetaData), k.rowClues);
    EXPECT_EQ(ReadingOrder(s.ColumnMetaData), k.columnClues);
    EXPECT_FLOAT_EQ(s.Origin().x, k.origin.x);
    EXPECT_FLOAT_EQ(s.Origin().y, k.origin.y);
    EXPECT_EQ(TextOf("TutorialText1"), k.firstText);
    EXPECT_EQ(TextOf("TutorialText1/Border"), k.firstText);
    EXPECT_EQ(TextOf("TutorialText2/Border"), TextOf("TutorialText2"));
    // The win message sits on the middle of the cell rows, lowered by the step's amount (once
    // the scene has started, GridHeight is the cell block's).
    const float middle = s.Origin().y - s.GridHeight / 2;
    EXPECT_NEAR(Find("WinMessage")->Position().y, middle - k.winDrop, 1e-4f);
  }
}

TEST_F(TutorialScene, ThreeTapsSolveTheFirstBoardAndGreyEveryClue) {
  OpenStep(0);
  Tap(0, 0);
  Tap(1, 0);
  EXPECT_FALSE(Screen().Win);
  Tap(2, 0);
  TutorialScreen& s = Screen();
  EXPECT_TRUE(s.Win);
  EXPECT_TRUE(AllCompleted(s.Lines.RowMeta[0]));
  for (const auto& column : s.Lines.ColumnMeta) EXPECT_TRUE(AllCompleted(column));
  // The clue bands flash green, then fade back.
  const platform::Color band = s.RowBackgroundsMeta[0]->GetSprite()->Color();
  // The tolerance of 0.03 is a little under 8 of 255 colour levels, which leaves room for a fade
  // that has already begun.
  EXPECT_NEAR(band.r, 110.0f / 255.0f, 0.03f);
  EXPECT_NEAR(band.g, 212.0f / 255.0f, 0.03f);
  EXPECT_NEAR(band.b, 96.0f / 255.0f, 0.03f);
}

// The first column of step 1 has no filled cell in the solution, so the empty board already
// satisfies it. Filling the cell makes a run of one there, and the mark has to go again.
TEST_F(TutorialScene, AZeroClueShowsCompletedUntilItsCellIsFilled) {
  OpenStep(1);
  EXPECT_TRUE(AllCompleted(Screen().Lines.ColumnMeta[0]));
  Tap(0, 0);
  EXPECT_TRUE(NoneCompleted(Screen().Lines.ColumnMeta[0]));
}

TEST_F(TutorialScene, OneRunOfFiveDoesNotCompleteTwoTwo) {
  OpenStep(2);
  Drag(0, 0, 4, 0);
  EXPECT_EQ(Screen().TileAt(4, 0)->State, TileState::Filled);
  EXPECT_TRUE(NoneCompleted(Screen().Lines.RowMeta[0]));
  EXPECT_FALSE(Screen().Win);
  Tap(2, 0);  // a press on a filled cell empties it
  EXPECT_TRUE(AllCompleted(Screen().Lines.RowMeta[0]));
  EXPECT_TRUE(Screen().Win);
}

TEST_F(TutorialScene, JudgesWholeLinesOnlyWhateverPerTagSays) {
  // A closed run of two at the start would mark the first 2 by single numbers.
  OpenStep(2);
  // Filling two cells and crossing the third closes the first run, but the second 2 is still
  // absent. The line as a whole is unfinished, so both numbers stay unmarked although SetUp turned
  // PerTag on.
  Drag(0, 0, 1, 0);
  TapObject("ButtonX");
  Tap(2, 0);
  EXPECT_EQ(Screen().TileAt(2, 0)->State, TileState::Crossed);
  EXPECT_TRUE(NoneCompleted(Screen().Lines.RowMeta[0]));
}

TEST_F(TutorialScene, UndoTakesBackAWholeDragInOneStep) {
  OpenStep(3);
  Tap(0, 0);
  Drag(0, 2, 2, 2);
  // Moves count cells, not strokes: one for the tap and three for the drag. The first undo
  // therefore drops the count from 4 to 1, and the second, by keyboard, from 1 to 0.
  EXPECT_EQ(Screen().MoveCount(), 4);
  TapObject("UndoButton");
  TutorialScreen& s = Screen();
  EXPECT_EQ(s.MoveCount(), 1);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(s.TileAt(c, 2)->State, TileState::Empty);
  EXPECT_EQ(s.TileAt(0, 0)->State, TileState::Filled);
  backend->PressKey(platform::Key::Z, true);
  EXPECT_EQ(s.MoveCount(), 0);
  EXPECT_EQ(s.TileAt(0, 0)->State, TileState::Empty);
}

TEST_F(TutorialScene, TheLastBoardRecordsTheTutorialAndLeadsToTheMenuAndStaysThere) {
  OpenStep(5);
  // The strokes draw the ring and the tap adds the centre: 5 + 5 + 3 + 3 + 1 = 17 cells. The side
  // strokes run from row 1 to row 3 because the corners are already filled, and a press on a
  // filled cell empties it.
  Drag(0, 0, 4, 0);
  Drag(0, 4, 4, 4);
  Drag(0, 1, 0, 3);
  Drag(4, 1, 4, 3);
  Tap(2, 2);
  ASSERT_TRUE(Screen().Win);
  // A few frames after the win the message is up but nothing is recorded yet; the record and the
  // change of scene come during the longer wait below.
  Frames(3);
  EXPECT_TRUE(Screen().Snap().winShown);
  EXPECT_FALSE(prefs.HasKey("TutorialDone"));
  Frames(130);
  EXPECT_EQ(prefs.GetInt("TutorialDone"), 1);
  EXPECT_TRUE(WentTo("MainMenu"));
  // The step stays at 5 instead of moving past the end of the script, so opening the scene again
  // builds the last 5x5 board.
  EXPECT_EQ(ApplicationModel::CurrentTutorialLevel, 5);

  OpenScene("Tutorial");
  EXPECT_EQ(Screen().W(), 5);
  EXPECT_EQ(Screen().H(), 5);
}

TEST_F(TutorialScene, ASolvedStepOpensTheNextOne) {
  OpenStep(0);
  Tap(0, 0);
  Tap(1, 0);
  Tap(2, 0);
  Frames(130);
  EXPECT_EQ(ApplicationModel::CurrentTutorialLevel, 1);
  EXPECT_EQ(engine->ActiveSceneName(), "Tutorial");
  // Step 0 is three cells wide and step 1 is five, so the width shows that the board was rebuilt
  // and not just the counter raised.
  EXPECT_EQ(Screen().W(), 5);
  EXPECT_FALSE(Screen().Win);
}

TEST_F(TutorialScene, EscapeAndTheBackButtonLeaveForTheDifficultyScreenAndKeepTheStep) {
  for (const bool byButton : {false, true}) {
    SCOPED_TRACE(byButton ? "back button" : "Escape");
    // Starts the second pass with an empty log, so messages from the first way out do not carry
    // over.
    log.Clear();
    OpenStep(2);
    Tap(0, 0);
    if (byButton)
      TapObject("BackButton");
    else
      Escape();
    Frames(1);
    EXPECT_TRUE(WentTo("DifficultySelect"));
    EXPECT_EQ(ApplicationModel::CurrentTutorialLevel, 2);
  }
}

TEST_F(TutorialScene, FadesRunFasterAtSixtyThanAtThirtyFramesPerSecond) {
  auto afterOneSecond = [this](bool lowFps) {
    prefs.SetInt("LowFPS", lowFps ? 1 : 0);
    OpenStep(0);
    // Both runs last one second; they differ in the number of updates, 30 against 60. A fade that
    // takes a fixed share per frame gets further with more of them.
    Frames(lowFps ? 30 : 60);
    return Screen().Snap().text1Alpha;
  };
  const float at30 = afterOneSecond(true);
  const float at60 = afterOneSecond(false);
  EXPECT_GT(at30, 0.0f);
  EXPECT_GT(at60, at30);

  // The win message likewise grows a share per frame.
  auto grownAfterAQuarterSecond = [this](bool lowFps) {
    prefs.SetInt("LowFPS", lowFps ? 1 : 0);
    OpenStep(0);
    Tap(0, 0);
    Tap(1, 0);
    Tap(2, 0);
    // 8 frames at 30 per second are about 0.27 s and 15 at 60 are 0.25 s. The slower run gets
    // slightly more time and must still be behind.
    Frames(lowFps ? 8 : 15);
    return Screen().Snap().winScale;
  };
  const float win30 = grownAfterAQuarterSecond(true);
  const float win60 = grownAfterAQuarterSecond(false);
  EXPECT_GT(win30, 0.0f);
  EXPECT_GT(win60, win30);
  // Staying below the final scale shows that the message was still growing, so the comparison is
  // not between finished animations.
  EXPECT_LT(win60, TutorialScreen::kWinMessageScale);
}

}  // namespace
