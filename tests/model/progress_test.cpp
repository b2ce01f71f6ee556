/*
 * Follows progress from the stored record to the solved marks. LoadCompletedLevels turns the
 * comma-separated "CompletedLevels" string into a set of IDs, and LoadLevels then marks and counts
 * the levels whose ID is in it, so the record has to be loaded first. ClearAllData must take back
 * both the stored and the loaded state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/application_model.h"
#include "model_fixture.h"

namespace model {
namespace {

using M = ApplicationModel;
using test::MakeLine;

class Progress : public test::ModelTest {};

// Empty pieces count as IDs, so an empty record gives a set holding one empty string, unlike a
// missing record, which gives an empty set.
TEST_F(Progress, CompletedLevelsHoldsEveryPieceOnce) {
  struct Case {
    const char* record;
    std::set<std::string, std::less<>> ids;
  };
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}}, {"a", {"a"}},       {"a,b,a,b", {"a", "b"}}, {"", {""}},
      {"a,,b", {"a", "", "b"}},   {",a,", {"", "a"}},
  };
  for (const Case& c : cases) {
    prefs.SetString("CompletedLevels", c.record);
    // A leftover entry shows that loading replaces the set instead of adding to it.
    M::CompletedLevels = {"stale"};
    M::LoadCompletedLevels();
    EXPECT_EQ(M::CompletedLevels, c.ids) << c.record;
  }
}

TEST_F(Progress, NoRecordMeansNothingIsSolved) {
  M::CompletedLevels = {"stale"};
  M::LoadCompletedLevels();
  EXPECT_TRUE(M::CompletedLevels.empty());
}

// Each pack keeps its own count per size. "x" is not in the record, so the original pack counts
// one of its two 5x5 levels.
TEST_F(Progress, LoadedPacksMarkAndCountTheRecordedLevels) {
  prefs.SetString("CompletedLevels", "a,b,c");
  texts.Set("levels", MakeLine("a", 5) + "\n" + MakeLine("x", 5) + "\n" + MakeLine("b", 15));
  texts.Set("levelpack10", MakeLine("c", 20, true));
  M::LoadCompletedLevels();
  M::LoadLevels();
  EXPECT_TRUE(M::OriginalPack.Levels5x5.at(0)[0].Solved);
  EXPECT_FALSE(M::OriginalPack.Levels5x5.at(0)[1].Solved);
  EXPECT_EQ(M::OriginalPack.Levels5x5Completed, 1);
  EXPECT_EQ(M::OriginalPack.Levels15x15Completed, 1);
  EXPECT_EQ(M::LevelPack10.Levels20x20Completed, 1);
  EXPECT_TRUE(M::LevelPack10.Levels20x20.at(0)[0].Solved);
}

// Fills preferences, packs and the loaded level first, so that each check after the clear has
// something to lose.
TEST_F(Progress, ClearAllDataReturnsToAFirstRun) {
  prefs.SetString("CompletedLevels", "a");
  prefs.SetString("a", "1,0,2");
  prefs.SetInt("LockX", 0);
  prefs.SetString("TileColor", "1,0,0,1");
  texts.Set("levels", MakeLine("a", 5));
  M::LoadCompletedLevels();
  M::LoadLevels();
  M::SetLoadedLevel(M::OriginalPack.Levels5x5.at(0)[0]);
  const int savesBefore = prefs.SaveCount();

  M::ClearAllData();

  bool anyKey = false;
  prefs.ForEach([&](const std::string&, const int*, const std::string*) { anyKey = true; });
  EXPECT_FALSE(anyKey);
  // The whole clear costs one save, however many keys it removes.
  EXPECT_EQ(prefs.SaveCount(), savesBefore + 1);
  EXPECT_FALSE(M::Loaded);
  EXPECT_TRUE(M::CompletedLevels.empty());
  EXPECT_EQ(M::LoadedLevelData, nullptr);
  EXPECT_EQ(M::Data, nullptr);
  for (int number = 0; number < kPackCount; ++number) {
    const LevelPackData& pack = M::GetPack(static_cast<PackType>(number));
    EXPECT_TRUE(pack.Levels5x5.empty());
    EXPECT_EQ(pack.Levels5x5Count, 0u);
    EXPECT_EQ(pack.Levels5x5Completed, 0);
  }

  // The next title screen reads everything again as on a first run.
  M::LoadCompletedLevels();
  // The level texts outlive the clear, so "a" is found again, now unsolved because its record is
  // gone.
  M::LoadLevels();
  EXPECT_TRUE(M::Loaded);
  EXPECT_FALSE(M::OriginalPack.Levels5x5.at(0)[0].Solved);
  EXPECT_EQ(M::OriginalPack.Levels5x5Completed, 0);
}

}  // namespace
}  // namespace model
