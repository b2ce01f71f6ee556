/*
 * Builds level packs from picture source text and checks the result at three points: the findings
 * about rejected pictures, the order, ids and grades of the levels kept, and the text written for
 * each pack. One test closes the circle by loading that text through the level loader and running
 * the level checks on it. The source list is shared, so its block order and line count decide the
 * line numbers expected in the findings.
 */
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "model/level_reader.h"
#include "platform/text_resources.h"
#include "tools/level_rules.h"
#include "tools/level_set.h"
#include "tools/pack_builder.h"

namespace levels_tool {
namespace {

using testing::GoodPictures;

std::string Block(const std::string& name, const SquarePicture& picture) {
  return "= " + name + " | hand\n" + picture.ToRows() + "\n";
}

// Easy (a plus) and harder (a heart) pictures, plus pictures that break each rule.
std::vector<PictureSource> Sources() {
  const auto& p = GoodPictures();
  SquarePicture diagonal(5);
  for (int i = 0; i < 5; ++i) diagonal.Set(i, i, true);
  SquarePicture dot(5);
  // One cell of 25 is the 4.0 % named in the finding.
  dot.Set(2, 2, true);
  return {
      {0, 5, "original/5.pics",
       Block("zz-heart", p[0]) + Block("frame", p[2]) + Block("plus", p[3]) +
           Block("diagonal", diagonal) + Block("dot", dot)},
      {3, 5, "pack3/5.pics", Block("house", p[1]) + Block("again", p[2])},
      {9, 5, "pack9/5.pics", Block("stairs", p[4])},
  };
}

TEST(LevelIdFor, IsStableAndNeverAKey) {
  // Pack 0 joins its letter and the size without a hyphen; the other packs put their number first
  // and then the size.
  EXPECT_EQ(LevelIdFor(PackByNumber(0), 5, "heart"), "o5-heart");
  EXPECT_EQ(LevelIdFor(PackByNumber(3), 10, "cat"), "p3-10-cat");
  EXPECT_EQ(LevelIdFor(PackByNumber(15), 20, "x"), "p15-20-x");
}

TEST(BuildPacks, KeepsGoodPicturesAndRejectsEachFault) {
  const BuildOutcome outcome = BuildPacks(Sources());
  std::vector<std::string> messages;
  for (const Finding& f : outcome.findings) messages.push_back(FormatFinding(f));
  auto mentions = [&](const std::string& part) {
    for (const std::string& m : messages) {
      if (m.find(part) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(mentions("original/5.pics:22: error: picture \"diagonal\" has more than one"));
  EXPECT_TRUE(mentions("original/5.pics:29: error: picture \"dot\" is 4.0 % filled"));
  // The frame was already used in pack 0, so repeats are found across packs and not just within
  // one source file.
  EXPECT_TRUE(mentions("pack3/5.pics:8: error: picture \"again\" repeats \"frame\""));

  const auto& original = outcome.packs[0].by_size[0];
  // Five pictures go in; the diagonal and the dot are rejected, which leaves three.
  ASSERT_EQ(original.size(), 3u);
  for (const BuiltLevel& level : original) EXPECT_EQ(level.id, "o5-" + level.name);
  for (std::size_t i = 1; i < original.size(); ++i) {
    EXPECT_LE(original[i - 1].score, original[i].score) << "easier first";
  }
  EXPECT_EQ(outcome.packs[3].by_size[0].size(), 1u);
  EXPECT_EQ(outcome.packs[3].by_size[0][0].id, "p3-5-house");
}

TEST(BuildPacks, IgnoresTheOrderOfTheSourceFile) {
  std::vector<PictureSource> reversed = Sources();
  const auto& p = GoodPictures();
  // Lists the three accepted pictures backwards. The two rejected ones can be left out because
  // they never reach the pack text that is compared.
  reversed[0].text = Block("plus", p[3]) + Block("frame", p[2]) + Block("zz-heart", p[0]);
  const BuildOutcome a = BuildPacks(Sources());
  const BuildOutcome b = BuildPacks(reversed);
  for (int n = 0; n < kPackCount; ++n) {
    EXPECT_EQ(FormatPackText(a.packs[n]), FormatPackText(b.packs[n])) << n;
  }
}

TEST(FormatPackText, WritesLinesTheGameLoadsAndTheCheckAccepts) {
  const BuildOutcome outcome = BuildPacks(Sources());
  platform::MemoryTextResources resources;
  for (const BuiltPack& pack : outcome.packs) {
    // Stores each text under its pack's resource name, which is how the loader finds it below.
    resources.Set(std::string(pack.info.resource), FormatPackText(pack));
  }
  const std::string pack3 = FormatPackText(outcome.packs[3]);
  // rfind with position 0 matches only at the start, so this is a prefix test. Pack 9 below gets
  // no name or grade, and its line is compared whole.
  EXPECT_EQ(pack3.rfind("p3-5-house,house,1,", 0), 0u) << pack3;  // name and grade follow
  const std::string pack9 = FormatPackText(outcome.packs[9]);
  EXPECT_EQ(pack9, "p9-5-stairs," + GoodPictures()[4].ToLevelCells() + "\n");

  const LevelSet set = LoadLevelSet(resources, "built");
  for (const LoadedPack& pack : set.packs) EXPECT_TRUE(pack.skipped.empty());
  EXPECT_EQ(set.Find(0)->levels.size(), 3u);
  // The raw data holds the id and cells only; the name and grade written to the pack text are gone
  // after loading.
  EXPECT_EQ(set.Find(3)->levels.at(0).level.RawData,
            "p3-5-house," + GoodPictures()[1].ToLevelCells());
  std::vector<Finding> findings = CheckLevelSet(set, {});
  for (const Finding& f : findings) ADD_FAILURE() << FormatFinding(f);
}

TEST(FormatPackText, GradesRiseFromOneToFive) {
  // Full rows only: always line-solvable, distinct for distinct row sets.
  std::string text;
  // Each bit of the mask fills one row, so mask 5 (binary 101) fills rows 0 and 2. Masks 1 to 10
  // fill one to three rows, which is 20 to 60 % of the grid.
  for (int mask = 1; mask <= 10; ++mask) {
    SquarePicture picture(5);
    for (int r = 0; r < 5; ++r) {
      if ((mask >> r) & 1) {
        for (int c = 0; c < 5; ++c) picture.Set(c, r, true);
      }
    }
    text += Block("rows" + std::to_string(mask), picture);
  }
  const BuildOutcome outcome = BuildPacks({{1, 5, "pack1/5.pics", text}});
  for (const Finding& f : outcome.findings) ADD_FAILURE() << FormatFinding(f);
  const auto& levels = outcome.packs[1].by_size[0];
  ASSERT_EQ(levels.size(), 10u);
  EXPECT_EQ(levels.front().grade, 1);
  EXPECT_EQ(levels.back().grade, 5);
  // Neighbours may share a grade, as ten levels have only five to go round, but it may never fall.
  for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_LE(levels[i - 1].grade, levels[i].grade);
}

}  // namespace
}  // namespace levels_tool
