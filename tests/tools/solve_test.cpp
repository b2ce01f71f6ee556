/*
 * Runs a puzzle-solving command as a user would and checks its answer, then feeds the clue text
 * parser directly. Each table row gives arguments or standard input to RunCommand and names the
 * exit code and a piece of the output to expect. The exit code also decides which stream is
 * searched, so the two expectations of a row belong together. The parser tests call ParseClueText
 * on literal text and look at the puzzle it fills in or at the error it returns.
 */
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "tools/clue_text.h"
#include "tools/commands.h"

namespace levels_tool {
namespace {

using testing::GoodPictures;
using testing::LevelLine;
using testing::RunCommand;

struct SolveCase {
  // Becomes the last part of the generated test name, so it must be unique in the table and made
  // of letters and digits.
  const char* name;
  std::vector<std::string> args;
  std::string input;
  int expected_code;
  std::string expected_out;  // a part of stdout (or of stderr for usage errors)
};

class SolveCommandTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveCommandTest, Answers) {
  const SolveCase& c = GetParam();
  const auto run = RunCommand(RunSolveCommand, c.args, {}, c.input);
  EXPECT_EQ(run.code, c.expected_code) << run.out << run.err;
  // Only usage errors are searched for in stderr; a puzzle with no solution or with several is an
  // answer and is expected on stdout.
  const std::string& shown = c.expected_code == kExitUsage ? run.err : run.out;
  EXPECT_NE(shown.find(c.expected_out), std::string::npos) << run.out << run.err;
}

const std::string kHeartRows = ".#.#.\n#####\n#####\n.###.\n..#..\n";

// The small boards can be checked by hand. "rows: 1/1" with "cols: 1/1" fits both diagonals of a
// 2x2 board, hence two solutions. "rows: 2/0" wants two cells while "cols: 0/0" allows none, hence
// no solution.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, SolveCommandTest,
    ::testing::Values(
        SolveCase{"CluesFromStdin",
                  {},
                  "rows: 1 1/5/5/3/1\ncols: 2/4/4/4/2\n",
                  kExitOk,
                  "unique solution, 5x5, line logic finishes it"},
        SolveCase{
            "CluesPrintTheGrid", {"rows: 1 1/5/5/3/1", "cols: 2/4/4/4/2"}, {}, kExitOk, kHeartRows},
        SolveCase{"ColumnsFirstAndZeroLines",
                  {"columns: 0/3/0", "rows: 1/1/1"},
                  {},
                  kExitOk,
                  ".#.\n.#.\n.#.\n"},
        SolveCase{"NonSquare", {"rows: 2/2", "cols: 2/2/0"}, {}, kExitOk, "##.\n##.\n"},
        SolveCase{"TwoSolutions",
                  {"rows: 1/1", "cols: 1/1"},
                  {},
                  kExitFailed,
                  "not unique: more than one solution; two of them:\n"},
        SolveCase{"NoSolution", {"rows: 2/0", "cols: 0/0"}, {}, kExitFailed, "no solution"},
        SolveCase{"LevelLine",
                  {LevelLine("heart", GoodPictures()[0])},
                  {},
                  kExitOk,
                  "heart: unique solution, 5x5"},
        SolveCase{"LevelLineWithExtrasFromStdin",
                  {},
                  LevelLine("heart", GoodPictures()[0], "heart,2") + "\r\n",
                  kExitOk,
                  kHeartRows},
        SolveCase{"LevelLineWithTrailingComma",
                  {LevelLine("h", GoodPictures()[0]) + ","},
                  {},
                  kExitOk,
                  kHeartRows},
        SolveCase{
            "SeveralLevelLines",
            {},
            LevelLine("one", GoodPictures()[0]) + "\n" + LevelLine("two", GoodPictures()[1]) + "\n",
            kExitOk,
            "two: unique solution"},
        SolveCase{"NotALevelLine", {"just,some,fields"}, {}, kExitUsage, "not a level line"},
        SolveCase{"GarbledClues",
                  {"rows: 1 x/1", "cols: 1/1"},
                  {},
                  kExitUsage,
                  "line 1: \"1 x\" is not a list of run lengths"},
        SolveCase{"MissingColumns", {"rows: 1/1"}, {}, kExitUsage, "missing \"cols:\" line"},
        SolveCase{"NothingGiven", {}, "", kExitUsage, "no puzzle given"}),
    [](const auto& info) { return info.param.name; });

// A blank entry and a 0 both give an empty clue, so "1 2/ /0" is three rows and sets the height to
// 3. Numbers keep the order they were written in.
TEST(ParseClueText, ReadsReadingOrderAndEmptyLines) {
  solver::Puzzle puzzle;
  std::string error;
  ASSERT_TRUE(ParseClueText("# a comment\nrows: 1 2/ /0\n\ncols: 3/1/1 1\n", puzzle, error))
      << error;
  EXPECT_EQ(puzzle.height, 3);
  EXPECT_EQ(puzzle.width, 3);
  EXPECT_EQ(puzzle.rows, (std::vector<solver::Clue>{{1, 2}, {}, {}}));
  EXPECT_EQ(puzzle.columns, (std::vector<solver::Clue>{{3}, {1}, {1, 1}}));
}

TEST(ParseClueText, RejectsRepeatsAndStrayLines) {
  solver::Puzzle puzzle;
  std::string error;
  EXPECT_FALSE(ParseClueText("rows: 1\nrows: 1\ncols: 1\n", puzzle, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_FALSE(ParseClueText("rows: 1\nhello\ncols: 1\n", puzzle, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_FALSE(ParseClueText("rows: -1\ncols: 1\n", puzzle, error));
}

}  // namespace
}  // namespace levels_tool
