/*
 * Checks the conversions between pictures, clues and cell lists, and the two checks made on a
 * puzzle. Pictures are written as text and turned into bitmaps by the helpers in puzzle_text.h, so
 * expected clues can be read off the rows and columns by eye.
 */
#include "solver/puzzle.h"

#include <gtest/gtest.h>

#include "puzzle_text.h"

namespace solver {
namespace {

using testing::BitmapOfText;

struct ClueCase {
  std::vector<std::uint8_t> line;
  Clue expected;
};

TEST(ClueOfLineTest, DerivesRunsInReadingOrder) {
  const std::vector<ClueCase> cases = {
      {{}, {}},
      {{0, 0, 0, 0, 0}, {}},  // an empty line has the clue [], never [0]
      {{1, 1, 1, 1, 1}, {5}},
      {{1, 0, 0, 0, 0}, {1}},
      {{0, 0, 0, 0, 1}, {1}},
      {{1, 1, 0, 1, 0, 1, 1, 1}, {2, 1, 3}},
      {{0, 1, 0, 1, 0}, {1, 1}},
      {{2, 7, 0, 9}, {2, 1}},  // any non-zero value counts as filled
  };
  for (const ClueCase& c : cases) {
    EXPECT_EQ(ClueOfLine(c.line), c.expected) << ::testing::PrintToString(c.line);
  }
}

TEST(PuzzleFromBitmapTest, RowsAndColumnsInReadingOrder) {
  const Puzzle puzzle = PuzzleFromBitmap(BitmapOfText({
      "##.#",
      "....",
      "#..#",
  }));
  EXPECT_EQ(puzzle.width, 4);
  EXPECT_EQ(puzzle.height, 3);
  EXPECT_EQ(puzzle.rows, (std::vector<Clue>{{2, 1}, {}, {1, 1}}));
  // Column 0 reads "#.#" from top to bottom and gives {1, 1}; the blank column 2 keeps its place
  // as an empty clue.
  EXPECT_EQ(puzzle.columns, (std::vector<Clue>{{1, 1}, {1}, {}, {1, 1}}));
}

TEST(ColumnMajorTest, CellKIsColumnKDivSizeRowKModSize) {
  // Column 0 is "1 1 0" top to bottom, column 1 "0 0 0", column 2 "0 1 1".
  const std::vector<int> cells = {1, 1, 0, 0, 0, 0, 0, 1, 1};
  // Index 7 is column 7 / 3 = 2, row 7 % 3 = 1, the last '#' of the middle row.
  const Bitmap picture = BitmapFromColumnMajor(3, cells);
  EXPECT_EQ(testing::TextOfBitmap(picture), "#..\n#.#\n..#\n");
  EXPECT_EQ(ColumnMajorFromBitmap(picture), cells);
}

TEST(ColumnMajorTest, WrongCellCountGivesEmptyBitmap) {
  const std::vector<int> short_list = {1, 0, 1};
  // Size 2 needs 2 * 2 = 4 cells and the list has 3.
  EXPECT_EQ(BitmapFromColumnMajor(2, short_list).cells.size(), 0u);
  EXPECT_EQ(BitmapFromColumnMajor(0, {}).width, 0);
  EXPECT_EQ(BitmapFromColumnMajor(-3, short_list).width, 0);
}

TEST(ClueFromStoredOrderTest, ReversesNearestTheBoardFirst) {
  const std::vector<int> stored = {3, 1, 2};  // a row's rightmost run first
  EXPECT_EQ(ClueFromStoredOrder(stored), (Clue{2, 1, 3}));
  EXPECT_EQ(ClueFromStoredOrder({}), Clue{});
}

TEST(ValidatePuzzleTest, ReportsMalformedPuzzles) {
  const Puzzle good{2, 1, {{1}}, {{1}, {}}};
  EXPECT_EQ(ValidatePuzzle(good), "");
  struct Case {
    const char* what;
    Puzzle puzzle;
  };
  // Each entry is wrong in the way its name says. Only a non-empty message is required, so the
  // wording may change freely.
  const std::vector<Case> bad = {
      {"zero width", {0, 1, {{}}, {}}},
      {"too wide", {kMaxLineLength + 1, 1, {{}}, std::vector<Clue>(kMaxLineLength + 1)}},
      {"missing row clue", {2, 2, {{1}}, {{1}, {}}}},
      {"extra column clue", {2, 1, {{1}}, {{1}, {}, {}}}},
      {"negative run", {2, 1, {{-1}}, {{1}, {}}}},
  };
  for (const Case& c : bad) EXPECT_NE(ValidatePuzzle(c.puzzle), "") << c.what;
}

TEST(SatisfiesTest, ComparesCluesIgnoringZeroRuns) {
  const Bitmap picture = BitmapOfText({"#.", ".."});
  // The stored clue {0} matches a blank row. The next two checks fail on a run the picture lacks
  // and on a width of 3 against a picture of 2.
  EXPECT_TRUE(Satisfies({2, 2, {{1}, {0}}, {{1}, {}}}, picture));
  EXPECT_FALSE(Satisfies({2, 2, {{1}, {1}}, {{1}, {}}}, picture));
  EXPECT_FALSE(Satisfies({3, 2, {{1}, {}}, {{1}, {}, {}}}, picture));
}

}  // namespace
}  // namespace solver
