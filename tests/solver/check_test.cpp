/*
 * Tests the puzzle checker from three sides: hand-made puzzles with known verdicts, random small
 * puzzles compared with an exhaustive count, and larger random ones where two search strategies
 * must agree. Most puzzles are derived from a picture, so at least one answer is known to exist
 * unless a clue is changed afterwards. The remaining tests cover size limits, the node budget,
 * line propagation on its own and the difficulty score. Random tests use fixed seeds, so a failing
 * trial can be run again.
 */
#include "solver/check.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "puzzle_text.h"

namespace solver {

// GoogleTest finds this by argument-dependent lookup, so it must stay in Verdict's own namespace
// and outside the unnamed one below; otherwise failures would not print the verdict by name.
void PrintTo(Verdict verdict, std::ostream* out) {
  *out << VerdictName(verdict);
}

namespace {

using testing::BitmapOfText;
using testing::TextOfBitmap;

struct WholeCase {
  const char* name;
  Puzzle puzzle;
  Verdict verdict;
  bool line_solvable;
  std::vector<std::string> answer;  // the unique picture, when known
};

WholeCase FromPicture(const char* name, std::vector<std::string> rows, Verdict verdict,
                      bool line_solvable) {
  // The picture is kept as the answer only when it is the sole one. For Multiple it is just one of
  // several, and the checker may return others.
  const bool unique = verdict == Verdict::Unique;
  return {name, PuzzleFromBitmap(BitmapOfText(rows)), verdict, line_solvable,
          unique ? rows : std::vector<std::string>{}};
}

class WholePuzzleCases : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholePuzzleCases, Checks) {
  const WholeCase& c = GetParam();
  const CheckResult result = CheckPuzzle(c.puzzle);
  ASSERT_EQ(result.verdict, c.verdict) << VerdictName(result.verdict);
  EXPECT_EQ(result.difficulty.line_solvable, c.line_solvable);
  EXPECT_EQ(LineSolvable(c.puzzle), c.line_solvable);
  // Search is expected only when line logic stops with cells still open. The NoSolution cases of
  // this table must be refuted without search; that is no general rule, as the exhaustive test
  // below demands some puzzles where only search finds the contradiction.
  EXPECT_EQ(result.difficulty.needed_search, !c.line_solvable && c.verdict != Verdict::NoSolution &&
                                                 result.difficulty.cells_left > 0);
  switch (c.verdict) {
    case Verdict::Unique:
      // ASSERT and not EXPECT, because the next lines index into the vector.
      ASSERT_EQ(result.solutions.size(), 1u);
      EXPECT_TRUE(Satisfies(c.puzzle, result.solutions[0]));
      if (!c.answer.empty()) {
        EXPECT_EQ(TextOfBitmap(result.solutions[0]), TextOfBitmap(BitmapOfText(c.answer)));
      }
      break;
    case Verdict::Multiple:
      ASSERT_EQ(result.solutions.size(), 2u);
      EXPECT_NE(result.solutions[0], result.solutions[1]);
      EXPECT_TRUE(Satisfies(c.puzzle, result.solutions[0]));
      EXPECT_TRUE(Satisfies(c.puzzle, result.solutions[1]));
      break;
    default:
      EXPECT_TRUE(result.solutions.empty());
  }
}

// Each case aims at one outcome. In the 2x2 diagonal every clue is 1, so both diagonals fit and
// there are two answers; the larger picture hides the same swap in its top left corner. Runs 1, 1,
// 1 need 5 cells (three filled, two gaps) and cannot fit in 3. In the zero-clue case the zeros
// drop out, leaving an empty row above a full one. Invalid is for malformed clues, NoSolution for
// well-formed ones that cannot be met.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, WholePuzzleCases,
    ::testing::Values(
        FromPicture("HeartIsLineSolvable", {".#.#.", "#####", "#####", ".###.", "..#.."},
                    Verdict::Unique, true),
        FromPicture("FullGrid", {"###", "###", "###"}, Verdict::Unique, true),
        FromPicture("EmptyGrid", {"...", "...", "..."}, Verdict::Unique, true),
        FromPicture("SingleFilledCell", {"#"}, Verdict::Unique, true),
        FromPicture("SingleEmptyCell", {"."}, Verdict::Unique, true),
        FromPicture("WiderThanTall", {"#.##", "##.#"}, Verdict::Unique, true),
        FromPicture("DiagonalHasTwoSolutions", {"#.", ".#"}, Verdict::Multiple, false),
        FromPicture("IsolatedDiagonalInsideLargerPicture", {"#..###", ".#.###", "......", "######"},
                    Verdict::Multiple, false),
        FromPicture("UniqueButNeedsSearch4", {"..##", "..##", "##..", "#..."}, Verdict::Unique,
                    false),
        FromPicture("UniqueButNeedsSearch6",
                    {"#.....", "..#.#.", "#...#.", "##..#.", "..##.#", "..#.##"}, Verdict::Unique,
                    false),
        WholeCase{
            "RowsAndColumnsDisagree", {2, 2, {{2}, {}}, {{}, {}}}, Verdict::NoSolution, false, {}},
        WholeCase{
            "RunLongerThanLine", {2, 2, {{3}, {}}, {{1}, {1}}}, Verdict::NoSolution, false, {}},
        WholeCase{"TooManyRunsForLine",
                  {3, 1, {{1, 1, 1}}, {{1}, {}, {1}}},
                  Verdict::NoSolution,
                  false,
                  {}},
        WholeCase{"ZeroCluesMeanEmptyLines",
                  {2, 2, {{0}, {2}}, {{1}, {0, 1}}},
                  Verdict::Unique,
                  true,
                  {"..", "##"}},
        WholeCase{"MismatchedClueCount", {2, 2, {{1}}, {{1}, {}}}, Verdict::Invalid, false, {}},
        WholeCase{"NegativeRun", {1, 1, {{-2}}, {{}}}, Verdict::Invalid, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the pictures satisfying a small puzzle, up to two, by trying every row pattern.
int CountSolutions(const Puzzle& puzzle, Bitmap* first) {
  // Rows are filtered by their own clue first, then whole pictures are built from the surviving
  // patterns and Satisfies settles the columns. For the sizes used here this stays cheap: a row of
  // width 5 has at most 6 patterns (clue 1, 1), so five rows give at most 6^5 = 7776 pictures.
  const int width = puzzle.width;
  std::vector<std::vector<std::uint32_t>> options(puzzle.height);
  for (int row = 0; row < puzzle.height; ++row) {
    for (std::uint32_t mask = 0; mask < (1u << width); ++mask) {
      std::vector<std::uint8_t> line(width);
      // Bit x of the mask is column x: at width 3, mask 5 is "#.#", with clue 1, 1.
      for (int x = 0; x < width; ++x) line[x] = (mask >> x) & 1;
      if (ClueOfLine(line) == puzzle.rows[row]) options[row].push_back(mask);
    }
  }
  int count = 0;
  Bitmap picture(width, puzzle.height);
  auto search = [&](auto& self, int row) -> void {
    // Two answers already prove the puzzle ambiguous, so the count is capped here. The caller
    // relies on the cap when it indexes an array of three with the result.
    if (count >= 2) return;
    if (row == puzzle.height) {
      if (Satisfies(puzzle, picture)) {
        if (count == 0 && first) *first = picture;
        ++count;
      }
      return;
    }
    for (std::uint32_t mask : options[row]) {
      // Every cell of the row is overwritten for each pattern, so nothing has to be undone on the
      // way back.
      for (int x = 0; x < width; ++x) picture.Set(x, row, (mask >> x) & 1);
      self(self, row + 1);
    }
  };
  search(search, 0);
  return count;
}

// Run once with the default search and once probing from the first node, so both strategies
// are held to the exhaustive count.
class ExhaustiveComparison : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(ExhaustiveComparison, AgreesWithExhaustiveCountOnRandomSmallPuzzles) {
  CheckOptions options;
  options.guessing_nodes = GetParam();
  std::mt19937 random(1222);
  int seen[3] = {0, 0, 0};
  int searched_without_solution = 0;
  for (int trial = 0; trial < 1500; ++trial) {
    const int width = 2 + static_cast<int>(random() % 4);
    const int height = 2 + static_cast<int>(random() % 4);
    Bitmap source(width, height);
    const int density = 20 + static_cast<int>(random() % 60);
    for (auto& cell : source.cells) cell = static_cast<int>(random() % 100) < density;
    Puzzle puzzle = PuzzleFromBitmap(source);
    if (random() % 4 == 0) {
      // Swap in the clue of another random line so some puzzles have no answer at all.
      Bitmap other(width, 1);
      for (auto& cell : other.cells) cell = random() % 2;
      // Only a row clue changes and the columns keep theirs, so the puzzle may lose its answer,
      // though it can also stay solvable. The exhaustive count decides which.
      puzzle.rows[random() % height] = PuzzleFromBitmap(other).rows[0];
    }
    Bitmap expected;
    const int count = CountSolutions(puzzle, &expected);
    const CheckResult result = CheckPuzzle(puzzle, options);
    const Verdict want = count == 0   ? Verdict::NoSolution
                         : count == 1 ? Verdict::Unique
                                      : Verdict::Multiple;
    // The picture printed is the source before any clue swap, so in a swapped trial it does not
    // show the clues that were checked.
    ASSERT_EQ(result.verdict, want) << "trial " << trial << "\n" << TextOfBitmap(source);
    ++seen[count];
    if (count == 0 && result.difficulty.needed_search) ++searched_without_solution;
    if (count == 1) {
      EXPECT_EQ(result.solutions.at(0), expected) << "trial " << trial;
    }
    // Line logic only makes forced deductions, so finishing by it proves that the answer is
    // unique.
    if (result.difficulty.line_solvable) {
      EXPECT_EQ(count, 1);
    }
  }
  // These floors keep the comparison meaningful: a change to the generator or the seed that
  // starved one verdict would otherwise pass unnoticed.
  EXPECT_GT(seen[0], 50);
  EXPECT_GT(seen[1], 50);
  EXPECT_GT(seen[2], 50);
  EXPECT_GT(searched_without_solution, 0) << "no case where only the search finds no answer";
}

INSTANTIATE_TEST_SUITE_P(Strategies, ExhaustiveComparison,
                         ::testing::Values(CheckOptions{}.guessing_nodes, 0), [](const auto& info) {
                           // Test names must be unique within a suite, so this naming works only
                           // while the default guessing_nodes is not 0.
                           return info.param == 0 ? std::string("ProbingOnly")
                                                  : std::string("GuessingFirst");
                         });

TEST(CheckPuzzleTest, GuessingAndProbingAgreeOnLargerRandomPuzzles) {
  std::mt19937 random(5);
  CheckOptions guessing;
  // With the guessing share equal to the whole budget the search never gets to probing, which the
  // needed_probing check below depends on. A 12x12 board is too big for CountSolutions, so the two
  // strategies check each other.
  guessing.guessing_nodes = guessing.node_budget;
  CheckOptions probing;
  probing.guessing_nodes = 0;
  int searched = 0;
  for (int trial = 0; trial < 40; ++trial) {
    Bitmap source(12, 12);
    for (auto& cell : source.cells) cell = random() % 2;
    const Puzzle puzzle = PuzzleFromBitmap(source);
    const CheckResult by_guessing = CheckPuzzle(puzzle, guessing);
    const CheckResult by_probing = CheckPuzzle(puzzle, probing);
    ASSERT_EQ(by_guessing.verdict, by_probing.verdict) << TextOfBitmap(source);
    ASSERT_NE(by_probing.verdict, Verdict::Undecided);
    EXPECT_FALSE(by_guessing.difficulty.needed_probing);
    if (by_probing.difficulty.needed_search) {
      ++searched;
      EXPECT_TRUE(by_probing.difficulty.needed_probing);
    }
    for (const Bitmap& solution : by_probing.solutions) EXPECT_TRUE(Satisfies(puzzle, solution));
    if (by_probing.verdict == Verdict::Unique) {
      // The source picture satisfies its own clues, so a unique answer can only be the source
      // itself.
      EXPECT_EQ(by_probing.solutions[0], source);
    }
  }
  EXPECT_GT(searched, 10);
}

TEST(CheckPuzzleTest, LargestBoardUsesEveryBitOfTheLineMasks) {
  std::mt19937 random(62);
  Bitmap source(kMaxLineLength, kMaxLineLength);
  for (auto& cell : source.cells) cell = random() % 100 < 75;
  const Puzzle puzzle = PuzzleFromBitmap(source);
  const CheckResult result = CheckPuzzle(puzzle);
  // The source is itself an answer, so NoSolution would be wrong; Undecided is refused too, which
  // means the default budget must suffice for this board.
  ASSERT_TRUE(result.verdict == Verdict::Unique || result.verdict == Verdict::Multiple)
      << VerdictName(result.verdict);
  for (const Bitmap& solution : result.solutions) EXPECT_TRUE(Satisfies(puzzle, solution));

  // One cell past the limit must be turned down as Invalid and not searched.
  Bitmap too_wide(kMaxLineLength + 1, 1);
  EXPECT_EQ(CheckPuzzle(PuzzleFromBitmap(too_wide)).verdict, Verdict::Invalid);
}

TEST(CheckPuzzleTest, BudgetExhaustionIsUndecided) {
  // Every row and column [1]: 20! solutions, and no line logic at all.
  Puzzle permutations{20, 20, std::vector<Clue>(20, Clue{1}), std::vector<Clue>(20, Clue{1})};
  CheckOptions tight;
  tight.node_budget = 5;
  const CheckResult result = CheckPuzzle(permutations, tight);
  EXPECT_EQ(result.verdict, Verdict::Undecided);
  EXPECT_TRUE(result.solutions.empty());
  EXPECT_LE(result.nodes, 5);

  CheckOptions none;
  none.node_budget = 0;
  EXPECT_EQ(CheckPuzzle(PuzzleFromBitmap(BitmapOfText({"#.", ".#"})), none).verdict,
            Verdict::Undecided);
  // A line-solvable puzzle needs no nodes, so even a zero budget decides it.
  EXPECT_EQ(CheckPuzzle(PuzzleFromBitmap(BitmapOfText({"##", ".#"})), none).verdict,
            Verdict::Unique);

  // The default budget is enough because two differing answers settle the verdict; the 20!
  // pictures are never listed.
  EXPECT_EQ(CheckPuzzle(permutations).verdict, Verdict::Multiple);
}

TEST(PropagateTest, FinishesFromPartialGridAndReportsContradiction) {
  const Puzzle puzzle = PuzzleFromBitmap(BitmapOfText({"#.", ".#"}));
  CellGrid grid(2, 2);
  ASSERT_TRUE(Propagate(puzzle, grid));
  EXPECT_FALSE(grid.Complete());  // the diagonal alone is undecidable by line logic
  // One cell settles the rest: its row and column already have their single filled cell, so both
  // neighbours are empty and the opposite corner must be filled.
  grid.Set(0, 0, Cell::Filled);
  ASSERT_TRUE(Propagate(puzzle, grid));
  EXPECT_TRUE(grid.Complete());
  EXPECT_EQ(TextOfBitmap(grid.ToBitmap()), "#.\n.#\n");

  CellGrid wrong(2, 2);
  // Two filled cells in a line whose clue is 1 contradict it, so Propagate returns false. A true
  // result means only that no contradiction was found, as the incomplete grid above shows.
  wrong.Set(0, 0, Cell::Filled);
  wrong.Set(1, 0, Cell::Filled);
  EXPECT_FALSE(Propagate(puzzle, wrong));

  CellGrid mismatched(3, 2);
  EXPECT_FALSE(Propagate(puzzle, mismatched));
}

TEST(DifficultyTest, ScoreOrdersEasyBeforeHard) {
  const Puzzle trivial =
      PuzzleFromBitmap(BitmapOfText({"#####", "#####", "#####", "#####", "#####"}));
  const Puzzle heart =
      PuzzleFromBitmap(BitmapOfText({".#.#.", "#####", "#####", ".###.", "..#.."}));
  const Puzzle stuck = PuzzleFromBitmap(BitmapOfText({"..##", "..##", "##..", "#..."}));
  const Difficulty easy = MeasureDifficulty(trivial);
  const Difficulty medium = MeasureDifficulty(heart);
  const Difficulty hard = CheckPuzzle(stuck).difficulty;
  EXPECT_EQ(easy.passes, 1);  // every line is settled by its own clue
  EXPECT_GT(medium.passes, easy.passes);
  EXPECT_LT(easy.score, medium.score);
  EXPECT_LT(medium.score, hard.score);
  EXPECT_TRUE(hard.needed_search);
  EXPECT_GT(hard.cells_left, 0);
  // Ties the two routes together: the scores compared above come from both MeasureDifficulty and
  // CheckPuzzle, which is fair only if they rate the same puzzle alike.
  EXPECT_EQ(CheckPuzzle(heart).difficulty.score, medium.score);
}

// Covers a puzzle with no cells and a run of 5 in a line of 1; both must give a plain false.
TEST(DifficultyTest, MalformedPuzzleIsNotLineSolvable) {
  EXPECT_FALSE(LineSolvable({0, 0, {}, {}}));
  EXPECT_FALSE(MeasureDifficulty({1, 1, {{5}}, {{1}}}).line_solvable);
}

}  // namespace
}  // namespace solver
