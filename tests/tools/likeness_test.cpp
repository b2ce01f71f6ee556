/*
 * Checks how repeated or box-like level pictures are detected, first in the functions that judge
 * them and then through the check command. Tables of cases feed parameterized tests for the
 * distance between pictures, the subject taken from a level identifier and box shapes. The last
 * two tests write level files into a temporary folder, run the command on it and search its error
 * output for warnings.
 */
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "tools/commands.h"
#include "tools/likeness_rules.h"

namespace levels_tool {
namespace {

using testing::LevelFolder;
using testing::LevelLine;
using testing::PictureFromRows;
using testing::RunCommand;

// Nine filled cells, symmetric left to right but not top to bottom, so a half turn and an
// upside-down flip give the same picture, one that differs from this.
const SquarePicture kArrow = PictureFromRows({"..#..", ".###.", "#.#.#", "..#..", "..#.."});

struct DistanceCase {
  const char* name;
  SquarePicture other;
  int expected;
};

class LikenessDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(LikenessDistanceTest, MeasuresAfterTurningMirroringAndMoving) {
  // Checked in both orders, because the distance must not depend on which picture comes first.
  EXPECT_EQ(LikenessDistance(kArrow, GetParam().other), GetParam().expected);
  EXPECT_EQ(LikenessDistance(GetParam().other, kArrow), GetParam().expected);
}

// Moving the arrow left pushes the cell at row 2, column 0 off the board, so 8 of its 9 cells find
// a match and the distance is 1. Filling columns 1 and 3 of row 2 gives 2. The last picture
// differs from the arrow in 16 cells when laid straight over it, so 10 needs the better fit found
// by turning or moving.
INSTANTIATE_TEST_SUITE_P(
    Pictures, LikenessDistanceTest,
    ::testing::Values(
        DistanceCase{"Same", kArrow, 0},
        DistanceCase{"UpsideDown", PictureFromRows({"..#..", "..#..", "#.#.#", ".###.", "..#.."}),
                     0},
        DistanceCase{"TurnedAQuarter",
                     PictureFromRows({"..#..", "...#.", "#####", "...#.", "..#.."}), 0},
        DistanceCase{"MovedOneCellLeft",
                     PictureFromRows({".#...", "###..", ".#.#.", ".#...", ".#..."}), 1},
        DistanceCase{"OneCellMore", PictureFromRows({"..#..", ".###.", "#####", "..#..", "..#.."}),
                     2},
        DistanceCase{"Unlike", PictureFromRows({"#...#", "#...#", "#####", "#...#", "#...#"}), 10}),
    [](const auto& info) { return info.param.name; });

// Two 5x5 boards have only 25 cells to differ in, so 100 cannot pass for a near match.
TEST(LikenessDistance, DifferentSizesAreFarApart) {
  EXPECT_EQ(LikenessDistance(kArrow, SquarePicture(10)), 100);
}

struct SubjectCase {
  const char* first;
  const char* second;
  bool same;
};

class PictureSubjectTest : public ::testing::TestWithParam<SubjectCase> {};

TEST_P(PictureSubjectTest, FoldsSynonymsAndQualifiers) {
  const SubjectCase& c = GetParam();
  EXPECT_EQ(PictureSubject(c.first) == PictureSubject(c.second), c.same)
      << PictureSubject(c.first) << " / " << PictureSubject(c.second);
}

// Prefixes, word order and a trailing number do not count: "p4-10-rocket-launch-2" matches
// "o5-launch-rocket". Qualifiers are not dropped blindly: a pine tree is a tree, a palm tree is
// its own subject.
INSTANTIATE_TEST_SUITE_P(
    Names, PictureSubjectTest,
    ::testing::Values(SubjectCase{"o5-tree", "p3-15-tree", true},
                      SubjectCase{"p2-10-couch", "p7-15-sofa", true},
                      SubjectCase{"p2-10-armchair", "o20-couch", true},
                      SubjectCase{"o10-gear", "p4-20-cog", true},
                      SubjectCase{"p1-15-pine-tree", "o15-tree", true},
                      SubjectCase{"p1-20-purse", "p1-20-handbag", true},
                      SubjectCase{"p8-15-shooting-star", "o20-star-shooting", true},
                      SubjectCase{"p4-10-rocket-launch-2", "o5-launch-rocket", true},
                      SubjectCase{"p6-10-starfish", "o10-star", false},
                      SubjectCase{"p9-20-cloud-rain", "p9-20-cloud-snow", false},
                      SubjectCase{"o10-palm-tree", "o15-tree", false},
                      SubjectCase{"p7-5-number-five", "p8-5-number-six", false},
                      SubjectCase{"p7-5-number-five", "p2-10-number-five", true}));

struct BoxCase {
  const char* name;
  std::vector<std::string> rows;
  std::string expected;  // part of the problem; empty for none
};

class BoxShapeTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxShapeTest, NamesTheBoxProblem) {
  const std::string problem = BoxShapeProblem(PictureFromRows(GetParam().rows));
  // An empty expectation needs its own branch, since searching for an empty string succeeds in any
  // text and would let every problem through.
  if (GetParam().expected.empty()) {
    EXPECT_EQ(problem, "");
  } else {
    EXPECT_NE(problem.find(GetParam().expected), std::string::npos) << problem;
  }
}

// The bar's size is given width first. The box with holes fills 62 of the 64 cells it spans, the
// ring only 28. The 5x5 picture has 24 of 25 cells filled and still raises no problem.
INSTANTIATE_TEST_SUITE_P(
    Pictures, BoxShapeTest,
    ::testing::Values(
        BoxCase{"SolidBar",
                {"..........", "..........", "..........", "##########", "##########", "##########",
                 "..........", "..........", "..........", ".........."},
                "lone bar (10x3"},
        BoxCase{"BoxWithTwoHoles",
                {"..........", ".########.", ".########.", ".###.####.", ".########.", ".#######..",
                 ".########.", ".########.", ".########.", ".........."},
                "nearly solid rectangle"},
        BoxCase{"Ring",
                {"..........", ".########.", ".#......#.", ".#......#.", ".#......#.", ".#......#.",
                 ".#......#.", ".#......#.", ".########.", ".........."},
                ""},
        BoxCase{"SmallGridsMayBeBoxes", {"#####", "#####", "##.##", "#####", "#####"}, ""}),
    [](const auto& info) { return info.param.name; });

TEST(CheckLikeness, WarnsWithoutFailing) {
  LevelFolder folder;
  const SquarePicture turned = PictureFromRows({"..#..", "...#.", "#####", "...#.", "..#.."});
  const SquarePicture near = PictureFromRows({"..#..", ".###.", "#####", "..#..", "..#.."});
  folder.Write("levels",
               LevelLine("o5-arrow", kArrow) + "\n" + LevelLine("o5-pointer", turned) + "\n");
  // The extras put a name and grade between the identifier and the cells. This level shares both
  // subject and size with "o5-arrow", which gives the repeat warning.
  folder.Write("levelpack2", LevelLine("p2-5-arrow", near, "arrow,1") + "\n");
  const auto run = RunCommand(RunCheckCommand, {folder.Path(), "--quiet"});
  // Likeness warnings must leave the exit code at success, and --quiet must not suppress them.
  EXPECT_EQ(run.code, kExitOk) << run.err;
  for (const char* expected : {"warning: level \"o5-pointer\" is 0 cell(s) from \"o5-arrow\"",
                               "warning: level \"o5-arrow\" is 2 cell(s) from \"p2-5-arrow\"",
                               "warning: the subject \"arrow\" is shown 2 times"}) {
    EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err;
  }
}

// The same thing again in one pack, or at one size anywhere, is a repeat; at another size
// in another pack it is a new puzzle.
TEST(CheckLikeness, ASubjectRepeatsWithinAPackOrASizeOnly) {
  const SquarePicture small = PictureFromRows({".#.#.", "#####", "#####", ".###.", "..#.."});
  SquarePicture large(10);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 10; ++column) large.Set(column, row, true);
  }
  struct Case {
    std::string levels;
    std::string pack2;
    bool warned;
  };
  // In order: one pack with two sizes, two packs with one size, then both different. The second
  // case uses the arrow picture, so only the subject repeats.
  for (const Case& c : {
           Case{LevelLine("o5-heart", small) + "\n" + LevelLine("o10-heart", large) + "\n", "",
                true},
           Case{LevelLine("o5-heart", small) + "\n",
                LevelLine("p2-5-heart", kArrow, "heart,1") + "\n", true},
           Case{LevelLine("o5-heart", small) + "\n",
                LevelLine("p2-10-heart", large, "heart,1") + "\n", false},
       }) {
    // A new folder for each case keeps an earlier case's second pack from being counted.
    LevelFolder folder;
    folder.Write("levels", c.levels);
    if (!c.pack2.empty()) folder.Write("levelpack2", c.pack2);
    const auto run = RunCommand(RunCheckCommand, {folder.Path(), "--quiet"});
    EXPECT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(run.err.find("the subject \"heart\"") != std::string::npos, c.warned)
        << c.levels << c.pack2 << run.err;
  }
}

}  // namespace
}  // namespace levels_tool
