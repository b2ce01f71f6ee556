/*
 * Runs the check command on folders of level files and compares its exit code and messages. Most
 * cases sit in one table: CheckCommandTest writes the files of a case into a LevelFolder, passes
 * the folder and any options to RunCommand, and looks for a piece of text in the captured error
 * output. Separate tests cover what the table cannot express, such as a removed file, a folder in
 * place of a file, and the counts on normal output. IsGamePreferenceKey, which decides on reserved
 * identifiers, is tested directly at the end.
 */
#include <gtest/gtest.h>

#include <map>

#include "level_fixture.h"
#include "tools/commands.h"
#include "tools/preference_keys.h"

namespace levels_tool {
namespace {

using testing::GoodPictures;
using testing::LevelFolder;
using testing::LevelLine;
using testing::PictureFromRows;
using testing::RunCommand;

// Two lines built with the same picture number share a grid, which the command reports as a
// repeat. Cases that need several sound levels must therefore use different numbers.
std::string Line(const std::string& id, int picture) {
  return LevelLine(id, GoodPictures()[static_cast<std::size_t>(picture)]);
}

struct CheckCase {
  // Also becomes the test's name through the lambda at the end of the table, so it must be unique
  // and hold only letters, digits or underscores.
  const char* name;
  std::map<std::string, std::string> files;  // resource -> text; others stay empty
  std::vector<std::string> extra_args;
  int expected_code;
  std::string expected_message;  // in stderr; empty for none
};

class CheckCommandTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckCommandTest, FindsTheFault) {
  const CheckCase& c = GetParam();
  LevelFolder folder;
  // A case lists just the resources its fault needs. The keys carry no extension, while the
  // messages name the files with .txt.
  for (const auto& [resource, text] : c.files) folder.Write(resource, text);
  std::vector<std::string> args = {folder.Path()};
  args.insert(args.end(), c.extra_args.begin(), c.extra_args.end());
  const auto run = RunCommand(RunCheckCommand, args);
  EXPECT_EQ(run.code, c.expected_code) << run.err;
  // With no expected message the error output goes unchecked, so a case that passes may still
  // print warnings.
  if (!c.expected_message.empty()) {
    EXPECT_NE(run.err.find(c.expected_message), std::string::npos) << run.err;
  }
}

// One filled cell in each row and column: the opposite diagonal has the same counts, so the
// picture cannot be told from them.
const SquarePicture kDiagonal = PictureFromRows({"#....", ".#...", "..#..", "...#.", "....#"});
// One cell of 25 is 4.0 % filled; the picture below has 24 of 25, which is 96.0 %.
const SquarePicture kOneCell = PictureFromRows({".....", "..#..", ".....", ".....", "....."});
const SquarePicture kAlmostFull = PictureFromRows({"#####", "#####", "##.##", "#####", "#####"});
const std::string kStairs = Line("stairs", 4);
// Derived from the same picture, so the two stay exact mirrors. That picture must differ from its
// own mirror image, or the pair would be a repeated grid, which is an error and not a warning.
const std::string kStairsMirrored =
    LevelLine("stairs-mirrored", GoodPictures()[4].MirroredLeftRight());

// Some faults are made by cutting up a good line. Line("", 0) starts with a comma, the first cell
// and another comma, so substr(2) drops the first cell and "two,2" puts a 2 in its place. The
// leading-zero case keeps the first three characters and inserts a 0 before cell 2, turning 1 into
// 01 or 0 into 00. Packs differ in format: levelpack1 rejects a line without extra fields, while
// levelpack9 accepts one. In the minimums, the first of the four numbers is for 5x5.
INSTANTIATE_TEST_SUITE_P(
    Faults, CheckCommandTest,
    ::testing::Values(
        CheckCase{"CleanSetPasses",
                  {{"levels", Line("a", 0) + "\n" + Line("b", 1) + "\r\n"},
                   {"levelpack4", LevelLine("c", GoodPictures()[2], "frame,1") + "\r"}},
                  {},
                  kExitOk,
                  {}},
        CheckCase{"DuplicateIdAcrossPacks",
                  {{"levels", Line("a", 0)}, {"levelpack9", Line("a", 1)}},
                  {},
                  kExitFailed,
                  "levels.txt:1: error: identifier \"a\" is already used at "
                  "" /* the path of levelpack9 and its line follow */},
        CheckCase{"IdIsAPreferenceKey",
                  {{"levels", Line("TileColor", 0)}},
                  {},
                  kExitFailed,
                  "\"TileColor\" is one of the game's preference keys"},
        CheckCase{"IdIsAPageKey",
                  {{"levelpack10", Line("H15", 0)}},
                  {},
                  kExitFailed,
                  "levelpack10.txt:1: error: identifier \"H15\""},
        CheckCase{"EmptyId", {{"levels", Line("", 0)}}, {}, kExitFailed, "empty level identifier"},
        CheckCase{"SurplusCells",
                  {{"levels", Line("a", 0) + ",1,0,1"}},
                  {},
                  kExitFailed,
                  "levels.txt:1: error: level \"a\" has 3 cell(s) beyond its 5x5 grid"},
        CheckCase{"SurplusCellsBeforeATrailingComma",
                  {{"levels", Line("a", 0) + ",1,"}},
                  {},
                  kExitFailed,
                  "level \"a\" has 1 cell(s) beyond"},
        CheckCase{"TrailingCommaIsNoSurplus", {{"levels", Line("a", 0) + ","}}, {}, kExitOk, {}},
        CheckCase{"ByteOrderMarkIsAWarning",
                  {{"levels", "\xEF\xBB\xBF" + Line("a", 0)}},
                  {},
                  kExitOk,
                  "levels.txt:1: warning: the file starts with a UTF-8 byte-order mark"},
        CheckCase{"ByteOrderMarkIsNotPartOfTheId",
                  {{"levels", "\xEF\xBB\xBF" + Line("a", 0)}, {"levelpack9", Line("a", 1)}},
                  {},
                  kExitFailed,
                  "identifier \"a\" is already used"},
        CheckCase{"NotUnique",
                  {{"levels", LevelLine("diagonal", kDiagonal)}},
                  {},
                  kExitFailed,
                  "level \"diagonal\" has more than one solution"},
        CheckCase{"SkippedEmptyLine",
                  {{"levels", Line("a", 0) + "\n\n" + Line("b", 1) + "\n"}},
                  {},
                  kExitFailed,
                  "levels.txt:2: error: the game skips this line"},
        CheckCase{"SkippedShortPackLine",
                  {{"levelpack3", "short,line,1\n"}},
                  {},
                  kExitFailed,
                  "levelpack3.txt:1: error: the game skips this line"},
        CheckCase{"SkippedNonIntegerCell",
                  {{"levels", "bad," +
                                  [] {
                                    std::string cells;
                                    // 24 good cells plus the x make the full 25 of a 5x5 grid, so
                                    // the line is skipped for its last cell and not for being too
                                    // short.
                                    for (int i = 0; i < 24; ++i) cells += "0,";
                                    return cells;
                                  }() +
                                  "x\n"}},
                  {},
                  kExitFailed,
                  "levels.txt:1: error: the game skips this line"},
        CheckCase{"PackLineWithoutExtras",
                  {{"levelpack1", Line("a", 0)}},
                  {},
                  kExitFailed,
                  "levelpack1.txt:1: error: the game skips this line"},
        CheckCase{"CellOtherThanZeroOrOne",
                  {{"levels", "two,2" + Line("", 0).substr(2)}},
                  {},
                  kExitFailed,
                  "level \"two\" has cell 1 written as \"2\"; use 0 or 1"},
        CheckCase{"CellWithLeadingZero",
                  {{"levels", "lead" + Line("", 0).substr(0, 3) + "0" + Line("", 0).substr(3)}},
                  {},
                  kExitFailed,
                  "has cell 2 written as \"0"},
        CheckCase{"RepeatedGridAcrossPacks",
                  {{"levels", Line("a", 0)}, {"levelpack15", Line("b", 0)}},
                  {},
                  kExitFailed,
                  "levels.txt:1: error: level \"a\" repeats the grid of \"b\""},
        CheckCase{"NearlyBlank",
                  {{"levels", LevelLine("dot", kOneCell)}},
                  {},
                  kExitFailed,
                  "level \"dot\" is 4.0 % filled"},
        CheckCase{"NearlyFull",
                  {{"levels", LevelLine("full", kAlmostFull)}},
                  {},
                  kExitFailed,
                  "level \"full\" is 96.0 % filled"},
        CheckCase{"MirrorIsOnlyAWarning",
                  {{"levels", kStairs + "\n" + kStairsMirrored + "\n"}},
                  {},
                  kExitOk,
                  "warning: level \"stairs-mirrored\" is the mirror image of \"stairs\""},
        CheckCase{"TooFewLevelsOfASize",
                  {{"levels", Line("a", 0) + "\n" + Line("b", 1) + "\n"}},
                  {"--min-per-size", "original:3/0/0/0"},
                  kExitFailed,
                  "levels.txt: error: 2 levels of 5x5, at least 3 wanted"},
        CheckCase{"MinimumsMetPass",
                  {{"levels", Line("a", 0) + "\n" + Line("b", 1) + "\n"}},
                  {"--min-per-size", "numbered:0", "--min-per-size", "original:2/0/0/0"},
                  kExitOk,
                  {}},
        CheckCase{"LaterMinimumOverridesEarlier",
                  {{"levels", Line("a", 0)}},
                  {"--min-per-size", "1", "--min-per-size", "original:0"},
                  kExitFailed,
                  "levelpack1.txt: error: 0 levels of 5x5, at least 1 wanted"},
        CheckCase{"BadMinimumsOption", {}, {"--min-per-size", "1/2"}, kExitUsage, "A/B/C/D"},
        CheckCase{"UnknownPackInMinimums",
                  {},
                  {"--min-per-size", "pack16:1"},
                  kExitUsage,
                  "unknown pack \"pack16\""}),
    [](const auto& info) { return info.param.name; });

TEST(CheckCommand, MissingResourceIsAnError) {
  LevelFolder folder;
  std::filesystem::remove(folder.Path() + "/levelpack7.txt");
  const auto run = RunCommand(RunCheckCommand, {folder.Path()});
  EXPECT_EQ(run.code, kExitFailed);
  EXPECT_NE(run.err.find("levelpack7.txt: error: levels not found or not readable"),
            std::string::npos)
      << run.err;
}

TEST(CheckCommand, FolderInPlaceOfAResourceIsAnErrorLikeAMissingOne) {
  LevelFolder folder;
  // The file has to go first, since create_directory cannot make a folder while a file holds the
  // name.
  std::filesystem::remove(folder.Path() + "/levelpack7.txt");
  // On Linux a folder can be opened for reading and fails only when read, so a check of the
  // opening alone would miss this case.
  std::filesystem::create_directory(folder.Path() + "/levelpack7.txt");
  const auto run = RunCommand(RunCheckCommand, {folder.Path()});
  EXPECT_EQ(run.code, kExitFailed);
  EXPECT_NE(run.err.find("levelpack7.txt: error: levels not found or not readable"),
            std::string::npos)
      << run.err;
}

TEST(CheckCommand, PrintsCountsPerPackAndSize) {
  LevelFolder folder;
  folder.Write("levels", Line("a", 0) + "\n" + Line("b", 1) + "\n");
  const auto run = RunCommand(RunCheckCommand, {folder.Path()});
  ASSERT_EQ(run.code, kExitOk) << run.err;
  // Four counts by size, then their sum: both levels are 5x5, so 2 + 0 + 0 + 0 = 2. The spaces are
  // matched too, so a change of column width must be repeated here.
  EXPECT_NE(run.out.find("levels            2      0      0      0      2"), std::string::npos)
      << run.out;
}

struct KeyCase {
  const char* key;
  bool reserved;
};

TEST(IsGamePreferenceKey, KnowsEveryKeyAndNothingElse) {
  // The letter-and-number keys are tried at their edges: H15 is reserved and H16 is not. V01 and
  // V+1 would both parse as 1, but only the plain spelling counts, and case matters as well.
  // Ordinary identifiers such as o5-heart must stay free for levels.
  const KeyCase cases[] = {
      {"CompletedLevels", true},
      {"TileColor", true},
      {"TutorialDone", true},
      {"LockX", true},
      {"LockFill", true},
      {"EasySlide", true},
      {"SoundsOn", true},
      {"BlackFonts", true},
      {"PerTag", true},
      {"PreviewMode", true},
      {"LowFPS", true},
      {"HideLevelName", true},
      {"ForcePortrait", true},
      {"ForceLandscape", true},
      {"AlwaysInvert", true},
      {"V0", true},
      {"E7", true},
      {"M10", true},
      {"H15", true},
      {"H16", false},
      {"V01", false},
      {"X3", false},
      {"V", false},
      {"v0", false},
      {"V-1", false},
      {"lockx", false},
      {"o5-heart", false},
      {"", false},
      {"V+1", false},
      {"E100", false},
  };
  // The key is printed on failure, as the loop has no other trace of which case went wrong.
  for (const KeyCase& c : cases) EXPECT_EQ(IsGamePreferenceKey(c.key), c.reserved) << c.key;
}

}  // namespace
}  // namespace levels_tool
