/*
 * Checks how level text turns into levels. LineReader cuts text into lines, ParseLevelLine makes
 * an ID and a square of cells from one line or gives a SkipReason, and ReadLevelLines passes both
 * outcomes to a visitor with the line number. A line does not state its side, which follows from
 * its number of comma-separated fields, so many cases here sit on the edges of field counts. The
 * pack matters too, because some packs carry two more fields after the ID. The tests share no
 * state and need no platform services.
 */
#include "model/level_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_fixture.h"

namespace model {
namespace {

using test::MakeLine;

struct SizeCase {
  int side;
  bool trailingComma;
};

// Runs once for each side with and without a trailing comma. The comma adds an empty last field,
// so a 5x5 line has 27 fields instead of 26 and must still read as side 5.
class SizeDetection : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeDetection, GivesSideIdAndColumnMajorCells) {
  const SizeCase c = GetParam();
  const std::string line = MakeLine("lvl", c.side, c.trailingComma);
  const auto level = ParseLevelLine(line, PackType::PlayerPack9);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Size, c.side);
  EXPECT_EQ(level->ID(), "lvl");
  EXPECT_EQ(level->RawData, line);  // a trailing comma is kept
  ASSERT_EQ(level->Data->Size(), c.side);
  // Cell k of the line belongs at (k / side, k % side). With side 5, k = 7 lands at (1, 2). Side
  // 15 is the case that exposes swapped indices: k = 1 is 0 at (0, 1), while k = 15 is 1 at (1,
  // 0).
  for (int k = 0; k < c.side * c.side; ++k) {
    EXPECT_EQ((*level->Data)(k / c.side, k % c.side), k % 3 == 0 ? 1 : 0) << "cell " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, SizeDetection,
                         ::testing::Values(SizeCase{5, false}, SizeCase{5, true},
                                           SizeCase{10, false}, SizeCase{10, true},
                                           SizeCase{15, false}, SizeCase{15, true},
                                           SizeCase{20, false}, SizeCase{20, true}));

// A comma is 0x2C. The filler 0xAC differs from it in the top bit, '-' (0x2D) in the lowest and
// '.' (0x2E) in the two lowest bits' upper one, so a comparison that loses a bit would count extra
// fields and give another side or none.
TEST(ParseLevelLine, CountsFieldsWhateverTheirAlignmentAndBytes) {
  // IDs of every length up to two words shift the commas through each byte position; bytes
  // above 0x7F (UTF-8) and ones differing from a comma in a single bit must not count.
  for (const std::string_view filler : {"a", "\xC3\xA4", "\xAC", "-", "."}) {
    // Grows by one filler per round. The length counts fillers, not bytes, so the two-byte filler
    // ends at 34 bytes.
    std::string id;
    for (int length = 1; length <= 17; ++length) {
      id += filler;
      for (const int side : {5, 20}) {
        for (const bool trailingComma : {false, true}) {
          const auto level = ParseLevelLine(MakeLine(id, side, trailingComma), PackType::Original);
          ASSERT_TRUE(level) << id << " " << side;
          EXPECT_EQ(level->Size, side);
          EXPECT_EQ(level->ID(), id);
        }
      }
    }
  }
}

// The expected sides match the whole square root of (fields - 1), accepted when it is 5, 10, 15 or
// 20. For example, 36 fields leave 35, whose root rounds down to 5, while 122 leave 121, which
// gives 11 and therefore 0.
TEST(SideLengthFromFieldCount, FollowsTheFieldCountRule) {
  struct Case {
    std::size_t fields;
    int side;
  };
  const Case cases[] = {
      {0, 0},    {1, 0},    {2, 0},    {3, 0},    {25, 0},  {26, 5},
      {27, 5},   {30, 5},   {36, 5},   {37, 0},  // 36 fields after the ID would read as 6x6
      {100, 0},  {101, 10}, {102, 10}, {121, 10}, {122, 0}, {226, 15},
      {227, 15}, {401, 20}, {402, 20}, {441, 20}, {442, 0}, {626, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SideLengthFromFieldCount(c.fields), c.side) << c.fields << " fields";
  }
}

// The line starts "id,Cat,3,1,0,0". Packs 1 to 7 must lose "Cat,3" from RawData as well, not just
// while the cells are read. For pack 0 and packs 8 to 15, "Cat" stays as the first cell and makes
// the line fail.
TEST(ParseLevelLine, PacksOneToSevenDropTheTwoFieldsAfterTheId) {
  const std::string cells = MakeLine("x", 5).substr(1);  // ",1,0,0,1..."
  for (int number = 0; number <= 15; ++number) {
    const auto pack = static_cast<PackType>(number);
    const std::string line = "id" + std::string(",Cat,3") + cells;
    const auto level = ParseLevelLine(line, pack);
    if (number >= 1 && number <= 7) {
      ASSERT_TRUE(level) << number;
      EXPECT_EQ(level->RawData, "id" + cells) << number;
      EXPECT_EQ(level->ID(), "id");
      EXPECT_EQ(level->Size, 5);
    } else {
      // 28 fields without dropping: still 5x5, the two extra fields read as cells.
      SkipReason reason{};
      EXPECT_FALSE(ParseLevelLine(line, pack, &reason)) << number;
      EXPECT_EQ(reason, SkipReason::NonIntegerCell);
    }
  }
}

// The order of the checks decides which reason is reported: a line must first have enough fields
// to drop two, then give a valid side, and then hold integers in its cells.
TEST(ParseLevelLine, SkipsBrokenLinesWithTheirReason) {
  struct Case {
    std::string line;
    PackType pack;
    SkipReason reason;
  };
  std::string badCell = MakeLine("b", 5);
  // The last cell is k = 24, a single '1', so overwriting one character leaves the field count at
  // 26 and the size check still passes.
  badCell.back() = 'x';
  std::string emptyCell = MakeLine("e", 10);
  emptyCell.erase(emptyCell.size() - 1);  // last field now empty
  std::string spacedCell = MakeLine("s", 5);
  // Index 2 is just after the comma behind the one-letter ID, so the first cell becomes " 1".
  // Leading blanks are not accepted in a cell.
  spacedCell.insert(2, " ");
  // "id,a,b" has three fields and is too short for a dropping pack. With a fourth field,
  // "id,a,b,1" shrinks to "id,1", which passes that check but has no valid size. The last case
  // keeps ten cells, so eleven fields remain after the drop, again no valid size.
  const Case cases[] = {
      {"", PackType::Original, SkipReason::NoValidSize},
      {"", PackType::PlayerPack3, SkipReason::TooFewFields},
      {"id,a,b", PackType::PlayerPack1, SkipReason::TooFewFields},
      {"id,a,b,1", PackType::PlayerPack7, SkipReason::NoValidSize},
      {"justanid", PackType::PlayerPack12, SkipReason::NoValidSize},
      {MakeLine("six", 6), PackType::Original, SkipReason::NoValidSize},
      {badCell, PackType::Original, SkipReason::NonIntegerCell},
      {emptyCell, PackType::PlayerPack8, SkipReason::NonIntegerCell},
      {spacedCell, PackType::Original, SkipReason::NonIntegerCell},
      {"p,q,r" + MakeLine("", 5).substr(0, 20), PackType::PlayerPack2, SkipReason::NoValidSize},
  };
  for (const Case& c : cases) {
    SkipReason reason{};
    EXPECT_FALSE(ParseLevelLine(c.line, c.pack, &reason)) << c.line;
    EXPECT_EQ(reason, c.reason) << c.line;
  }
}

// Cells are not limited to 0 and 1. The replaced character is cell k = 24, which is (4, 4) in a
// 5x5 level.
TEST(ParseLevelLine, KeepsIntegerCellsAsWritten) {
  std::string line = MakeLine("n", 5);
  line.replace(line.size() - 1, 1, "-7");
  const auto level = ParseLevelLine(line, PackType::Original);
  ASSERT_TRUE(level);
  EXPECT_EQ((*level->Data)(4, 4), -7);
}

// Number 0 stands both for "levels" and for any name that does not match, so a caller cannot tell
// the two apart by the result. Leading zeros, signs, trailing characters and a different case all
// fail to match.
TEST(PackTypeFromName, OnlyExactPackNamesGiveANumber) {
  struct Case {
    const char* name;
    int pack;
  };
  const Case cases[] = {{"levels", 0},       {"levelpack1", 1},  {"levelpack7", 7},
                        {"levelpack15", 15}, {"levelpack16", 0}, {"levelpack0", 0},
                        {"levelpack01", 0},  {"levelpack-1", 0}, {"levelpack", 0},
                        {"levelpack1x", 0},  {"Levelpack3", 0},  {"", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(PackTypeFromName(c.name)), c.pack) << c.name;
  }
}

// CR followed by LF is a single line end, and a line end at the very end of the text opens no
// further empty line. In "a\r\r\nb" the first CR ends "a" and the CR LF pair ends an empty line.
TEST(LineReader, SplitsAtLfCrAndCrLf) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR is two line ends
      {"a\r\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"a\r\n\r\n", {"a", ""}},
  };
  for (const Case& c : cases) {
    LineReader reader(c.text);
    std::vector<std::string> lines;
    while (const auto line = reader.Next()) {
      lines.emplace_back(*line);
      // Line numbers start at 1 and belong to the line just returned, so they equal the number of
      // lines read so far.
      EXPECT_EQ(reader.LineNumber(), lines.size());
    }
    EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.text);
  }
}

// Keeps copies of the IDs and lines as strings, since a string_view does not own its text and the
// results are compared after reading has ended.
class RecordingVisitor : public LevelLineVisitor {
 public:
  void OnLevel(std::size_t lineNumber, ParsedLevel&& level) override {
    levels.emplace_back(lineNumber, std::string(level.ID()));
  }
  void OnSkipped(std::size_t lineNumber, std::string_view line, SkipReason reason) override {
    skipped.push_back({lineNumber, std::string(line), reason});
  }
  struct Skipped {
    std::size_t lineNumber;
    std::string line;
    SkipReason reason;
    bool operator==(const Skipped&) const = default;
  };
  std::vector<std::pair<std::size_t, std::string>> levels;
  std::vector<Skipped> skipped;
};

TEST(ReadLevelLines, ReportsLevelsAndSkippedLinesWithLineNumbers) {
  for (const char* end : {"\n", "\r", "\r\n"}) {
    const std::string text =
        MakeLine("a", 5) + end + end + "broken" + end + MakeLine("b", 10, true);
    RecordingVisitor visitor;
    ReadLevelLines(text, PackType::Original, visitor);
    using Level = std::pair<std::size_t, std::string>;
    EXPECT_EQ(visitor.levels, (std::vector<Level>{{1, "a"}, {4, "b"}}));
    const std::vector<RecordingVisitor::Skipped> skipped = {{2, "", SkipReason::NoValidSize},
                                                            {3, "broken", SkipReason::NoValidSize}};
    EXPECT_EQ(visitor.skipped, skipped);
  }
}

}  // namespace
}  // namespace model
