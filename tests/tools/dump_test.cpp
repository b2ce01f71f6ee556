/*
 * Runs the dump subcommand on a temporary levels folder and checks the tab-separated text it
 * prints. The fixture writes three resources with uneven line endings before each of its tests,
 * and a small parser turns the output back into rows, so comparisons are made field by field. One
 * test removes a level first and dumps again to see how the numbering changes. The last two tests
 * do without the fixture because they need a broken or absent folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "level_fixture.h"
#include "model/level_reader.h"
#include "tools/commands.h"
#include "tools/text_lines.h"

namespace levels_tool {
namespace {

using testing::GoodPictures;
using testing::LevelFolder;
using testing::LevelLine;
using testing::RunCommand;

struct DumpRow {
  std::string resource;
  int size = 0;
  int number = 0;
  std::string raw;
  bool operator==(const DumpRow&) const = default;
};

// Takes three tab-separated fields and leaves the rest of the line, commas included, in raw.
// std::stoi throws on an empty or non-numeric size or number, so malformed output ends the test
// with an exception.
std::vector<DumpRow> ParseDump(const std::string& text) {
  std::vector<DumpRow> rows;
  for (const TextLine& line : SplitLinesKeepingEndings(text)) {
    std::istringstream fields{std::string(line.content)};
    DumpRow row;
    std::string size;
    std::string number;
    std::getline(fields, row.resource, '\t');
    std::getline(fields, size, '\t');
    std::getline(fields, number, '\t');
    std::getline(fields, row.raw);
    row.size = std::stoi(size);
    row.number = std::stoi(number);
    rows.push_back(row);
  }
  return rows;
}

class DumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto& p = GoodPictures();
    ten_ = SquarePicture(10);
    for (int c = 0; c < 10; ++c) ten_.Set(c, c, true);
    // Mixed end marks, a skipped empty line and a trailing comma.
    levels_a_ = LevelLine("o-a", p[0]);
    levels_b_ = LevelLine("o-b", p[1]) + ",";
    levels_ten_ = LevelLine("o-ten", ten_);
    // Four lines result: o-a with CRLF, an empty one with CRLF, o-ten with a lone CR, and o-b with
    // no end mark.
    folder_.Write("levels", levels_a_ + "\r\n\r\n" + levels_ten_ + "\r" + levels_b_);
    pack2_line_ = LevelLine("p2-a", p[2], "frame,3");
    folder_.Write("levelpack2", pack2_line_ + "\n");
    pack12_line_ = LevelLine("p12-a", p[3]);
    folder_.Write("levelpack12", pack12_line_ + "\r");
  }

  LevelFolder folder_;
  SquarePicture ten_;
  std::string levels_a_, levels_b_, levels_ten_, pack2_line_, pack12_line_;
};

TEST_F(DumpTest, ListsKeptLinesInLoadOrderWithNumbers) {
  const auto run = RunCommand(RunDumpCommand, {}, folder_.Path());
  ASSERT_EQ(run.code, kExitOk) << run.err;
  // Plain text order would put levelpack12 before levelpack2; the rows must follow pack order,
  // with levels last. Numbers count per resource and size, so o-b is 2 after o-a although the
  // 10x10 level stands between them.
  const std::vector<DumpRow> expected = {
      {"levelpack2", 5, 1, LevelLine("p2-a", GoodPictures()[2])},  // extras dropped
      {"levelpack12", 5, 1, pack12_line_},
      {"levels", 5, 1, levels_a_},
      {"levels", 10, 1, levels_ten_},
      {"levels", 5, 2, levels_b_},  // trailing comma kept
  };
  EXPECT_EQ(ParseDump(run.out), expected);
}

TEST_F(DumpTest, DumpedLinesReadBackToTheSameLevels) {
  const auto run = RunCommand(RunDumpCommand, {}, folder_.Path());
  ASSERT_EQ(run.code, kExitOk) << run.err;
  for (const DumpRow& row : ParseDump(run.out)) {
    auto level = model::ParseTrimmedLevelLine(row.raw);
    ASSERT_TRUE(level.has_value()) << row.raw;
    EXPECT_EQ(level->Size, row.size);
    EXPECT_EQ(level->RawData, row.raw);
  }
}

TEST_F(DumpTest, OutWritesTheSameTextToAFile) {
  const auto to_stdout = RunCommand(RunDumpCommand, {}, folder_.Path());
  const std::string file = folder_.Path() + "/dump.txt";
  const auto to_file = RunCommand(RunDumpCommand, {folder_.Path(), "--out", file});
  ASSERT_EQ(to_file.code, kExitOk) << to_file.err;
  EXPECT_TRUE(to_file.out.empty());
  std::ifstream in(file, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), to_stdout.out);
}

TEST_F(DumpTest, RemovingALevelRenumbersOnlyItsSize) {
  const auto removed = RunCommand(RunRemoveCommand, {"o-a"}, folder_.Path());
  ASSERT_EQ(removed.code, kExitOk) << removed.err;
  // Only o-a and its own CRLF go; the CRLF of the empty line after it now opens the file.
  EXPECT_EQ(folder_.Read("levels"), "\r\n" + levels_ten_ + "\r" + levels_b_);
  const auto run = RunCommand(RunDumpCommand, {}, folder_.Path());
  ASSERT_EQ(run.code, kExitOk) << run.err;
  const std::vector<DumpRow> rows = ParseDump(run.out);
  ASSERT_EQ(rows.size(), 4u);
  // Rows 0 and 1 belong to the two packs. The 10x10 level stays at 1, while o-b moves from 2 to 1.
  EXPECT_EQ(rows[2], (DumpRow{"levels", 10, 1, levels_ten_}));
  EXPECT_EQ(rows[3], (DumpRow{"levels", 5, 1, levels_b_}));
}

TEST(DumpCommand, FolderInPlaceOfAResourceIsSkippedLikeAMissingOne) {
  LevelFolder folder;
  // The folder's constructor made an empty file here, and a directory cannot take the name until
  // that file is gone.
  std::filesystem::remove(folder.Path() + "/levels.txt");
  std::filesystem::create_directory(folder.Path() + "/levels.txt");
  const auto run = RunCommand(RunDumpCommand, {folder.Path()});
  EXPECT_EQ(run.code, kExitOk);
  EXPECT_NE(run.err.find("levels.txt: levels not found or not readable"), std::string::npos)
      << run.err;
}

TEST(DumpCommand, FolderWithoutResourcesFails) {
  // One unreadable resource still lets the command succeed; here none can be read, so it must
  // fail.
  const auto run = RunCommand(RunDumpCommand, {"/nonexistent/levels"});
  EXPECT_EQ(run.code, kExitFailed);
  EXPECT_NE(run.err.find("levels not found or not readable"), std::string::npos);
}

}  // namespace
}  // namespace levels_tool
