/*
 * Tests the removal of levels by id, from splitting text into lines up to the remove subcommand.
 * Lines keep their own end marks, so removing one and joining the rest leaves the other bytes as
 * they were, even in a file that mixes CRLF, CR and LF. The command tests write raw text into a
 * temporary folder and compare the files afterwards, also when the command must refuse and change
 * nothing.
 */
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "tools/commands.h"
#include "tools/level_removal.h"
#include "tools/text_lines.h"

namespace levels_tool {
namespace {

using testing::LevelFolder;
using testing::RunCommand;

TEST(SplitLinesKeepingEndings, KeepsEachEndMark) {
  const std::vector<TextLine> lines = SplitLinesKeepingEndings("a\r\nb\rc\n\nd");
  // The sizes must agree before the loop, which indexes both lists.
  ASSERT_EQ(lines.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"a", "\r\n"}, {"b", "\r"}, {"c", "\n"}, {"", "\n"}, {"d", ""}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].content, expected[i].first) << i;
    EXPECT_EQ(lines[i].ending, expected[i].second) << i;
    EXPECT_EQ(lines[i].number, i + 1);
  }
}

TEST(SplitLinesKeepingEndings, FinalEndMarkStartsNoLine) {
  EXPECT_EQ(SplitLinesKeepingEndings("a\n").size(), 1u);
  EXPECT_EQ(SplitLinesKeepingEndings("a\r").size(), 1u);
  EXPECT_TRUE(SplitLinesKeepingEndings("").empty());
  // A lone CR followed by LF later is two separate ends only when something sits between.
  EXPECT_EQ(SplitLinesKeepingEndings("\r\n").size(), 1u);
  // LF followed by CR is no pair: each ends an empty line of its own.
  EXPECT_EQ(SplitLinesKeepingEndings("\n\r").size(), 2u);
}

struct RemovalCase {
  const char* name;
  std::string text;
  std::string id;
  std::string expected;
};

class RemoveLinesTest : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveLinesTest, KeepsEveryOtherByte) {
  const RemovalCase& c = GetParam();
  // The first call finds the lines and the second cuts them out, so a failure here may lie in
  // either.
  EXPECT_EQ(RemoveLines(c.text, FindLinesWithId(c.text, c.id)), c.expected);
}

// A line goes together with its own end mark. In Middle that is "b,0" and its CR, while the CRLF
// before it stays with a; in LastWithoutEnd the text then ends with the CRLF of b. The id must
// equal the whole first field, so "a" leaves ab and abc alone, and a line without a comma is all
// id.
INSTANTIATE_TEST_SUITE_P(
    MixedEndings, RemoveLinesTest,
    ::testing::Values(RemovalCase{"Middle", "a,1\r\nb,0\rc,1\n", "b", "a,1\r\nc,1\n"},
                      RemovalCase{"First", "a,1\r\nb,0\rc,1\n", "a", "b,0\rc,1\n"},
                      RemovalCase{"LastWithoutEnd", "a,1\nb,0\r\nc,1", "c", "a,1\nb,0\r\n"},
                      RemovalCase{"OnlyLine", "a,1", "a", ""},
                      RemovalCase{"KeepsEmptyLines", "\r\na,1\r\n\rb,0\n", "a", "\r\n\rb,0\n"},
                      RemovalCase{"IdIsWholeFirstField", "ab,1\na,1\nabc,1\n", "a",
                                  "ab,1\nabc,1\n"},
                      RemovalCase{"LineWithoutComma", "a\nb,1\n", "a", "b,1\n"}),
    [](const auto& info) { return info.param.name; });

TEST(RemoveCommand, RemovesFromTheRightPackAndKeepsBytes) {
  LevelFolder folder;
  folder.Write("levelpack3", "x1,n,1,0,1\r\nx2,n,2,1,0\rx3,n,3,1,1\n");
  folder.Write("levels", "o1,1\no2,0");
  const auto run = RunCommand(RunRemoveCommand, {"x2"}, folder.Path());
  EXPECT_EQ(run.code, kExitOk) << run.err;
  // Only x2 and its lone CR are gone; the CRLF and LF of its neighbours are unchanged.
  EXPECT_EQ(folder.Read("levelpack3"), "x1,n,1,0,1\r\nx3,n,3,1,1\n");
  EXPECT_EQ(folder.Read("levels"), "o1,1\no2,0");
  // The output names the file and the line, counted from 1, that x2 had before the removal.
  EXPECT_NE(run.out.find("levelpack3.txt:2"), std::string::npos) << run.out;
}

TEST(RemoveCommand, UnknownIdFailsAndChangesNothing) {
  LevelFolder folder;
  folder.Write("levels", "o1,1\r\no2,0\r");
  const auto run = RunCommand(RunRemoveCommand, {"nope"}, folder.Path());
  EXPECT_EQ(run.code, kExitFailed);
  EXPECT_NE(run.err.find("no level \"nope\""), std::string::npos) << run.err;
  EXPECT_EQ(folder.Read("levels"), "o1,1\r\no2,0\r");
}

TEST(RemoveCommand, RepeatedIdNeedsAChoice) {
  LevelFolder folder;
  folder.Write("levels", "d,1\n");
  folder.Write("levelpack9", "d,0\n");
  // With the id in two packs the command lists both places and touches neither. Naming a pack in
  // the second run settles which one is meant.
  auto run = RunCommand(RunRemoveCommand, {"d"}, folder.Path());
  EXPECT_EQ(run.code, kExitFailed);
  EXPECT_NE(run.err.find("levels.txt:1"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("levelpack9.txt:1"), std::string::npos) << run.err;
  EXPECT_EQ(folder.Read("levels"), "d,1\n");

  run = RunCommand(RunRemoveCommand, {"d", "--pack", "pack9"}, folder.Path());
  EXPECT_EQ(run.code, kExitOk) << run.err;
  EXPECT_EQ(folder.Read("levelpack9"), "");
  EXPECT_EQ(folder.Read("levels"), "d,1\n");
}

TEST(RemoveCommand, AllRemovesEveryRepeat) {
  LevelFolder folder;
  // Both repeats sit in one file, where naming a pack could not tell them apart.
  folder.Write("levels", "d,1\nk,1\nd,0\n");
  const auto run = RunCommand(RunRemoveCommand, {"d", "--all"}, folder.Path());
  EXPECT_EQ(run.code, kExitOk) << run.err;
  EXPECT_EQ(folder.Read("levels"), "k,1\n");
}

TEST(RemoveCommand, RejectsBadArguments) {
  LevelFolder folder;
  // The spelled-out type of the first list fixes the type of the braces after it. The cases are no
  // id, an id with a comma, which no first field can contain, an empty id, an unknown pack and an
  // unknown option. Each is a usage error, unlike a well-formed id that is not found.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"a,b"}, {""}, {"a", "--pack", "pack99"}, {"a", "--bogus"}}) {
    EXPECT_EQ(RunCommand(RunRemoveCommand, args, folder.Path()).code, kExitUsage);
  }
}

}  // namespace
}  // namespace levels_tool
