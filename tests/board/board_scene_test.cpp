// The play scene driven headless: strokes, axis lock, preview strokes, undo, saving, the
// back button, the win and view-solution mode.
#include <gtest/gtest.h>

#include <limits>

#include "board/button.h"
#include "board/return_button.h"
#include "board/undo.h"
#include "board_scene_fixture.h"

namespace {

using board_test::BoardScene;
using model::ApplicationModel;
using model::TileState;

// Cells() output for an untouched 5x5 board: five rows from the top, joined by '/'.
constexpr const char* kEmpty5 = "...../...../...../...../.....";

TEST_F(BoardScene, DragFillsEveryTileReachedAsOneUndoStep) {
  Open("b5");
  Drag(0, 1, 4, 1);
  EXPECT_EQ(Cells(), "...../#####/...../...../.....");
  // MoveCount counts changed tiles rather than strokes: 5 for the row, then 5 + 2 = 7 after the
  // two-tile column. A single undo still takes back a whole stroke.
  EXPECT_EQ(Board().MoveCount(), 5);
  Drag(0, 3, 0, 4);
  EXPECT_EQ(Board().MoveCount(), 7);
  CtrlZ();
  EXPECT_EQ(Cells(), "...../#####/...../...../.....");
  TapObject("UndoButton");
  EXPECT_EQ(Cells(), kEmpty5);
  // Ctrl+Z goes through the undo button too.
  EXPECT_EQ(engine->Animations().Count("UndoButton", "Clicked"), 2);
  // Nothing left to undo: no trigger.
  TapObject("UndoButton");
  EXPECT_EQ(engine->Animations().Count("UndoButton", "Clicked"), 2);
}

// A press on the undo button lights its plate with the highlight for a moment, as a selected
// tool button is lit, and the plate turns white again afterwards.
TEST_F(BoardScene, TheUndoButtonShowsItWasPressed) {
  Open("b5");
  // Looks the plate up and reads its colour on each call, so the same lambda serves before, during
  // and after the flash. Converting to Color32 makes the comparisons exact on bytes instead of
  // floats.
  const auto plate = [this] {
    return platform::ToColor32(Find("UndoButton/Plate")->GetSprite()->Color());
  };
  const platform::Color32 white = platform::ToColor32(platform::Color::White());
  Tap(1, 1);
  Frames(1);
  EXPECT_EQ(plate(), white);
  TapObject("UndoButton");
  EXPECT_EQ(Cells(), kEmpty5);
  EXPECT_EQ(plate(), platform::ToColor32(model::ApplicationModel::HighlightColor));
  // Turns the lit time into frames at 60 per second. The cast drops a fraction of a frame, and the
  // 2 extra frames cover that and the frame in which the time runs out.
  Frames(static_cast<int>(board::Undo::kPressedSeconds * 60.0f) + 2);
  EXPECT_EQ(plate(), white);
}

// The tile under the press picks one action for the whole stroke, and the lock settings decide
// which tiles it passes over. With LockX on, filling ".x#.." gives "#x###": the cross in column 1
// stays. With it off, crosses are overwritten or cleared like other tiles. With LockFill on, the X
// tool leaves filled tiles alone, so ".#..x" becomes "x#xxx".
TEST_F(BoardScene, TheFirstTileDecidesTheStrokeDirection) {
  struct Case {
    const char* name;
    bool lockX;
    bool xTool;
    const char* before;  // row 0 before the stroke
    const char* after;   // row 0 after dragging across it from its first tile
  };
  const std::vector<Case> cases = {
      {"fill from an empty tile", true, false, ".x#..", "#x###"},
      {"fill from a crossed tile, LockX off", false, false, "x.#x.", "#####"},
      {"clear from a filled tile, LockX on", true, false, "#x#.#", ".x..."},
      {"clear from a filled tile, LockX off", false, false, "#x#.#", "....."},
      {"cross from an empty tile", true, true, ".#..x", "x#xxx"},
      {"uncross from a crossed tile", true, true, "x#x.x", ".#..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's stroke saved its board under "b5", and Open would restore it. Wiping the
    // settings gives each case an empty board, but also removes SoundsOn, which therefore has to
    // be set again.
    prefs.DeleteAll();
    prefs.SetInt("SoundsOn", 0);
    Open("b5", {{"LockX", c.lockX ? 1 : 0}, {"LockFill", 1}});
    for (int col = 0; col < 5; ++col) {
      const char ch = c.before[col];
      // Writes the states directly, past the tools and the stroke code, so the starting row can
      // mix fills and crosses without depending on the behaviour under test.
      Board().TileAt(col, 0)->State = ch == '#'   ? TileState::Filled
                                      : ch == 'x' ? TileState::Crossed
                                                  : TileState::Empty;
    }
    if (c.xTool) TapObject("ButtonX");
    Drag(0, 0, 4, 0);
    EXPECT_EQ(Cells().substr(0, 5), c.after);
  }
}

// With EasySlide on, the first clear movement fixes the row, and later positions are projected
// onto it: the moves to (2,2) and (3,3) paint (2,1) and (3,1). With it off, those two cells are
// painted where the pointer really is.
TEST_F(BoardScene, AxisLockHoldsTheStrokeToItsFirstRow) {
  struct Case {
    const char* name;
    int easySlide;
    const char* cells;
  };
  const std::vector<Case> cases = {
      {"EasySlide on: the drift stays in row 1", 1, "...../####./...../...../....."},
      {"EasySlide off: the drift reaches other rows", 0, "...../##.../..#../...#./....."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.DeleteAll();
    prefs.SetInt("SoundsOn", 0);
    Open("b5", {{"EasySlide", c.easySlide}});
    const platform::Vec2 start = CellCentre(0, 1);
    PressCell(0, 1);
    MoveWorld({start.x + 0.3f, start.y + 0.1f});  // right more than up: a row stroke
    MoveCell(1, 1);
    MoveCell(2, 2);
    MoveCell(3, 3);
    backend->Release();
    EXPECT_EQ(Cells(), c.cells);
    // One undo has to clear the board in both cases, including the stroke that spread over three
    // rows.
    CtrlZ();
    EXPECT_EQ(Cells(), kEmpty5);
  }
}

TEST_F(BoardScene, AxisIsDecidedPastTheThresholdByTheLargerMovement) {
  // These locks are fields of Grid that hold a coordinate during a stroke: LockY keeps a row
  // stroke in its row, LockX keeps a column stroke in its column. The "LockX" setting used
  // elsewhere protects crosses and is a different thing.
  struct Case {
    const char* name;
    float dx, dy;
    bool lockX, lockY;
  };
  // The threshold applies to the larger single-axis movement, not to the distance: (0.15, 0.15) is
  // about 0.212 long and locks nothing, while (0.2, 0.05) is about 0.206 long and locks. A tie
  // goes to the column.
  const std::vector<Case> cases = {
      {"below the threshold", 0.15f, 0.15f, false, false},
      {"right", 0.2f, 0.05f, false, true},
      {"down", 0.05f, -0.2f, true, false},
      {"equal movement locks to the column", 0.2f, 0.2f, true, false},
  };
  Open("b5", {{"EasySlide", 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::Vec2 start = CellCentre(2, 2);
    // The board stays open between the cases, so locks must not carry over from one stroke to the
    // next: "down" expects LockY to be off although "right" has just set it.
    PressCell(2, 2);
    MoveWorld({start.x + c.dx, start.y + c.dy});
    EXPECT_EQ(Board().LockX, c.lockX);
    EXPECT_EQ(Board().LockY, c.lockY);
    backend->Release();
  }
}

// In preview mode a stroke is a straight run from the pressed cell, drawn as outlines until the
// release. From (2,3) the pointer drifts to (4,8): 5 rows down against 2 columns right, so the run
// stays in column 2 and covers rows 3 to 8, which is 6 tiles.
TEST_F(BoardScene, PreviewStrokeOutlinesThenAppliesOnRelease) {
  Open("b10", {{"PreviewMode", 1}});
  PressCell(2, 3);
  MoveCell(3, 5);
  MoveCell(4, 8);
  // Still 0 with the pointer held: the outlines alone must not change a tile or add to the
  // history.
  EXPECT_EQ(Board().MoveCount(), 0);
  int outlined = 0;
  for (board::Tile* t : Board().Tiles) outlined += t->Outline->Visible() ? 1 : 0;
  EXPECT_EQ(outlined, 6);
  EXPECT_TRUE(Board().TileAt(2, 3)->Outline->Visible());
  EXPECT_TRUE(Board().TileAt(2, 8)->Outline->Visible());
  // Along a column run the sprite depends on the place in the run: index 4 for the top end, 5 for
  // the bottom end and 6 for the tiles between.
  EXPECT_EQ(Board().TileAt(2, 3)->Outline->GetSprite(), Board().Outlines[4]);
  EXPECT_EQ(Board().TileAt(2, 8)->Outline->GetSprite(), Board().Outlines[5]);
  EXPECT_EQ(Board().TileAt(2, 5)->Outline->GetSprite(), Board().Outlines[6]);
  backend->Release();
  EXPECT_EQ(Board().MoveCount(), 6);
  for (int r = 0; r < 10; ++r)
    EXPECT_EQ(Board().TileAt(2, r)->State, r >= 3 && r <= 8 ? TileState::Filled : TileState::Empty);
  // The release applied all 6 tiles as one step, so one undo brings the count back to 0.
  CtrlZ();
  EXPECT_EQ(Board().MoveCount(), 0);
}

// There is no move between press and release here, so the preview run must already hold the
// pressed tile when the press is handled.
TEST_F(BoardScene, PreviewTapAppliesTheSingleTile) {
  Open("b5", {{"PreviewMode", 1}});
  PressCell(1, 1);
  backend->Release();
  EXPECT_EQ(Cells(), "...../.#.../...../...../.....");
}

// A quick click (a touchpad's tap sends press and release together) paints like a slow one:
// the platform shows every press held for a frame before its release.
TEST_F(BoardScene, QuickClicksPaint) {
  struct Case {
    const char* name;
    bool right;
    bool oneFrame;  // press and release in one frame, else in two adjacent frames
    int column;     // each case clicks its own cell: the board is kept between openings
    const char* cells;
  };
  // The expected boards add up, because the settings are not wiped and Open restores what the
  // previous case saved. The last one therefore shows two fills from the left button and two
  // crosses from the right.
  const Case cases[] = {
      {"left, one frame", false, true, 0, "...../#..../...../...../....."},
      {"left, adjacent frames", false, false, 1, "...../##.../...../...../....."},
      {"right, one frame", true, true, 2, "...../##x../...../...../....."},
      {"right, adjacent frames", true, false, 3, "...../##xx./...../...../....."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open("b5");
    const platform::Vec2 at = ToScreen(CellCentre(c.column, 1));
    if (c.oneFrame) {
      backend->Click(at, c.right);
    } else {
      backend->Press(at, c.right);
      backend->Release();
    }
    EXPECT_FALSE(backend->PointerHeld());
    EXPECT_EQ(Cells(), c.cells);
    EXPECT_EQ(Board().CurrentTool(), board::Tool::Fill);
  }
}

TEST_F(BoardScene, ARightButtonStrokeCrossesWithoutChangingTheTool) {
  Open("b5");
  Tap(0, 0);
  // The second argument selects the right button. Drag() presses the left one, so this stroke is
  // spelled out by hand.
  backend->Press(ToScreen(CellCentre(1, 0)), true);
  MoveCell(1, 0);
  MoveCell(2, 0);
  MoveCell(3, 0);
  backend->Release();
  EXPECT_EQ(Cells(), "#xxx./...../...../...../.....");
  EXPECT_EQ(Board().CurrentTool(), board::Tool::Fill);
  // The next left stroke fills again, and one undo takes the whole right stroke back.
  Tap(4, 4);
  EXPECT_EQ(Cells(), "#xxx./...../...../...../....#");
  CtrlZ();
  CtrlZ();
  EXPECT_EQ(Cells(), "#..../...../...../...../.....");
}

// A stroke normally takes its action from the tile it starts on. A press 3 units left of the board
// has no such tile, so the action of the last stroke stays in force when the pointer slides onto
// the cells.
TEST_F(BoardScene, APressBesideTheBoardKeepsThePreviousDirection) {
  Open("b5", {{"EasySlide", 0}});
  const platform::Vec2 left = CellCentre(0, 2);
  // On a fresh board the direction is "clear", so sliding in changes nothing.
  backend->Press(ToScreen({left.x - 3.0f, left.y}));
  MoveCell(0, 2);
  MoveCell(1, 2);
  backend->Release();
  EXPECT_EQ(Cells(), kEmpty5);
  Tap(4, 4);  // a stroke that fills
  // The same slide as before, but the tap has switched the remembered action to filling, so (0,2)
  // is now painted.
  backend->Press(ToScreen({left.x - 3.0f, left.y}));
  MoveCell(0, 2);
  backend->Release();
  EXPECT_EQ(Cells(), "...../...../#..../...../....#");
}

// A tile's position is its top-left corner and y grows upwards, so the inside of a cell lies at
// larger x and smaller y. Probing 0.01 to either side of the board's left and bottom edges pins
// the hit area to the cells.
TEST_F(BoardScene, PointsJustOutsideTheCellsHitNoTile) {
  Open("b5");
  board::Grid& g = Board();
  const platform::Vec3 first = g.TileAt(0, 0)->Object().Position();
  const platform::Vec3 last = g.TileAt(4, 4)->Object().Position();
  const float bottom = last.y - g.TileAt(4, 4)->Object().LocalScale().y;
  EXPECT_EQ(g.GetTileFromPosition({first.x - 0.01f, first.y - 0.5f}), nullptr);
  EXPECT_EQ(g.GetTileFromPosition({first.x + 0.01f, first.y - 0.5f}), g.TileAt(0, 0));
  EXPECT_EQ(g.GetTileFromPosition({last.x + 0.5f, bottom - 0.01f}), nullptr);
  EXPECT_EQ(g.GetTileFromPosition({last.x + 0.5f, bottom + 0.01f}), g.TileAt(4, 4));
  // Far away or not a number at all: no tile, and no out-of-range conversion on the way.
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Converting a float that is out of int's range, infinite or NaN to an integer is undefined in
  // C++, so the range has to be checked on the floats first. NaN fails every ordered comparison,
  // so a check that only rejects "too small" or "too large" would let it through.
  for (const platform::Vec2 p : {platform::Vec2{3e38f, 0.0f}, platform::Vec2{0.0f, -3e38f},
                                 platform::Vec2{inf, first.y}, platform::Vec2{nan, nan}}) {
    EXPECT_EQ(g.GetTileFromPosition(p), nullptr) << p.x << "," << p.y;
  }
}

TEST_F(BoardScene, TheBackButtonLeavesOnlyWhenTheStrokeEndsOnIt) {
  Open("b5", {{"EasySlide", 0}});
  const platform::Vec3 back = engine->Find("BackButton")->GetCollider()->WorldBounds().center;
  // Pressed on the back button, released over a tile: stays.
  backend->Press(ToScreen(back.XY()));
  EXPECT_TRUE(engine->Find("BackButton")->GetBehaviour<board::ReturnButton>()->Pressed);
  // Sliding over (2,4) paints nothing: the press hit no tile, and a fresh board's action is to
  // clear. The saved string below confirms it with a 0 at index 14.
  MoveCell(2, 4);
  backend->Release();
  EXPECT_FALSE(AskedFor("LevelSelect"));
  // Pressed on the board, released over the back button: saves and leaves.
  PressCell(0, 4);
  MoveCell(0, 4);
  MoveCell(1, 4);
  MoveWorld(back.XY());
  backend->Release();
  EXPECT_TRUE(AskedFor("LevelSelect"));
  // The record runs column by column, so a tile's index is c * 5 + r: (0,4) is entry 4 and (1,4)
  // is entry 9. Changing this order would scramble boards that players have already saved.
  EXPECT_EQ(prefs.GetString("b5"), "0,0,0,0,1,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
}

// The release is judged by the point the axis lock yields, not by the finger. Otherwise a row
// stroke that drifts down onto the back button would leave the level by accident.
TEST_F(BoardScene, WithAxisLockTheLockedPositionDecidesTheRelease) {
  Open("b5", {{"EasySlide", 1}});
  const platform::Vec3 back = engine->Find("BackButton")->GetCollider()->WorldBounds().center;
  // A row stroke: the finger ends on the back button, the locked point beside the board.
  PressCell(0, 4);
  // This sideways move fixes the stroke to row 4. From here on only the pointer's x counts, so the
  // later move down to the button does not reach it.
  MoveCell(1, 4);
  MoveWorld({back.x, CellCentre(0, 4).y + 0.0f});
  MoveWorld(back.XY());
  backend->Release();
  EXPECT_FALSE(AskedFor("LevelSelect"));
}

TEST_F(BoardScene, SavedAfterEveryStrokeAndUndoAndOnQuit) {
  Open("b5");
  Tap(0, 0);
  EXPECT_EQ(prefs.GetString("b5").substr(0, 2), "1,");
  TapObject("ButtonX");
  Tap(1, 0);
  CtrlZ();
  // Each entry takes two characters, so 12 characters are the first six entries. The undone cross
  // at (1,0) was entry 1 * 5 + 0 = 5, the last of them, and is back to 0 while the fill at (0,0)
  // remains.
  EXPECT_EQ(prefs.GetString("b5").substr(0, 12), "1,0,0,0,0,0,");
  // Only crosses: still saved.
  CtrlZ();
  Tap(4, 4);
  // Character 48 starts entry 24, the last of the 25, which is tile (4,4).
  EXPECT_EQ(prefs.GetString("b5").substr(48), "X,");
  // Nothing left: the record goes.
  CtrlZ();
  EXPECT_FALSE(prefs.HasKey("b5"));
  Board().TileAt(2, 2)->State = TileState::Filled;  // a change the stroke code never saw
  // Quitting must save from the tiles themselves, since the direct write above left no trace in
  // the history.
  engine->NotifyQuitOrSuspend();
  EXPECT_TRUE(prefs.HasKey("b5"));
}

TEST_F(BoardScene, EscapeSavesAndLeaves) {
  Open("b5");
  Tap(3, 3);
  // The tap has already saved the board. Removing the record makes its return proof that Escape
  // saves on its own.
  prefs.DeleteKey("b5");
  Escape();
  EXPECT_TRUE(prefs.HasKey("b5"));
  EXPECT_TRUE(AskedFor("LevelSelect"));
}

TEST_F(BoardScene, ReopeningRestoresTilesAndCluesWithAnEmptyHistory) {
  // Five columns of five entries, each from the top: "0,1,1,0,0," is column 0 with rows 1 and 2
  // filled. The fills match the level's solution, and the last entry adds a cross at (4,4).
  prefs.SetString("b5", "0,1,1,0,0,1,1,1,1,0,0,1,1,1,1,1,1,1,1,0,0,1,1,0,X,");
  Open("b5");
  EXPECT_EQ(Cells(), ".#.#./#####/#####/.###./..#.x");
  EXPECT_EQ(Board().MoveCount(), 0);
  EXPECT_FALSE(Board().Win);  // restoring does not check the win
  CtrlZ();
  EXPECT_EQ(Cells(), ".#.#./#####/#####/.###./..#.x");
  // The record holds only tile states, so the completed flags of the clues have to be worked out
  // again from the restored tiles.
  for (const auto& clues : Board().Lines.RowMeta)
    for (const board::Meta* m : clues) EXPECT_TRUE(m->Completed);
}

// Entries beyond the board's 25 tiles are ignored, and tiles without an entry stay empty. "X,X,"
// reaches the first two tiles of column 0, which show up as the first cell of rows 0 and 1.
TEST_F(BoardScene, ASavedStringOfAnotherSizeFillsWhatItCan) {
  std::string big;
  for (int i = 0; i < 400; ++i) big += "1,";
  prefs.SetString("b5", big);
  Open("b5");
  EXPECT_EQ(Cells(), "#####/#####/#####/#####/#####");
  prefs.SetString("b5", "X,X,");
  Open("b5");
  EXPECT_EQ(Cells(), "x..../x..../...../...../.....");
}

struct WinCase {
  const char* name;
  const char* completedBefore;  // null: no record
  const char* completedAfter;
  int counterGrowth;
};

class BoardWin : public BoardScene, public testing::WithParamInterface<WinCase> {};

// Plays the level to a win and checks what follows: the level joins the completed list, its saved
// board is removed, input stops, and the level select opens after a delay.
TEST_P(BoardWin, RecordsTheLevelAndOpensTheLevelSelectAfterTwoSeconds) {
  const WinCase& c = GetParam();
  if (c.completedBefore != nullptr) prefs.SetString("CompletedLevels", c.completedBefore);
  // Puts a cross on (0,0), which is empty in the solution. The win must not be held up by crosses,
  // and the tile later shows whether input has really stopped.
  prefs.SetString("b5", "X,");
  Open("b5");
  // The counter is static and outlives a single opening, so the test compares its growth instead
  // of a fixed value.
  const int before = ApplicationModel::OriginalPack.Levels5x5Completed;
  const char* solution[] = {".#.#.", "#####", "#####", ".###.", "..#.."};
  for (int r = 0; r < 5; ++r) {
    for (int col = 0; col < 5; ++col) {
      // Tapping a filled tile would clear it, so only tiles that still need filling are tapped.
      if (solution[r][col] == '#' && Board().TileAt(col, r)->State != TileState::Filled) {
        Tap(col, r);
      }
    }
  }
  EXPECT_TRUE(Board().Win);
  backend->RunFrames(1);
  EXPECT_EQ(prefs.GetString("CompletedLevels"), c.completedAfter);
  EXPECT_FALSE(prefs.HasKey("b5"));
  EXPECT_EQ(ApplicationModel::OriginalPack.Levels5x5Completed, before + c.counterGrowth);
  EXPECT_TRUE(ApplicationModel::LoadedLevelData->Solved);
  EXPECT_TRUE(engine->Find("WinMessage")->GetText()->Visible());
  // Input has stopped.
  CtrlZ();
  Tap(0, 0);
  // A live tap or undo could have changed this tile, so the cross still being there shows both
  // were ignored.
  EXPECT_EQ(Board().TileAt(0, 0)->State, TileState::Crossed);
  EXPECT_FALSE(prefs.HasKey("b5"));
  EXPECT_FALSE(AskedFor("LevelSelect"));
  // 120 frames are two seconds at 60 frames per second.
  backend->RunFrames(120);
  EXPECT_TRUE(AskedFor("LevelSelect"));
}

// In the "repeat" case b5 is already in the list, so neither the list nor the counter may grow.
// With no list at all, the result is "b5" without a leading comma.
INSTANTIATE_TEST_SUITE_P(Records, BoardWin,
                         testing::Values(WinCase{"first", "a,b", "a,b,b5", 1},
                                         WinCase{"repeat", "a,b5,c", "a,b5,c", 0},
                                         WinCase{"none", nullptr, "b5", 1}),
                         [](const testing::TestParamInfo<WinCase>& info) {
                           // GoogleTest builds the test's name from this, so each name must be
                           // unique and use only letters, digits and underscores.
                           return info.param.name;
                         });

// This level's clues allow two boards: one fill in each of the first two rows and columns fits
// either diagonal. Filling (1,0) and (0,1) completes all clues, but the stored picture has (0,0)
// and (1,1), so the win must compare tiles and not just clues.
TEST_F(BoardScene, TheOtherSolutionFlashesRedAndIsNotAWin) {
  prefs.SetInt("SoundsOn", 1);
  Open("b5two");
  Tap(1, 0);
  Tap(0, 1);
  EXPECT_FALSE(Board().Win);
  EXPECT_TRUE(Board().Lines.AllCompleted());
  // Neither tap touched row 3, so its red band shows that the flash reaches beyond the rows just
  // played.
  const platform::Color band = Board().RowBackgroundsMeta[3]->GetSprite()->Color();
  EXPECT_NEAR(band.r, 212.0f / 255.0f, 0.02f);
  EXPECT_NEAR(band.g, 96.0f / 255.0f, 0.02f);
  ASSERT_FALSE(backend->Sounds().Entries().empty());
  EXPECT_EQ(backend->Sounds().Entries().back().clip, "Board/error");
}

TEST_F(BoardScene, ViewSolutionShowsThePictureAndOnlyLeaves) {
  // The player's own unfinished board. View mode must neither show it nor overwrite it, on
  // quitting or on leaving.
  prefs.SetString("b5", "1,1,1,");
  // Has to be set before Open, because the scene decides at its start what to show. The flag is
  // static, so leaving must clear it or the next level would open as a solution too.
  ApplicationModel::ViewSolutionMode = true;
  Open("b5");
  backend->RunFrames(1);
  EXPECT_EQ(Cells(), ".#.#./#####/#####/.###./..#..");
  EXPECT_FALSE(engine->Find("UndoButton")->ActiveSelf());
  EXPECT_FALSE(engine->Find("ButtonFill")->ActiveSelf());
  EXPECT_FALSE(engine->Find("ButtonX")->ActiveSelf());
  Tap(0, 0);
  EXPECT_EQ(Board().MoveCount(), 0);
  engine->NotifyQuitOrSuspend();
  EXPECT_EQ(prefs.GetString("b5"), "1,1,1,");
  // Texture rows count from the bottom, so pixel y 4 is board row 0, where the solution fills
  // column 1.
  EXPECT_EQ(Board().ThumbnailTexture->GetPixel(1, 4), (platform::Color32{0, 0, 0, 255}));
  Escape();
  EXPECT_FALSE(ApplicationModel::ViewSolutionMode);
  EXPECT_TRUE(AskedFor("LevelSelect"));
  EXPECT_EQ(prefs.GetString("b5"), "1,1,1,");
}

TEST_F(BoardScene, ThumbnailHighlightAndClueGreyingFollowAMove) {
  Open("b5");
  board::Grid& g = Board();
  TapObject("ButtonX");
  Tap(0, 0);
  TapObject("ButtonFill");
  Drag(0, 1, 4, 1);
  const platform::Color32 black{0, 0, 0, 255}, white{255, 255, 255, 255};
  EXPECT_EQ(g.ThumbnailTexture->GetPixel(0, 3), black);  // row 1 is pixel row 3
  EXPECT_EQ(g.ThumbnailTexture->GetPixel(0, 4), white);  // crossed shows white
  // The release frame has faded the highlight by one step already.
  EXPECT_NEAR(g.RowBackgroundsMeta[1]->GetSprite()->Color().r, g.HighLight.r, 0.01f);
  EXPECT_NEAR(g.ColumnBackgroundsMeta[4]->GetSprite()->Color().r, g.HighLight.r, 0.01f);
  // The earlier tap was in row 0, so its exact resting colour shows that the highlight moved on
  // with the later stroke.
  EXPECT_EQ(g.RowBackgroundsMeta[0]->GetSprite()->Color(), g.LightColor2);
  // The completed row's number greys out.
  backend->RunFrames(1);
  EXPECT_NEAR(g.Lines.RowMeta[1][0]->Object().GetSprite()->Color().a, 55.0f / 255.0f, 1e-4);
  // The highlight fades back to rest.
  backend->RunFrames(2000);
  EXPECT_FALSE(g.HasHighlights);
  const platform::Color rest = g.RowBackgroundsMeta[1]->GetSprite()->Color();
  EXPECT_NEAR(rest.r, g.LightColor1.r, 1e-3);
}

TEST_F(BoardScene, ToolButtonsSelectOneMode) {
  Open("b5");
  board::Grid& g = Board();
  EXPECT_EQ(g.CurrentTool(), board::Tool::Fill);
  TapObject("ButtonX");
  EXPECT_EQ(g.CurrentTool(), board::Tool::X);
  EXPECT_TRUE(g.ButtonX->Selected);
  EXPECT_FALSE(g.ButtonFill->Selected);
  TapObject("ButtonFill");
  EXPECT_EQ(g.CurrentTool(), board::Tool::Fill);
}

}  // namespace

namespace {

// Returns the clip names in playing order, so one comparison catches a missing, extra or misplaced
// sound.
std::vector<std::string> ClipsPlayed(const platform::headless::HeadlessBackend& backend) {
  std::vector<std::string> clips;
  for (const auto& e : backend.Sounds().Entries()) clips.push_back(e.clip);
  return clips;
}

TEST_F(BoardScene, SoundsFollowTheirEvents) {
  prefs.SetInt("SoundsOn", 1);
  Open("b5");
  Tap(0, 0);
  TapObject("ButtonX");
  TapObject("ButtonX");  // already selected: silent
  CtrlZ();
  CtrlZ();  // nothing to undo: silent
  EXPECT_EQ(ClipsPlayed(*backend),
            (std::vector<std::string>{"Board/tile", "Board/tool", "Board/undo"}));
  backend->Sounds().Clear();
  TapObject("BackButton");
  EXPECT_EQ(ClipsPlayed(*backend), (std::vector<std::string>{"Board/back"}));
  // The button acts once its click has played.
  EXPECT_FALSE(AskedFor("LevelSelect"));
  // With sounds on, leaving waits for the click to play. With them off, as in the back button
  // tests above, the button acts at once.
  backend->RunFrames(60);
  EXPECT_TRUE(AskedFor("LevelSelect"));
}

TEST_F(BoardScene, NoSoundsWhenTheyAreOff) {
  Open("b5");
  Tap(0, 0);
  TapObject("ButtonX");
  CtrlZ();
  EXPECT_TRUE(backend->Sounds().Entries().empty());
}

TEST_F(BoardScene, QuitAfterAWinSavesNothing) {
  prefs.SetInt("SoundsOn", 1);
  Open("b5two");
  Tap(0, 0);
  Tap(1, 1);
  EXPECT_TRUE(Board().Win);
  backend->RunFrames(1);
  EXPECT_EQ(backend->Sounds().Entries().back().clip, "Board/win");
  // Winning removes the saved board. A save on quit would bring it back for a level that is
  // already completed.
  engine->NotifyQuitOrSuspend();
  EXPECT_FALSE(prefs.HasKey("b5two"));
}

}  // namespace

namespace {

// Starts the scene without choosing a level first. The board must still be playable, but there is
// no level id to save under.
TEST_F(BoardScene, WithoutAnOpenedLevelAnEmptyBoardPlaysAndSavesNothing) {
  ASSERT_TRUE(engine->StartScene("level1"));
  backend->RunFrames(1);
  EXPECT_EQ(Board().W(), 5);
  EXPECT_EQ(Board().Lines.RowMeta[0][0]->Value, 0);
  Tap(2, 2);
  EXPECT_EQ(Board().MoveCount(), 1);
  bool anyKey = false;
  // Scans all keys instead of asking for one, since a stray save could land under any name, even
  // an empty one.
  prefs.ForEach([&](const std::string& key, const int*, const std::string*) {
    anyKey = anyKey || key != "SoundsOn";
  });
  EXPECT_FALSE(anyKey);
}

}  // namespace

namespace {

TEST_F(BoardScene, TileAnimationsGrowShrinkAndSwitch) {
  Open("b5");
  board::Tile& t = *Board().TileAt(2, 2);
  const float rest = t.Scale;
  // The checks below tell full size (1) from resting size, which only works if the two differ.
  ASSERT_LT(rest, 1.0f);
  t.State = TileState::Filled;
  backend->RunFrames(2);
  EXPECT_TRUE(t.Fill->ActiveSelf());
  EXPECT_TRUE(t.Growing);
  // Emptied mid-grow: the shrink starts over from full size.
  t.State = TileState::Empty;
  backend->RunFrames(1);
  EXPECT_TRUE(t.Shrinking);
  EXPECT_FLOAT_EQ(t.Border->LocalScale().x, 1.0f);
  backend->RunFrames(10);
  EXPECT_FALSE(t.Shrinking);
  EXPECT_FALSE(t.Fill->ActiveSelf());
  EXPECT_FALSE(t.Border->ActiveSelf());
  // The scales are reset once the parts are hidden, so the next fill does not start from a
  // shrunken size.
  EXPECT_FLOAT_EQ(t.Fill->LocalScale().x, rest);
  EXPECT_FLOAT_EQ(t.Border->LocalScale().x, 1.0f);
  // Filled to crossed switches at once.
  t.State = TileState::Filled;
  backend->RunFrames(10);
  EXPECT_FLOAT_EQ(t.Fill->LocalScale().x, rest);
  t.State = TileState::Crossed;
  backend->RunFrames(1);
  EXPECT_TRUE(t.X->ActiveSelf());
  EXPECT_FALSE(t.Fill->ActiveSelf());
  t.State = TileState::Empty;
  backend->RunFrames(1);
  EXPECT_FALSE(t.X->ActiveSelf());
}

TEST_F(BoardScene, AClueCompletedAndUndoneWithinAFrameKeepsItsColour) {
  Open("b5");
  board::Meta& m = *Board().Lines.RowMeta[1][0];
  const platform::Color before = m.Sprite->Color();
  // Both writes happen between two frames. The colour has to follow the value found when the frame
  // runs, not the writes, or the clue would stay grey.
  m.Completed = true;
  m.Completed = false;
  backend->RunFrames(1);
  EXPECT_EQ(m.Sprite->Color(), before);
  m.Completed = true;
  backend->RunFrames(1);
  EXPECT_NEAR(m.Sprite->Color().a, board::Meta::kCompletedAlpha, 1e-6);
}

}  // namespace

namespace {

struct AreaCase {
  const char* level;
  int hideName;
  // How much further the area reaches below the button row than the row lies below the board
  // (5x5 boards get 1.6 more; the title's room lifts the bottom by up - taller / 2).
  float extraBelow;
  float titleRoom;  // how far above the board the area reaches: up + taller / 2
};

TEST_F(BoardScene, PortraitFitAreaRoomForButtonsAndTitle) {
  // The numbers with a title follow from up and taller: for b5, up 0.5 and taller 0.7 give 0.5 +
  // 0.35 = 0.85 above and 0.5 - 0.35 = 0.15 less below. For b20, 0.7 and 1.5 give 1.45 above and
  // 0.05 more below.
  const std::vector<AreaCase> cases = {
      {"b5", 1, 1.6f, 0.0f},   {"b5", 0, 1.6f - 0.15f, 0.85f}, {"b10", 1, 0.0f, 0.0f},
      {"b10", 0, -0.1f, 1.3f}, {"b20", 0, 0.05f, 1.45f},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(std::string(c.level) + (c.hideName ? " without title" : " with title"));
    prefs.DeleteAll();
    prefs.SetInt("SoundsOn", 0);
    Open(c.level, {{"HideLevelName", c.hideName}});
    board::Grid& g = Board();
    // Recompute as the scene start did, so the fill button is where the area was built from.
    g.AdjustArea(false);
    const platform::Vec3 bb = g.GridBlackBorder->Position();
    const platform::Vec3 bbScale = g.GridBlackBorder->LocalScale();
    const float fillY = g.ButtonFillObject->Position().y;
    const platform::Vec3 area = g.Area->Position();
    const platform::Vec3 size = g.Area->LocalScale();
    // The border is placed by its top-left corner, so its bottom is y minus the full height. The
    // area is placed by its centre, hence the halves below.
    const float boardBottom = bb.y - bbScale.y;
    const float areaBottom = area.y - size.y / 2;
    const float areaTop = area.y + size.y / 2;
    const float d = boardBottom - fillY;
    // Where the button row leaves too little room below it for the back button, the area
    // grows by the same band below and above, so the board stays centred.
    const float band = (areaTop - bb.y) - c.titleRoom;
    EXPECT_GE(band, -1e-3);
    EXPECT_NEAR((fillY - areaBottom) - d, c.extraBelow + band, 1e-3);
    EXPECT_NEAR(size.x, bbScale.x + 0.25f, 1e-3);
    const float toolBottom = g.ButtonFillBorder->GetSprite()->WorldBounds().Min().y;
    const float backHeight = g.BackButtonBorder->GetSprite()->WorldBounds().size.y;
    EXPECT_GE(toolBottom - areaBottom, backHeight);
  }
}

TEST_F(BoardScene, LandscapePutsTheToolsInAColumnRightOfTheBoard) {
  // Screen size and orientation are set before Open, so the scene lays itself out for landscape
  // from its first frame.
  backend->SetScreenSize(1920, 1080);
  backend->SetOrientation(platform::ScreenOrientation::LandscapeLeft);
  Open("b10");
  board::Grid& g = Board();
  const float right = g.GridBlackBorder->Position().x + g.GridBlackBorder->LocalScale().x;
  const platform::Vec3 fill = g.ButtonFillObject->Position();
  const platform::Vec3 x = g.ButtonXObject->Position();
  const platform::Vec3 undo = g.UndoButtonObject->Position();
  EXPECT_GT(undo.x, right);
  EXPECT_EQ(fill.x, x.x);
  EXPECT_EQ(x.x, undo.x);
  EXPECT_GT(fill.y, x.y);
  EXPECT_GT(x.y, undo.y);
  EXPECT_NEAR(fill.y - x.y, x.y - undo.y, 1e-4);
  // The back button sits in the screen's bottom-left corner.
  const platform::Vec3 corner = engine->MainCamera().ScreenToWorld({0, 0, 0});
  const platform::Bounds back = g.BackButtonBorder->GetSprite()->WorldBounds();
  EXPECT_NEAR(back.Min().x - corner.x, 0.01f * engine->MainCamera().OrthographicSize(), 1e-3);
  EXPECT_NEAR(back.Min().y - corner.y, 0.01f * engine->MainCamera().OrthographicSize(), 1e-3);
}

}  // namespace

namespace {

TEST_F(BoardScene, TurningTheDeviceRelaysTheBoardWithinAFrame) {
  Open("b10");
  board::Grid& g = Board();
  const float boardRight = g.GridBlackBorder->Position().x + g.GridBlackBorder->LocalScale().x;
  const float boardBottom = g.GridBlackBorder->Position().y - g.GridBlackBorder->LocalScale().y;
  EXPECT_LT(g.ButtonFillObject->Position().y, boardBottom);
  backend->SetScreenSize(1920, 1080);
  backend->SetOrientation(platform::ScreenOrientation::LandscapeRight);
  backend->RunFrames(1);
  EXPECT_GT(g.ButtonFillObject->Position().x, boardRight);
  // A forced orientation keeps the layout it started with.
  prefs.SetInt("ForcePortrait", 1);
  // Back to portrait before reopening, so that portrait is the layout the forced setting has to
  // keep when the screen turns again.
  backend->SetScreenSize(1080, 1920);
  backend->SetOrientation(platform::ScreenOrientation::Portrait);
  Open("b10");
  backend->SetScreenSize(1920, 1080);
  backend->SetOrientation(platform::ScreenOrientation::LandscapeLeft);
  backend->RunFrames(1);
  // Looks the board up again, because g belongs to the first opening. The earlier boardBottom
  // still serves, as it is the same level in portrait.
  EXPECT_LT(Board().ButtonFillObject->Position().y, boardBottom);
}

}  // namespace

namespace {

TEST_F(BoardScene, APointerThatLeavesAndReturnsContinuesTheStroke) {
  // Axis lock is off so that the pointer can really leave. A row lock would hold the point in row
  // 0, and it would stay on the board.
  Open("b5", {{"EasySlide", 0}});
  PressCell(0, 0);
  MoveCell(0, 0);
  MoveCell(1, 0);
  const platform::Vec2 above = CellCentre(1, 0);
  MoveWorld({above.x, above.y + 4.0f});
  MoveCell(2, 0);
  backend->Release();
  EXPECT_EQ(Cells().substr(0, 5), "###..");
  // A single undo empties the row, so leaving the board did not split the stroke in two.
  CtrlZ();
  EXPECT_EQ(Cells(), kEmpty5);
}

}  // namespace
