#include "conversion.h"

#include <gtest/gtest.h>

#include "grid_text.h"

namespace nonogram::import {
namespace {

using testing::GridFromRows;
using testing::RowsOf;

// '#' solid ink, '.' paper, a digit d a cell covered (d + 0.5) / 10: '5' is just
// above the 0.5 threshold, '4' just below.
Coverage CoverageFromRows(const std::vector<std::string>& rows) {
  Coverage c;
  c.size = static_cast<int>(rows.size());
  for (const std::string& row : rows) {
    for (char ch : row) {
      c.value.push_back(ch == '#'   ? 0.95f
                        : ch == '.' ? 0.05f
                                    : (static_cast<float>(ch - '0') + 0.5f) / 10.0f);
    }
  }
  return c;
}

TEST(ApplyThreshold, FillsCellsAtOrAboveTheThreshold) {
  const Coverage c = CoverageFromRows({"#4", "5."});
  EXPECT_EQ(RowsOf(ApplyThreshold(c, 0.5f)), (std::vector<std::string>{"#.", "#."}));
  EXPECT_EQ(RowsOf(ApplyThreshold(c, 0.45f)), (std::vector<std::string>{"##", "#."}));
}

TEST(PictureMeasures, FillShareAndIsolatedCells) {
  struct Case {
    std::vector<std::string> rows;
    double fill;
    int isolated;
  };
  const Case cases[] = {
      {{"...", "...", "..."}, 0.0, 0},       {{"###", "###", "###"}, 1.0, 0},
      {{"#.#", "...", "#.#"}, 4.0 / 9.0, 4},  // four corner specks
      {{"##.", "...", "..#"}, 3.0 / 9.0, 1},  // a pair and one speck
      {{".#.", "###", ".#."}, 5.0 / 9.0, 0},  // diagonal contact does not count
  };
  for (const Case& c : cases) {
    const solver::Bitmap grid = GridFromRows(c.rows);
    EXPECT_DOUBLE_EQ(FillShare(grid), c.fill) << c.rows[0];
    EXPECT_EQ(IsolatedCells(grid), c.isolated) << c.rows[0];
  }
}

TEST(UndecidedCells, EmptyForALineSolvablePicture) {
  EXPECT_TRUE(UndecidedCells(GridFromRows({"#####", "#....", "###..", "#....", "#...."})).empty());
}

TEST(UndecidedCells, ListsTheCellsOfAnAmbiguousSwap) {
  // The two diagonal cells bottom right could swap with the other diagonal.
  const auto undecided =
      UndecidedCells(GridFromRows({"#####", "#....", "###..", "#..#.", "#...#"}));
  const std::vector<std::size_t> expected{3 * 5 + 3, 3 * 5 + 4, 4 * 5 + 3, 4 * 5 + 4};
  EXPECT_EQ(undecided, expected);
}

TEST(Convert, AcceptsACleanPictureAtTheFirstThreshold) {
  const Conversion result =
      Convert(CoverageFromRows({"#####", "#....", "###..", "#....", "#...."}), {});
  ASSERT_TRUE(result.accepted) << result.rejection;
  EXPECT_FLOAT_EQ(result.threshold, 0.5f);
  EXPECT_EQ(result.flips, 0);
}

TEST(Convert, RepairFlipsTheUndecidedCellNearestTheThreshold) {
  // At every threshold the bottom-right pair is ambiguous; the '5' is the cell
  // the picture is least sure about, so it is the one given up.
  const Conversion result =
      Convert(CoverageFromRows({"#####", "#....", "###..", "#..8.", "#...5"}), {});
  ASSERT_TRUE(result.accepted) << result.rejection;
  EXPECT_EQ(result.flips, 1);
  EXPECT_FLOAT_EQ(result.threshold, 0.5f);
  EXPECT_EQ(RowsOf(result.grid),
            (std::vector<std::string>{"#####", "#....", "###..", "#..#.", "#...."}));
}

TEST(Convert, PrefersALaterThresholdThatNeedsNoRepair) {
  // At 0.5 the swap is ambiguous; at 0.4 the '4' joins in and settles it.
  const Conversion result =
      Convert(CoverageFromRows({"#####", "#....", "###..", "#..84", "#...5"}), {});
  ASSERT_TRUE(result.accepted) << result.rejection;
  EXPECT_EQ(result.flips, 0);
  EXPECT_FLOAT_EQ(result.threshold, 0.4f);
  EXPECT_EQ(RowsOf(result.grid),
            (std::vector<std::string>{"#####", "#....", "###..", "#..##", "#...#"}));
}

TEST(Convert, RejectsWhatCannotBecomeAFairPuzzle) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int max_flips;
    const char* reason;
  };
  const Case cases[] = {
      {"blank", {".....", ".....", ".....", ".....", "....."}, 3, "0% filled"},
      {"nearly full", {"#####", "#####", "#####", "#####", "####."}, 3, "96% filled"},
      {"specks", {"#.#.#", ".....", "#.#.#", ".....", "#.#.#"}, 3, "isolated"},
      {"ambiguous without repair", {"#####", "#....", "###..", "#..8.", "#...5"}, 0, "undecided"},
      // Blank at 0.5 but a real, if ambiguous, picture at 0.4: the near miss is the news.
      {"near miss reported", {"44444", "4....", "444..", "4..4.", "4...4"}, 0, "undecided"},
  };
  for (const Case& c : cases) {
    ConversionOptions options;
    options.max_flips = c.max_flips;
    const Conversion result = Convert(CoverageFromRows(c.rows), options);
    EXPECT_FALSE(result.accepted) << c.what;
    EXPECT_NE(result.rejection.find(c.reason), std::string::npos)
        << c.what << ": " << result.rejection;
    EXPECT_EQ(result.grid.width, 5) << c.what << ": the best attempt is kept for the contact sheet";
  }
}

TEST(Convert, NoThresholdsMeansNoPuzzle) {
  ConversionOptions options;
  options.thresholds.clear();
  EXPECT_FALSE(Convert(CoverageFromRows({"##", "#."}), options).accepted);
}

}  // namespace
}  // namespace nonogram::import
