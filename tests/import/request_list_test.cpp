/*
 * Checks how list text becomes picture requests and how a finished grid is written as a text
 * block. The parser works on a string and returns two collections: requests for the good lines and
 * problems for the bad ones, so one bad line does not lose the others. The block tests build a
 * small grid from rows of text and compare the whole output string.
 */
#include "request_list.h"

#include <gtest/gtest.h>

#include "grid_text.h"
#include "pics_block.h"

namespace nonogram::import {
namespace {

TEST(ParseRequestList, ReadsReferencesAndOptions) {
  const RequestList list = ParseRequestList(
      "# animals\n"
      "mdi:cat\n"
      "\n"
      "fa6-solid:horse name=pony t=0.4,0.35   # a comment after the entry\n"
      "pixelarticons:heart grid=24 margin=0\r\n"
      "art/frog.png\n");
  // The message is evaluated only when the assertion fails, so problems[0] is read only when there
  // is one.
  ASSERT_TRUE(list.problems.empty()) << list.problems[0].message;
  ASSERT_EQ(list.requests.size(), 4u);

  EXPECT_EQ(list.requests[0].set, "mdi");
  EXPECT_EQ(list.requests[0].icon, "cat");
  // Comment and blank lines count too, so a reported line matches what an editor shows.
  EXPECT_EQ(list.requests[0].line, 2u);
  EXPECT_TRUE(list.requests[0].thresholds.empty());
  // -1 stands for no margin given, since 0 is a valid choice, as the third request shows.
  EXPECT_EQ(list.requests[0].margin, -1);

  EXPECT_EQ(list.requests[1].name, "pony");
  EXPECT_EQ(list.requests[1].thresholds, (std::vector<float>{0.4f, 0.35f}));

  EXPECT_EQ(list.requests[2].icon, "heart");
  EXPECT_EQ(list.requests[2].pixel_grid, 24);
  // This line ends in "\r\n"; the carriage return must be dropped before the number is read.
  EXPECT_EQ(list.requests[2].margin, 0);

  // Without a colon there is no set, and the whole text is kept as a file path.
  EXPECT_TRUE(list.requests[3].set.empty());
  EXPECT_EQ(list.requests[3].icon, "art/frog.png");
}

TEST(ParseRequestList, ReportsBadLinesAndKeepsTheRest) {
  struct Case {
    const char* line;
    const char* problem;
  };
  const Case cases[] = {
      {":cat", "SET:ICON"},
      {"mdi:", "SET:ICON"},
      {"mdi:cat name", "KEY=VALUE"},
      {"mdi:cat t=0.5,", "thresholds"},
      {"mdi:cat t=1.5", "thresholds"},
      {"mdi:cat t=0", "thresholds"},
      {"mdi:cat t=abc", "thresholds"},
      {"mdi:cat name=Cat", "bad name"},
      {"mdi:cat name=-cat", "bad name"},
      {"mdi:cat grid=0", "bad grid"},
      {"mdi:cat grid=24px", "bad grid"},
      {"mdi:cat margin=-1", "bad margin"},
      {"mdi:cat colour=red", "unknown option"},
  };
  for (const Case& c : cases) {
    // The good second line shows that parsing goes on after a bad one and that the bad line yields
    // no request.
    const RequestList list = ParseRequestList(std::string(c.line) + "\nmdi:dog\n");
    ASSERT_EQ(list.problems.size(), 1u) << c.line;
    EXPECT_EQ(list.problems[0].line, 1u);
    EXPECT_NE(list.problems[0].message.find(c.problem), std::string::npos)
        << c.line << ": " << list.problems[0].message;
    ASSERT_EQ(list.requests.size(), 1u) << c.line;
    EXPECT_EQ(list.requests[0].icon, "dog");
  }
}

TEST(FormatPicsBlock, WritesHeaderNoteAndRows) {
  const auto grid = testing::GridFromRows({"#.", ".#"});
  EXPECT_EQ(FormatPicsBlock("two", "mdi:two (threshold 0.50)", grid),
            "= two | mdi:two (threshold 0.50)\n#.\n.#\n");
  EXPECT_EQ(FormatPicsBlock("two", "", grid), "= two\n#.\n.#\n");
  // A line break in the note would split the header, so "\n" and "\r" each become one space; the
  // last one leaves the space before the row break.
  EXPECT_EQ(FormatPicsBlock("two", "line\nbreak\r", grid), "= two | line break \n#.\n.#\n");
}

}  // namespace
}  // namespace nonogram::import
