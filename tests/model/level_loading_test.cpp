/*
 * Tests how text resources become level packs. A test stores lines under a resource name in texts,
 * calls LoadLevelPack with that name and a target pack, or LoadLevels for all packs, and then
 * inspects the static packs of ApplicationModel. A pack keeps, for the sizes 5, 10, 15 and 20, a
 * map of pages with up to 16 levels, a count and a completed count. CompletedLevels has to be
 * filled before loading, because levels are marked solved as their lines are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/application_model.h"
#include "model_fixture.h"

namespace model {
namespace {

using M = ApplicationModel;
using test::MakeLine;

// The line end also follows the last line, so texts built here finish with one.
std::string Join(const std::vector<std::string>& lines, std::string_view end = "\n") {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(end);
  return text;
}

// The ids are the prefix plus an index from 0, while level numbers start at 1, so "p0" is level 1.
std::vector<std::string> Lines(std::string_view prefix, int count, int side) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i)
    lines.push_back(MakeLine(std::string(prefix) + std::to_string(i), side));
  return lines;
}

// A line in the form of pack `number`: packs 1 to 7 carry two extra fields.
std::string PackLine(const std::string& id, int side, int number) {
  return MakeLine(id, side, false, number >= 1 && number <= 7 ? "pic,2" : "");
}

class LevelLoading : public test::ModelTest {};

TEST_F(LevelLoading, NumbersEachSizeSeparatelyInResourceOrder) {
  // The 10x10 line stands between a3 and a4 to show that it takes no number from the 5x5 levels:
  // a4 is still number 4.
  texts.Set("levels", Join({MakeLine("a1", 5), MakeLine("a2", 5), MakeLine("a3", 5),
                            MakeLine("b1", 10), MakeLine("a4", 5), MakeLine("a5", 5, true)}));
  M::LoadLevelPack("levels", M::OriginalPack);
  const LevelPackData& pack = M::OriginalPack;
  EXPECT_EQ(pack.Levels5x5Count, 5u);
  EXPECT_EQ(pack.Levels10x10Count, 1u);
  EXPECT_EQ(pack.Levels15x15Count, 0u);
  // A size without levels has no page at all, not an empty page 0, so look a page up only after
  // checking that it exists.
  EXPECT_TRUE(pack.Levels15x15.empty());
  const LevelPage& page = pack.Levels5x5.at(0);
  ASSERT_EQ(page.size(), 5u);
  for (std::size_t i = 0; i < page.size(); ++i) {
    EXPECT_EQ(page[i].LevelNumber, i + 1);
    EXPECT_EQ(page[i].ID, "a" + std::to_string(i + 1));
    EXPECT_EQ(page[i].Size, 5);
  }
  EXPECT_EQ(pack.Levels10x10.at(0).at(0).LevelNumber, 1u);
  EXPECT_EQ(pack.Levels10x10.at(0).at(0).ID, "b1");
}

TEST_F(LevelLoading, SplitsPagesOfSixteen) {
  struct Case {
    int count;
    std::vector<std::size_t> pageSizes;
  };
  // The counts lie on both sides of the page limit: 16 must not open an empty second page, and the
  // 17th level starts one.
  const Case cases[] = {{1, {1}}, {16, {16}}, {17, {16, 1}}, {32, {16, 16}}, {33, {16, 16, 1}}};
  for (const int side : {5, 10, 15, 20}) {
    for (const Case& c : cases) {
      texts.Set("levelpack12", Join(Lines("p", c.count, side)));
      // The same pack is filled again for each case, so the counts hold only because loading
      // clears the pack first.
      M::LoadLevelPack("levelpack12", M::LevelPack12);
      const SizeLevels sized = M::LevelPack12.OfSize(side);
      EXPECT_EQ(*sized.Count, static_cast<std::uint32_t>(c.count));
      ASSERT_EQ(sized.Pages->size(), c.pageSizes.size()) << side << " x" << c.count;
      // Declared outside the page loop because numbering runs on across pages: the second page
      // starts with level 17.
      std::uint32_t expectedNumber = 1;
      int index = 0;
      for (const auto& [pageIndex, page] : *sized.Pages) {
        EXPECT_EQ(pageIndex, index);
        EXPECT_EQ(page.size(), c.pageSizes[static_cast<std::size_t>(index)]);
        for (const LevelData& level : page) EXPECT_EQ(level.LevelNumber, expectedNumber++);
        ++index;
      }
    }
  }
}

TEST_F(LevelLoading, SkippedLinesTakeNoLevelNumber) {
  // Between the two good lines stand an empty one, one with too few fields, one with an unreadable
  // cell and one of side 7, whose 49 cells match no supported size.
  texts.Set("levelpack4",
            Join({MakeLine("one", 5, false, "pic,2"), "", "short,x",
                  MakeLine("badcell", 5, false, "pic,z").replace(20, 1, "?"),
                  MakeLine("nosize", 7, false, "pic,1"), MakeLine("two", 5, true, "pic,3")}));
  M::LoadLevelPack("levelpack4", M::LevelPack4);
  const LevelPage& page = M::LevelPack4.Levels5x5.at(0);
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0].ID, "one");
  EXPECT_EQ(page[1].ID, "two");
  // The four skipped lines leave no gap, so the sixth line becomes level 2.
  EXPECT_EQ(page[1].LevelNumber, 2u);
  // The raw text is kept without the two extra fields.
  EXPECT_EQ(page[1].RawData, MakeLine("two", 5, true));
  // Skipping a line is silent; a log message is expected only for a resource that cannot be read.
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(LevelLoading, EveryLineEndingGivesTheSameLevels) {
  for (const char* end : {"\n", "\r", "\r\n"}) {
    for (const bool markAtEnd : {false, true}) {
      // "\r\n" has to count as one line end, and the form without a final mark must not lose the
      // last level.
      std::string text = MakeLine("x", 5) + end + MakeLine("y", 10) + end + MakeLine("z", 5);
      if (markAtEnd) text += end;
      texts.Set("levels", text);
      M::LoadLevelPack("levels", M::OriginalPack);
      EXPECT_EQ(M::OriginalPack.Levels5x5Count, 2u);
      EXPECT_EQ(M::OriginalPack.Levels10x10Count, 1u);
      // Comparing the raw text of the last level also shows that no stray carriage return is left
      // on it.
      EXPECT_EQ(M::OriginalPack.Levels5x5.at(0).at(1).RawData, MakeLine("z", 5));
    }
  }
}

TEST_F(LevelLoading, MarksSolvedLevelsAndCountsThemPerSize) {
  // "elsewhere" matches no line of the pack, so it must not show up in the counts.
  M::CompletedLevels = {"s5", "s10a", "s10b", "s20", "elsewhere"};
  texts.Set("levelpack9",
            Join({MakeLine("s5", 5), MakeLine("u5", 5), MakeLine("s10a", 10),
                  MakeLine("s10b", 10, true), MakeLine("u15", 15), MakeLine("s20", 20)}));
  M::LoadLevelPack("levelpack9", M::LevelPack9);
  const LevelPackData& pack = M::LevelPack9;
  EXPECT_EQ(pack.Levels5x5Completed, 1);
  // The completed count is kept per size, so the two solved 10x10 levels do not touch the 5x5
  // count of 1.
  EXPECT_EQ(pack.Levels10x10Completed, 2);
  EXPECT_EQ(pack.Levels15x15Completed, 0);
  EXPECT_EQ(pack.Levels20x20Completed, 1);
  EXPECT_TRUE(pack.Levels5x5.at(0)[0].Solved);
  EXPECT_FALSE(pack.Levels5x5.at(0)[1].Solved);
  EXPECT_FALSE(pack.Levels15x15.at(0)[0].Solved);
  // Other packs are untouched.
  EXPECT_EQ(M::OriginalPack.Levels5x5Completed, 0);
}

TEST_F(LevelLoading, ReloadingReplacesThePackInsteadOfAddingToIt) {
  M::CompletedLevels = {"a"};
  texts.Set("levelpack2", Join({MakeLine("a", 5, false, "p,1"), MakeLine("b", 5, false, "p,1")}));
  M::LoadLevelPack("levelpack2", M::LevelPack2);
  M::LoadLevelPack("levelpack2", M::LevelPack2);
  EXPECT_EQ(M::LevelPack2.Levels5x5Count, 2u);
  // The solved level is met in both loads, so a completed count that was not reset would be 2
  // here.
  EXPECT_EQ(M::LevelPack2.Levels5x5Completed, 1);
  ASSERT_EQ(M::LevelPack2.Levels5x5.size(), 1u);
  EXPECT_EQ(M::LevelPack2.Levels5x5.at(0).size(), 2u);
}

TEST_F(LevelLoading, SolvedLevelsCountInThePackBeingFilled) {
  M::CompletedLevels = {"a"};
  // The resource name and the target pack differ on purpose: solved levels must be counted in the
  // pack passed in, not in the one the name suggests.
  texts.Set("levelpack3", Join({MakeLine("a", 5, false, "p,1")}));
  M::LoadLevelPack("levelpack3", M::LevelPack5);
  EXPECT_EQ(M::LevelPack5.Levels5x5Completed, 1);
  EXPECT_EQ(M::LevelPack3.Levels5x5Completed, 0);
}

TEST_F(LevelLoading, MissingResourceIsLoggedAndTheOtherPacksStillLoad) {
  for (int number = 1; number <= 15; ++number) {
    // Pack 6 is left out here and gets its own text below, which is removed again before
    // LoadLevels runs.
    if (number == 6) continue;
    texts.Set("levelpack" + std::to_string(number),
              PackLine("p" + std::to_string(number), 5, number));
  }
  texts.Set("levels", MakeLine("orig", 10));
  // A stale level in pack 6 must not survive a failed read.
  texts.Set("levelpack6", MakeLine("old", 5, false, "a,b"));
  M::LoadLevelPack("levelpack6", M::LevelPack6);
  texts.Remove("levelpack6");

  M::LoadLevels();
  // One unreadable pack does not stop the model from counting as loaded.
  EXPECT_TRUE(M::Loaded);
  // Exactly one message is expected, so the other fourteen packs and the original one load without
  // logging.
  EXPECT_EQ(log.Messages(), std::vector<std::string>{"levels not found or not readable"});
  // The pack is cleared even when its text cannot be read, so the level loaded above is gone.
  EXPECT_TRUE(M::LevelPack6.Levels5x5.empty());
  EXPECT_EQ(M::LevelPack6.Levels5x5Count, 0u);
  for (int number = 1; number <= 15; ++number) {
    if (number == 6) continue;
    const LevelPackData& pack = M::GetPack(static_cast<PackType>(number));
    ASSERT_EQ(pack.Levels5x5Count, 1u) << number;
    EXPECT_EQ(pack.Levels5x5.at(0)[0].ID, "p" + std::to_string(number));
  }
  EXPECT_EQ(M::OriginalPack.Levels10x10.at(0)[0].ID, "orig");
}

TEST_F(LevelLoading, LoadLevelsRunsOncePerRun) {
  texts.Set("levels", MakeLine("first", 5));
  M::LoadLevels();
  // The changed text would give two levels if the second call read it, but the first call has
  // already marked the model as loaded.
  texts.Set("levels", MakeLine("first", 5) + "\n" + MakeLine("second", 5));
  M::LoadLevels();
  EXPECT_EQ(M::OriginalPack.Levels5x5Count, 1u);
}

TEST_F(LevelLoading, LevelsKeepTheirAddressesOnceLoaded) {
  texts.Set("levels", Join(Lines("k", 40, 5)));
  M::LoadLevelPack("levels", M::OriginalPack);
  std::vector<const LevelData*> seen;
  for (const auto& [index, page] : M::OriginalPack.Levels5x5) {
    for (const LevelData& level : page) {
      // The size before the push is the index of the current level, so ids must run from k0 to k39
      // over pages of 16, 16 and 8.
      EXPECT_EQ(level.ID, "k" + std::to_string(seen.size()));
      seen.push_back(&level);
    }
  }
  EXPECT_EQ(seen.size(), 40u);
}

TEST_F(LevelLoading, ClearingAPackForgetsTheOpenedLevelInIt) {
  texts.Set("levels", MakeLine("open", 5));
  texts.Set("levelpack8", MakeLine("other", 5));
  M::LoadLevelPack("levels", M::OriginalPack);
  M::LoadLevelPack("levelpack8", M::LevelPack8);
  // The model keeps a pointer to this very level inside the pack, not a copy, so the pointer is
  // good only while the pack's pages live.
  M::SetLoadedLevel(M::OriginalPack.Levels5x5.at(0)[0]);
  EXPECT_EQ(M::LevelID, "open");
  // Compares pointers: the model shares the cell data of the opened level.
  EXPECT_EQ(M::Data, M::LoadedLevelData->Data);

  M::LoadLevelPack("levelpack8", M::LevelPack8);  // another pack: the opened level stays
  EXPECT_EQ(M::LoadedLevelData, &M::OriginalPack.Levels5x5.at(0)[0]);

  M::LoadLevelPack("levels", M::OriginalPack);
  // Reloading clears the pack and destroys the opened level. The pointers to it and its id must be
  // reset, or they would refer to a level that no longer exists, even though the text is the same.
  EXPECT_EQ(M::LoadedLevelData, nullptr);
  EXPECT_EQ(M::Data, nullptr);
  EXPECT_TRUE(M::LevelID.empty());
}

TEST_F(LevelLoading, LookupsMapPacksAndDifficulties) {
  for (int number = 1; number <= 15; ++number) {
    const std::string name = "levelpack" + std::to_string(number);
    // The levels have side 15, so they land in the 15x15 pages that are checked further down.
    texts.Set(name, PackLine(name, 15, number));
    M::LoadLevelPack(name, M::GetPack(static_cast<PackType>(number)));
  }
  EXPECT_EQ(&M::GetPack(PackType::Original), &M::OriginalPack);
  EXPECT_EQ(&M::GetPack(PackType::PlayerPack1), &M::LevelPack1);
  EXPECT_EQ(&M::GetPack(PackType::PlayerPack15), &M::LevelPack15);
  EXPECT_EQ(M::LevelPack11.Levels15x15.at(0)[0].ID, "levelpack11");

  // A member pointer lets one table name the page map expected for a difficulty without tying it
  // to a pack.
  struct Case {
    DifficultyType difficulty;
    PageMap LevelPackData::*pages;
  };
  const Case cases[] = {{DifficultyType::VeryEasy, &LevelPackData::Levels5x5},
                        {DifficultyType::Easy, &LevelPackData::Levels10x10},
                        {DifficultyType::Moderate, &LevelPackData::Levels15x15},
                        {DifficultyType::Hard, &LevelPackData::Levels20x20}};
  for (const Case& c : cases) {
    const SizeLevels sized = M::GetLevels(PackType::PlayerPack4, c.difficulty);
    // Comparing addresses shows that the lookup hands out the pack's own map and not a copy.
    EXPECT_EQ(sized.Pages, &(M::LevelPack4.*c.pages));
  }
  EXPECT_EQ(*M::GetLevels(PackType::PlayerPack4, DifficultyType::Moderate).Count, 1u);
  // Tutorial has no board size in a pack, so the result tests as false; check it before following
  // its pointers.
  EXPECT_FALSE(M::GetLevels(PackType::PlayerPack4, DifficultyType::Tutorial));
}

TEST_F(LevelLoading, ClearAllDataOnAPackZeroesEverything) {
  LevelPackData pack;
  // Clearing a pack that was never filled must work as well.
  pack.ClearAllData();
  EXPECT_TRUE(pack.Levels5x5.empty());
  EXPECT_EQ(pack.Levels20x20Count, 0u);

  M::CompletedLevels = {"c"};
  texts.Set("levels", Join({MakeLine("c", 20), MakeLine("d", 10)}));
  M::LoadLevelPack("levels", M::OriginalPack);
  const PageMap* map = &M::OriginalPack.Levels20x20;
  M::OriginalPack.ClearAllData();
  // The maps are emptied in place, so a pointer to one taken before the clear still points to the
  // pack's map.
  EXPECT_EQ(&M::OriginalPack.Levels20x20, map);
  for (const int side : {5, 10, 15, 20}) {
    const SizeLevels sized = M::OriginalPack.OfSize(side);
    EXPECT_TRUE(sized.Pages->empty());
    EXPECT_EQ(*sized.Count, 0u);
    EXPECT_EQ(*sized.Completed, 0);
  }
}

TEST_F(LevelLoading, SetDataFillsTheRecordAndCountsInThePackOfItsType) {
  M::CompletedLevels = {"set"};
  LevelData level;
  // Filling a single record counts a solved level in the pack of the given type, although the
  // level is not added to that pack's pages.
  EXPECT_TRUE(level.SetData(MakeLine("set", 10, true), PackType::PlayerPack13));
  EXPECT_EQ(level.ID, "set");
  EXPECT_EQ(level.Size, 10);
  EXPECT_TRUE(level.Solved);
  EXPECT_EQ(level.RawData, MakeLine("set", 10, true));
  EXPECT_EQ(M::LevelPack13.Levels10x10Completed, 1);

  LevelData broken;
  // The id is among the completed ones, but the line has only two cells. It must be refused before
  // anything is stored or counted, so the completed count stays 1.
  EXPECT_FALSE(broken.SetData("set,1,0", PackType::PlayerPack13));
  EXPECT_TRUE(broken.ID.empty());
  EXPECT_EQ(broken.Data, nullptr);
  EXPECT_EQ(M::LevelPack13.Levels10x10Completed, 1);
}

TEST_F(LevelLoading, CreateTextureShowsRowZeroAtTheTop) {
  // Only the top-left cell (column 0, row 0) and the cell at column 2, row 4 are filled.
  std::string line = "tex";
  // Cells are listed column by column, so cell k is column k / 5 and row k % 5; 2 * 5 + 4 = 14 is
  // column 2, row 4.
  for (int k = 0; k < 25; ++k) line += (k == 0 || k == 2 * 5 + 4) ? ",1" : ",0";
  LevelData level;
  ASSERT_TRUE(level.SetData(line, PackType::Original));
  // Reading the line does not make a picture; it exists only after CreateTexture.
  EXPECT_EQ(level.Texture, nullptr);
  level.CreateTexture();
  ASSERT_NE(level.Texture, nullptr);
  const platform::Picture& picture = *level.Texture;
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(picture.Height(), 5);
  // Nearest filtering keeps the cells sharp when the small picture is drawn larger, and clamping
  // stops opposite edges from bleeding into each other.
  EXPECT_EQ(picture.Filter(), platform::FilterMode::Nearest);
  EXPECT_EQ(picture.Wrap(), platform::WrapMode::Clamp);
  const platform::Color32 black{0, 0, 0, 255};
  const platform::Color32 white{255, 255, 255, 255};
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 5; ++y) {
      // Picture rows count from the bottom, so y = 4 - row: row 0 is found at y 4 and row 4 at y
      // 0.
      const bool filled = (x == 0 && y == 4) || (x == 2 && y == 0);
      EXPECT_EQ(picture.GetPixel(x, y), filled ? black : white) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace model
