/*
 * Feeds small texts to the picture file parser and checks both what it reads and what it reports.
 * Well-formed input must give names, sources, header lines and grids; malformed input must give a
 * problem on the right line without losing the good picture that follows. The second argument of
 * each call is the grid size the rows have to match.
 */
#include <gtest/gtest.h>

#include "tools/picture_file.h"

namespace levels_tool {
namespace {

TEST(ParsePictureFile, ReadsPicturesCommentsAndSources) {
  const PictureFile file = ParsePictureFile(
      "\xEF\xBB\xBF# pictures\n"  // an editor's byte order mark
      "= cross | hand\n"
      "#.#\n"
      ".#.\n"
      "#.#\n"
      "\n"
      "# a later comment\n"
      "=bar\r\n"
      "...\r\n"
      "###\r\n"
      "...  \r\n",
      3);
  // The streamed message is evaluated only when the check fails, so an empty list is never
  // indexed.
  EXPECT_TRUE(file.problems.empty()) << file.problems[0].message;
  ASSERT_EQ(file.pictures.size(), 2u);
  EXPECT_EQ(file.pictures[0].name, "cross");
  EXPECT_EQ(file.pictures[0].source, "hand");
  EXPECT_EQ(file.pictures[0].line, 2u);
  EXPECT_EQ(file.pictures[0].grid.ToRows(), "#.#\n.#.\n#.#\n");
  EXPECT_EQ(file.pictures[1].name, "bar");
  EXPECT_EQ(file.pictures[1].source, "");
  // Column comes first: (2, 1) is in the full middle row. Read as row 2, it would be blank.
  EXPECT_TRUE(file.pictures[1].grid.Filled(2, 1));
  EXPECT_FALSE(file.pictures[1].grid.Filled(2, 0));
}

TEST(ParsePictureFile, GridRowsMayStartWithHash) {
  // Inside a grid a leading '#' is a filled cell, not the start of a comment.
  const PictureFile file = ParsePictureFile("= full\n##\n##\n", 2);
  ASSERT_EQ(file.pictures.size(), 1u);
  EXPECT_EQ(file.pictures[0].grid.FilledCount(), 4);
}

struct ProblemCase {
  const char* name;
  std::string text;
  std::size_t line;
  std::string message;
};

class PictureProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(PictureProblemTest, NamesTheLine) {
  const ProblemCase& c = GetParam();
  const PictureFile file = ParsePictureFile(c.text, 2);
  // Stops here on an empty list, since the next checks index its first element.
  ASSERT_FALSE(file.problems.empty());
  EXPECT_EQ(file.problems[0].line, c.line);
  EXPECT_NE(file.problems[0].message.find(c.message), std::string::npos)
      << file.problems[0].message;
  // The good picture around the bad one still comes through.
  ASSERT_FALSE(file.pictures.empty());
  EXPECT_EQ(file.pictures.back().name, "good");
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, PictureProblemTest,
    ::testing::Values(
        ProblemCase{"ShortRow", "= bad\n#\n##\n\n= good\n#.\n.#\n", 2, "has 1 cells, expected 2"},
        ProblemCase{"WrongCharacter", "= bad\n#x\n##\n\n= good\n#.\n.#\n", 2, "'x' in column 2"},
        ProblemCase{"TooFewRows", "= bad\n##\n\n= good\n#.\n.#\n", 1, "has 1 rows, expected 2"},
        ProblemCase{"TooManyRows", "= bad\n##\n#.\n.#\n\n= good\n#.\n.#\n", 4, "more than 2 rows"},
        ProblemCase{"BadName", "= Bad_Name\n##\n#.\n\n= good\n#.\n.#\n", 1,
                    "lowercase letters, digits and hyphens"},
        ProblemCase{"RepeatedName", "= good\n##\n#.\n\n= good\n#.\n.#\n", 5, "used twice"},
        ProblemCase{"StrayText", "hello\n\n= good\n#.\n.#\n", 1, "expected a picture header"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace levels_tool
