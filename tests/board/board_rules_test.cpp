// The board's rules without a scene: clues, judging, the marking rule, undo, saved strings,
// the win record, tweening and the camera fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/board_state_string.h"
#include "board/board_tables.h"
#include "board/camera_fit.h"
#include "board/clues.h"
#include "board/marking_rule.h"
#include "board/move_history.h"
#include "board/tweener.h"
#include "board/win_record.h"
#include "board_test_support.h"
#include "model/application_model.h"
#include "platform/camera.h"
#include "platform/memory_preference_store.h"

namespace {

using board_test::PlainBoard;
using model::TileState;

// --- clue derivation

struct ClueCase {
  const char* name;
  std::vector<std::string> solution;
  std::vector<int> row0;     // clue list of row 0, nearest the board first
  std::vector<int> column0;  // of column 0
  // The largest number of clues in one row and in one column, counted in entries and not in tiles:
  // a full column of five has the single clue 5 and so counts 1. An empty line still carries the
  // clue 0, which keeps both values at 1 on an empty board.
  int longest, tallest;
};

TEST(Clues, AreListedNearestTheBoardFirst) {
  const std::vector<ClueCase> cases = {
      {"row reads 1 2 from the left",
       {"#.##.", ".....", ".....", ".....", "....."},
       {2, 1},
       {1},
       2,
       1},
      {"full column", {"#....", "#....", "#....", "#....", "#...."}, {1}, {5}, 1, 1},
      {"empty board", {".....", ".....", ".....", ".....", "....."}, {0}, {0}, 1, 1},
      {"column reads 1 2 from the top",
       {"#....", ".....", "#....", "#....", "....."},
       {1},
       {2, 1},
       1,
       2},
  };
  for (const ClueCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.solution.size());
    // The callback is handed the column first, while the strings are indexed by row first, so the
    // two are swapped inside it. The solutions are square, which lets n stand for both width and
    // height.
    const board::ClueLists lists = board::DeriveClues(n, n, [&](int col, int row) {
      return c.solution[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#';
    });
    // Nearest the board means the right end of a row and the bottom of a column. "#.##." holds
    // runs of 1 and then 2 from the left, so its list is {2, 1}.
    EXPECT_EQ(lists.rows[0], c.row0);
    EXPECT_EQ(lists.columns[0], c.column0);
    EXPECT_EQ(lists.longestRow, c.longest);
    EXPECT_EQ(lists.tallestColumn, c.tallest);
  }
}

TEST(BoardTables, MinimumClueAreaAndBoldSpacingCoverEverySize) {
  const std::vector<std::pair<int, float>> minimum = {{1, 1},  {2, 2},  {8, 2},  {9, 3},  {10, 3},
                                                      {12, 3}, {14, 4}, {16, 4}, {18, 5}, {20, 5},
                                                      {24, 6}, {25, 6}, {11, 2}, {0, 2}};
  // Sizes 11 and 0 both expect 2. For 11 this is a fixed fallback and not a value taken from its
  // neighbours, since 10 and 12 both give 3.
  for (auto [size, expected] : minimum) EXPECT_EQ(board::GetMinMeta(size), expected) << size;
  EXPECT_EQ(board::GetSizeIndex(5), 4);
  // An index is a position in the table and cannot be computed from the size: 5 sits at 4, but 25
  // sits at 17 because sizes such as 11 have no entry.
  EXPECT_EQ(board::GetSizeIndex(25), 17);
  EXPECT_EQ(board::GetSizeIndex(11), -1);
  // The spacing divides the side evenly, so the last bold line falls on the edge: 20 splits into
  // four blocks of 5, while 18, which 5 does not divide, splits into three blocks of 6.
  EXPECT_EQ(board::BoldSpacingFor(20), 5);
  EXPECT_EQ(board::BoldSpacingFor(18), 6);
  // A side outside the table falls back to bold lines at the edges only.
  EXPECT_EQ(board::BoldSpacingFor(11), 11);
  // Even a negative side yields a spacing of 1, so the result stays positive.
  EXPECT_EQ(board::BoldSpacingFor(-3), 1);
}

// --- judging

struct JudgeCase {
  const char* name;
  std::string solution;  // one row, '#' filled
  std::string marks;     // '#' filled, 'x' crossed, '.' empty
  std::string perTagOn;  // the row's clues in reading order, '1' completed
  // With PerTag off the line is judged only as a whole, so the digits within one of these strings
  // are all equal.
  std::string perTagOff;
};

TEST(LineJudging, SingleNumbersAndWholeLines) {
  const std::vector<JudgeCase> cases = {
      {"closed first run marks its number", "#.###", "#x...", "10", "00"},
      {"a run touching an empty tile is open", "##.#.", "##...", "00", "00"},
      {"the same run closed by a cross", "##.#.", "##x..", "10", "00"},
      // The whole-line judgement completes a matched line even while its run is open.
      {"a matched line with an open run", "##...", "##...", "1", "1"},
      {"surplus runs unmark a line", "##...", "##x.#", "0", "0"},
      {"both ends marked, middle not", "#.#.#", "#x.x#", "101", "000"},
      {"no empty tile: no scan from the end", "#.##..#", "#x###x#", "100", "000"},
      {"scan from the end stops at the empty tile", "#.#.....", ".x#x.##x", "00", "00"},
      {"clue 0 with crosses only", ".....", "xx..x", "1", "1"},
      {"clue 0 with a filled tile", ".....", "..#..", "0", "0"},
      {"whole line matched", "#.###", "#.###", "11", "11"},
      {"whole line matched, wrong places", "#.###", "###.#", "00", "00"},
  };
  // Per-number judging works inwards from both ends. For "#x.x#" against clues 1 1 1, each end has
  // a closed run of 1 and the empty middle tile stops both scans, giving "101". In "#x###x#"
  // against 1 2 1 the first run matches, the run of 3 does not match 2, and with no empty tile
  // there is no scan from the end, so the last clue stays open although its tile is filled: "100".
  for (const JudgeCase& c : cases) {
    for (bool perTag : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (perTag ? " / PerTag on" : " / PerTag off"));
      PlainBoard row({c.solution});
      // PerTag and the marks must both be in place before the recheck, because the verdict depends
      // on them.
      row.lines.PerTag = perTag;
      row.Mark({c.marks});
      row.lines.RecheckAllMeta();
      EXPECT_EQ(row.RowMarks(0), perTag ? c.perTagOn : c.perTagOff);
      // The same line standing as a column judges the same way, top first.
      std::vector<std::string> columnSolution, columnMarks;
      // Each character becomes a row one tile wide, so position i from the left turns into
      // position i from the top and the same expected string serves both directions.
      for (char ch : c.solution) columnSolution.push_back(std::string(1, ch));
      for (char ch : c.marks) columnMarks.push_back(std::string(1, ch));
      PlainBoard column(columnSolution);
      column.lines.PerTag = perTag;
      column.Mark(columnMarks);
      column.lines.RecheckAllMeta();
      EXPECT_EQ(column.ColumnMarks(0), perTag ? c.perTagOn : c.perTagOff);
    }
  }
}

// A completed clue must not stick. The cross closes the run of 1 and gives "10"; once it is gone
// the run borders an empty tile and the clue has to fall back to 0. The expected "10" also relies
// on PlainBoard starting with PerTag on, as the whole-line verdict would be "00".
TEST(LineJudging, AMoveRejudgesItsLinesFromScratch) {
  PlainBoard board({"#.###"});
  board.Mark({"#x..."});
  board.lines.CheckMeta(0, 0);
  EXPECT_EQ(board.RowMarks(0), "10");
  board.Mark({"#...."});  // the cross is taken away: the run is open again
  board.lines.CheckMeta(0, 1);
  EXPECT_EQ(board.RowMarks(0), "00");
}

TEST(WinDetection, FilledTilesDecideAndAllCluesCanStillBeWrong) {
  // The first two rows and the first two columns all have the clue 1, so the mirrored diagonal
  // satisfies the same clues as the stored solution.
  const std::vector<std::string> twoWays = {"#....", ".#...", ".....", ".....", "....."};
  struct Case {
    const char* name;
    std::vector<std::string> marks;
    bool solved, allCompleted;
  };
  const std::vector<Case> cases = {
      {"the solution", {"#....", ".#...", ".....", ".....", "....."}, true, true},
      {"the solution with crosses left over",
       {"#xxxx", "x#...", "..x..", ".....", "....x"},
       true,
       true},
      {"the other solution", {".#...", "#....", ".....", ".....", "....."}, false, true},
      {"half done", {"#....", ".....", ".....", ".....", "....."}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlainBoard board(twoWays);
    board.Mark(c.marks);
    board.lines.RecheckAllMeta();
    // IsSolved compares the filled tiles with the stored solution and ignores crosses, whereas
    // AllCompleted looks at the clues alone. The mirrored diagonal therefore completes all clues
    // without being solved, so the two results cannot replace each other.
    EXPECT_EQ(board.lines.IsSolved(), c.solved);
    EXPECT_EQ(board.lines.AllCompleted(), c.allCompleted);
  }
}

// --- marking rule

// One row of the rule table: what Empty, Filled and Crossed become. "=" unchanged; "F/lx"
// Filled unless the LockX setting is on; "X/lf" Crossed unless LockFill; "E/lx" Empty unless
// LockX.
struct RuleRow {
  board::Tool tool;
  bool invert;
  // Matters only while invert is off, where it decides whether the stroke puts marks down or takes
  // them away. With invert on, the tile's own state decides, and the table's rows for true and
  // false are identical.
  bool fill;
  const char* empty;
  const char* filled;
  const char* crossed;
};

// Turns a table cell into the state the rule should return. A lock suffix means the tile keeps its
// current state while that lock is on: "F/lx" on a crossed tile gives Filled with LockX off and
// Crossed with it on.
TileState Expected(const char* cell, TileState current, bool lockX, bool lockFill) {
  const std::string c(cell);
  if (c == "=") return current;
  if (c == "F") return TileState::Filled;
  if (c == "E") return TileState::Empty;
  if (c == "X") return TileState::Crossed;
  if (c == "F/lx") return lockX ? current : TileState::Filled;
  if (c == "E/lx") return lockX ? current : TileState::Empty;
  if (c == "X/lf") return lockFill ? current : TileState::Crossed;
  // A misspelt cell is reported here, since returning the current state alone would look the same
  // as "=".
  ADD_FAILURE() << "bad table cell " << c;
  return current;
}

TEST(MarkingRule, EveryToolSettingAndStateCombination) {
  using board::Tool;
  // Eight rows cover two tools, invert on or off and fill on or off. With four lock combinations
  // and three starting states, that makes 96 checks.
  const std::vector<RuleRow> table = {
      {Tool::Fill, false, true, "F", "=", "F/lx"}, {Tool::Fill, false, false, "=", "E", "E/lx"},
      {Tool::Fill, true, true, "F", "E", "="},     {Tool::Fill, true, false, "F", "E", "="},
      {Tool::X, false, true, "X", "X/lf", "="},    {Tool::X, false, false, "=", "=", "E"},
      {Tool::X, true, true, "X", "=", "E"},        {Tool::X, true, false, "X", "=", "E"},
  };
  for (const RuleRow& row : table) {
    for (bool lockX : {false, true}) {
      for (bool lockFill : {false, true}) {
        // The values are matched by position and all three are bool, so a changed field order in
        // MarkingSettings would still compile and swap the locks silently.
        const board::MarkingSettings settings{row.invert, lockX, lockFill};
        const std::pair<TileState, const char*> states[] = {{TileState::Empty, row.empty},
                                                            {TileState::Filled, row.filled},
                                                            {TileState::Crossed, row.crossed}};
        for (auto [state, cell] : states) {
          SCOPED_TRACE(testing::Message()
                       << (row.tool == Tool::Fill ? "fill" : "X") << " invert=" << row.invert
                       << " fill=" << row.fill << " lockX=" << lockX << " lockFill=" << lockFill
                       << " from " << static_cast<int>(state));
          EXPECT_EQ(board::MarkingRule(row.tool, settings, row.fill, state),
                    Expected(cell, state, lockX, lockFill));
        }
      }
    }
  }
}

// --- undo

TEST(MoveHistory, OneUndoTakesBackOneWholeStroke) {
  PlainBoard board({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  board::MoveHistory moves;
  auto change = [&](int id, int c, int r, TileState to) {
    board::Tile* t = board.lines.At(c, r);
    // The move records the state before the change, so it has to be pushed before the tile is
    // overwritten; otherwise undo would restore the new state.
    moves.Push(board::Move(id, t, t->State));
    t->State = to;
  };
  change(1, 0, 0, TileState::Crossed);
  // Moves that share an id form one stroke, so these seven and the two below are undone together.
  for (int c = 0; c < 7; ++c) change(2, c, 3, TileState::Filled);
  // A tile toggled twice within one stroke (AlwaysInvert) returns to its state before it.
  change(2, 0, 0, TileState::Empty);
  change(2, 0, 0, TileState::Crossed);
  EXPECT_EQ(moves.Count(), 10);
  // Undo takes stroke 2's nine moves off, newest first, and leaves one of the ten. The order shows
  // at tile (0, 0): its last two moves stored Empty and then Crossed going backwards, so it ends
  // as Crossed. Replaying them oldest first would leave it Empty.
  EXPECT_TRUE(moves.UndoStroke());
  EXPECT_EQ(moves.Count(), 1);
  for (int c = 0; c < 7; ++c) EXPECT_EQ(board.lines.At(c, 3)->State, TileState::Empty);
  EXPECT_EQ(board.lines.At(0, 0)->State, TileState::Crossed);
  EXPECT_TRUE(moves.UndoStroke());
  EXPECT_EQ(board.lines.At(0, 0)->State, TileState::Empty);
  // With the history used up, undo reports false.
  EXPECT_FALSE(moves.UndoStroke());
}

// --- board-state strings

TEST(BoardStateString, ColumnMajorTokensRoundTrip) {
  PlainBoard board({"...", "...", "..."});
  board.Mark({"#x.", "..#", "x.."});
  std::vector<board::Tile*> tiles = board.lines.Tiles();
  bool marked = false;
  const std::string saved = board::BuildBoardState(tiles, marked);
  // Tokens run down each column in turn: column 0 reads "#", ".", "x" and gives 1,0,X; column 1
  // gives X,0,0; column 2 gives 0,1,0. The final token is followed by a comma too.
  EXPECT_EQ(saved, "1,0,X,X,0,0,0,1,0,");
  EXPECT_TRUE(marked);
  // The board is wiped first so that the marks can only come back from the string. The tile
  // pointers taken earlier are used again, which relies on Mark changing tiles in place.
  board.Mark({"...", "...", "..."});
  board::ApplyBoardState(saved, tiles);
  EXPECT_EQ(board::BuildBoardState(tiles, marked), saved);
}

TEST(BoardStateString, OddStringsFillWhatTheyCan) {
  struct Case {
    const char* name;
    const char* saved;
    const char* expected;  // rebuilt string of a 2x2 board that was all crossed before
  };
  const std::vector<Case> cases = {
      {"exact", "1,0,X,1,", "1,0,X,1,"},
      {"surplus pieces are ignored", "1,1,1,1,1,1,1,X,X,", "1,1,1,1,"},
      {"too few pieces leave the rest", "1,", "1,X,X,X,"},
      {"unknown pieces empty a tile, empty pieces are skipped", "7,,,1,x,", "0,1,0,X,"},
      {"no text", "", "X,X,X,X,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlainBoard board({"..", ".."});
    // Starting from crosses tells an untouched tile (X) from one that was emptied (0).
    board.Mark({"xx", "xx"});
    // An empty piece uses up no tile. For "7,,,1,x," the 7 empties the first tile, the two blanks
    // are passed over, 1 fills the second, the lower-case x is unknown and empties the third, and
    // the fourth keeps its cross: "0,1,0,X,".
    board::ApplyBoardState(c.saved, board.lines.Tiles());
    bool marked = false;
    EXPECT_EQ(board::BuildBoardState(board.lines.Tiles(), marked), c.expected);
  }
}

TEST(BoardStateString, OnlyAnEmptyBoardCountsAsUnmarked) {
  PlainBoard board({"..", ".."});
  // Starts as true to show that the flag is also set back to false, not merely raised when a mark
  // is found.
  bool marked = true;
  board::BuildBoardState(board.lines.Tiles(), marked);
  EXPECT_FALSE(marked);
  board.Mark({"..", ".x"});
  board::BuildBoardState(board.lines.Tiles(), marked);
  EXPECT_TRUE(marked);
}

// --- win record

class WinRecord : public testing::Test {
 protected:
  // ApplicationModel keeps its state in statics that outlive a test, so the parts used here are
  // reset before each one. The selected pack is the one whose counters the size test reads.
  void SetUp() override {
    model::ApplicationModel::CompletedLevels.clear();
    model::ApplicationModel::LoadedLevelData = nullptr;
    model::ApplicationModel::SelectedPack = model::PackType::PlayerPack3;
    model::ApplicationModel::LevelPack3.ClearAllData();
  }
  platform::MemoryPreferenceStore prefs;
};

TEST_F(WinRecord, FirstRepeatAndNoRecordYet) {
  struct Case {
    const char* name;
    const char* before;  // "CompletedLevels", or null for none
    const char* after;
    bool first;
  };
  const std::vector<Case> cases = {
      {"first solve appends", "a,b,c", "a,b,c,d", true},
      {"repeat solve changes nothing", "a,d,c", "a,d,c", false},
      {"no record yet", nullptr, "d", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.DeleteAll();
    if (c.before != nullptr) prefs.SetString("CompletedLevels", c.before);
    // Stands for the level's saved board, stored under its own id. Recording the win must delete
    // it, on a repeat solve as well.
    prefs.SetString("d", "1,0,");
    model::LevelData level;
    model::ApplicationModel::LoadedLevelData = &level;
    EXPECT_EQ(board::RecordSolvedLevel(&prefs, "d"), c.first);
    EXPECT_EQ(prefs.GetString("CompletedLevels"), c.after);
    EXPECT_FALSE(prefs.HasKey("d"));
    EXPECT_TRUE(level.Solved);
    EXPECT_EQ(model::ApplicationModel::CompletedLevels.count("d"), 1u);
    // The level lives only for this pass of the loop, so the static pointer is cleared before it
    // would dangle.
    model::ApplicationModel::LoadedLevelData = nullptr;
  }
}

TEST_F(WinRecord, CountsInTheSelectedPackBySize) {
  auto& pack = model::ApplicationModel::LevelPack3;
  // Width 7 has no counter, so only seven of the eight calls show up in the totals: 1, 2, 1 and 3.
  for (int width : {5, 10, 10, 15, 20, 20, 20, 7}) board::IncrementSolvedLevelCount(width);
  EXPECT_EQ(pack.Levels5x5Completed, 1);
  EXPECT_EQ(pack.Levels10x10Completed, 2);
  EXPECT_EQ(pack.Levels15x15Completed, 1);
  EXPECT_EQ(pack.Levels20x20Completed, 3);
  EXPECT_EQ(model::ApplicationModel::OriginalPack.Levels5x5Completed, 0);
}

// --- tweening

TEST(Tweener, EasingEndsAreExact) {
  // The arguments are elapsed time, start, change and duration, so the end value is 3 + 2 = 5. The
  // plain exponential curve only comes within 2^-10 of its ends, so exact equality needs the end
  // points handled separately.
  EXPECT_EQ(board::Exponential::EaseIn(0.0f, 3.0f, 2.0f, 0.1f), 3.0f);
  EXPECT_EQ(board::Exponential::EaseOut(0.1f, 3.0f, 2.0f, 0.1f), 5.0f);
  // Halfway through, the exponent is 10 * (0.5 - 1) = -5, so easing in has covered 2^-5 = 0.03125
  // of the change and easing out all but that much.
  EXPECT_NEAR(board::Exponential::EaseIn(0.05f, 0.0f, 1.0f, 0.1f), std::pow(2.0, -5.0), 1e-6);
  EXPECT_NEAR(board::Exponential::EaseOut(0.05f, 0.0f, 1.0f, 0.1f), 1 - std::pow(2.0, -5.0), 1e-6);
}

float CountingEase(float t, float b, float c, float d);
int easeCalls = 0;
// A linear ease makes positions easy to work out by hand, and the counter reveals whether the
// tweener called it. The third argument is the change, not the end value.
float CountingEase(float t, float b, float c, float d) {
  ++easeCalls;
  return b + c * t / d;
}

TEST(Tweener, StepsFromTheStartAndStopsAtTheEnd) {
  board::Tweener t(0.0f, 1.0f, 0.1f, &CountingEase);
  easeCalls = 0;
  t.Update(0.04f);
  EXPECT_EQ(t.Position(), 0.0f);  // the first frame shows the start value
  t.Update(0.04f);
  // Each update shows the time reached before it and then advances, so the second one shows 0.04
  // of 0.1 seconds, which is 0.4.
  EXPECT_NEAR(t.Position(), 0.4f, 1e-6);
  t.Update(0.04f);
  // The third step brings the elapsed time to 0.12, past the duration, so the position is set to
  // the end value itself and does not overshoot.
  EXPECT_TRUE(t.Done);
  EXPECT_EQ(t.Position(), 1.0f);
  const int calls = easeCalls;
  t.Update(0.04f);
  EXPECT_EQ(easeCalls, calls);  // finished: the easing is not called again
  // A reset takes a new start and end, clears Done and shows the new start at once, without
  // waiting for an update.
  t.Reset(1.0f, 0.0f);
  EXPECT_FALSE(t.Done);
  EXPECT_EQ(t.Position(), 1.0f);
  t.Stop();
  t.Update(0.04f);
  EXPECT_EQ(t.Position(), 1.0f);
}

TEST(Tweener, ReverseRunsBackFromWhereItStands) {
  board::Tweener t(0.0f, 10.0f, 1.0f, &CountingEase);
  t.Update(0.5f);
  t.Update(0.1f);  // position 5
  t.Reverse();
  EXPECT_EQ(t.Elapsed(), 0.0f);
  // Two seconds of updates, twice the tween's duration, leave it time to finish. It returns from 5
  // to the original start of 0, not from the far end at 10.
  for (int i = 0; i < 20; ++i) t.Update(0.1f);
  EXPECT_EQ(t.Position(), 0.0f);
}

TEST(Tweener, DescribesItself) {
  board::Tweener t(0.0f, 1.0f, 0.1f, &board::Exponential::EaseOut);
  t.Update(0.05f);
  EXPECT_EQ(t.ToString(), "Exponential.EaseOut. Tween 0 -> 1 in 0.1s. Elapsed 0.05s");
  t.Update(0.05f);
  // Two steps of 0.05 must print as 0.1, so the text also depends on how floats are formatted.
  EXPECT_EQ(t.ToString(), "Exponential.EaseOut. Tween 0 -> 1 in 0.1s. Elapsed 0.1s");
}

// --- camera fit

TEST(CameraFit, AreaTouchesTheScreenInOneDirection) {
  struct Case {
    const char* name;
    int sw, sh;
    float w, h;
    // Expected orthographic size, which is half the visible height. A 10x10 area on a 1000x2000
    // screen must fit by width: 10 units across means 20 units down, hence 10. On a 2000x1000
    // screen the height of 10 is the limit, hence 5.
    float half;
  };
  const std::vector<Case> cases = {
      {"same shape", 1000, 2000, 5, 10, 5},
      {"screen relatively wider: height fits", 2000, 1000, 10, 10, 5},
      {"screen relatively taller: width fits", 1000, 2000, 10, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Camera camera;
    // The fit depends on the screen's shape, so the size has to be set before Fit is called.
    camera.SetScreenSize(c.sw, c.sh);
    board::CameraFit fit;
    fit.Fit(camera, {3.0f, -2.0f, 0.0f}, {c.w, c.h});
    EXPECT_NEAR(camera.OrthographicSize(), c.half, 1e-5);
    EXPECT_NEAR(camera.Position().x, 3.0f, 1e-4);
    EXPECT_NEAR(camera.Position().y, -2.0f, 1e-4);
    // The centre passed in has z 0, yet the camera must end at -10, standing off from the plane it
    // shows.
    EXPECT_EQ(camera.Position().z, -10.0f);
  }
}

}  // namespace
