/*
 * Checks the option rules without opening a scene: the check box table, the copying of ticks to
 * and from the model, saving, and the orientation locks. The table fixes the order, key and model
 * field that the other functions work by, so its test spells out each row. The saving tests pass
 * one alternating pattern to SaveOptions, first with a store that logs calls, then with a SQLite
 * file that is reopened. The model fields are static and outlive a test, so the test that changes
 * them puts them back.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/application_model.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/store/sqlite_preference_store.h"
#include "shell/options/option_checkboxes.h"

namespace shell {
namespace {

using platform::Color;

// Records every write and save in order, so a test can see where the saves fall.
class RecordingStore : public platform::MemoryPreferenceStore {
 public:
  // Writes and saves share one list because their relative order is what gets compared. Entries
  // look like "int LockX=0", "string TileColor=0.25,0.5,1,1" or "save".
  std::vector<std::string> events;

  void SetInt(std::string_view key, int value) override {
    events.push_back("int " + std::string(key) + "=" + std::to_string(value));
    MemoryPreferenceStore::SetInt(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    events.push_back("string " + std::string(key) + "=" + std::string(value));
    MemoryPreferenceStore::SetString(key, value);
  }
  bool Save() override {
    events.push_back("save");
    return MemoryPreferenceStore::Save();
  }
};

// Ticks indices 0, 2, 4 and so on; the braces leave the odd ones false. Neighbours always differ,
// so a value that slips to the next key or field shows up.
OptionTicks Alternating() {
  OptionTicks ticks{};
  for (std::size_t i = 0; i < ticks.size(); i += 2) ticks[i] = true;
  return ticks;
}

TEST(OptionCheckboxes, TwelveBoxesInTheWriteOrderWithTheirFields) {
  using M = model::ApplicationModel;
  struct Row {
    const char* object;
    const char* key;
    bool* field;
  };
  // The object numbers do not follow the row order: Checkbox3 comes first and Checkbox15 stands
  // before Checkbox14. A row's position is also its index in OptionTicks and its place in the
  // writes.
  const Row expected[] = {
      {"Checkbox3", "SoundsOn", &M::SoundsOn},
      {"Checkbox2", "LockX", &M::LockX},
      {"Checkbox4", "LockFill", &M::LockFill},
      {"Checkbox1", "EasySlide", &M::EasySlide},
      {"Checkbox7", "BlackFonts", &M::BlackFonts},
      {"Checkbox8", "PerTag", &M::PerTag},
      {"Checkbox9", "PreviewMode", &M::PreviewMode},
      {"Checkbox11", "LowFPS", &M::LowFPS},
      {"Checkbox12", "HideLevelName", &M::HideLevelName},
      {"Checkbox13", "ForceLandscape", &M::ForceLandscape},
      {"Checkbox15", "ForcePortrait", &M::ForcePortrait},
      {"Checkbox14", "AlwaysInvert", &M::AlwaysInvert},
  };
  // Stops the test on a different size, so the loop cannot index past the end of the table.
  ASSERT_EQ(OptionCheckboxes().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(OptionCheckboxes()[i].ObjectName, expected[i].object) << i;
    EXPECT_EQ(OptionCheckboxes()[i].Key, expected[i].key) << i;
    // Compares addresses, so it pins which static field a box drives, whatever that field holds.
    EXPECT_EQ(OptionCheckboxes()[i].Field, expected[i].field) << i;
  }
}

TEST(OptionCheckboxes, TicksRoundTripThroughTheModel) {
  // Kept for the last line, which restores the static fields. A failed EXPECT does not leave the
  // test, so the restore still runs.
  const OptionTicks before = CurrentOptionTicks();
  ApplyOptionTicks(Alternating());
  EXPECT_EQ(CurrentOptionTicks(), Alternating());
  // Index 0 is even, so SoundsOn is ticked; index 1 is odd, so LockX is not. Reading the fields
  // directly catches a pair of functions that agree with each other but miss the model.
  EXPECT_TRUE(model::ApplicationModel::SoundsOn);
  EXPECT_FALSE(model::ApplicationModel::LockX);
  ApplyOptionTicks(before);
}

TEST(SaveOptions, AllThirteenValuesAreWrittenBeforeTheOneSave) {
  RecordingStore store;
  ASSERT_TRUE(SaveOptions(store, Alternating(), {0.25f, 0.5f, 1.0f, 1.0f}));
  const std::vector<std::string> expected{"int SoundsOn=1",
                                          "int LockX=0",
                                          "int LockFill=1",
                                          "int EasySlide=0",
                                          "int BlackFonts=1",
                                          "int PerTag=0",
                                          "int PreviewMode=1",
                                          "int LowFPS=0",
                                          "int HideLevelName=1",
                                          "int ForceLandscape=0",
                                          "int ForcePortrait=1",
                                          "int AlwaysInvert=0",
                                          "string TileColor=0.25,0.5,1,1",
                                          "save"};
  // Comparing the whole list also rules out a second save, a repeated write or an extra key.
  EXPECT_EQ(store.events, expected);
}

// One save is one transaction of the file store: after it the file holds exactly the thirteen
// values, and a store dropped before its save (a crash mid-way) leaves the file as it was.
TEST(SaveOptions, TheFileStoreHoldsAllOrNoneOfThem) {
  std::string pattern = ::testing::TempDir() + "options_save_XXXXXX";
  // mkdtemp replaces the X characters in place, so the string names a real directory only after
  // this call.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  const std::string path = (dir / "prefs.sqlite3").string();
  platform::MemoryLog log;
  {
    // The inner scope destroys this store before the next one opens the same path.
    platform::SqlitePreferenceStore store(path, &log);
    ASSERT_TRUE(SaveOptions(store, Alternating(), Color::White()));
  }
  {
    platform::SqlitePreferenceStore crashed(path, &log);
    // 7 is neither 0 nor 1, so an unsaved write that reached the file would fail the value checks
    // below.
    for (const OptionCheckbox& box : OptionCheckboxes()) crashed.SetInt(box.Key, 7);
    // destroyed without a save
  }
  platform::SqlitePreferenceStore reopened(path, &log);
  int keys = 0;
  reopened.ForEach([&](const std::string&, const int*, const std::string*) { ++keys; });
  EXPECT_EQ(keys, 13);
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(reopened.GetInt(OptionCheckboxes()[i].Key, -1), Alternating()[i] ? 1 : 0);
  }
  EXPECT_EQ(reopened.GetString("TileColor"), "1,1,1,1");
  std::filesystem::remove_all(dir);
}

TEST(LockToUntick, TickingOneLockUnticksTheOtherUntickingChangesNothing) {
  struct Case {
    std::string_view tag;
    bool nowTicked;
    ForcedOrientation untick;
  };
  // The result names the other lock, not the tapped one, and nowTicked is the state after the tap.
  // The last two rows use tags that are no locks and expect None.
  const Case cases[] = {
      {"ForceLandscape", true, ForcedOrientation::Portrait},
      {"ForcePortrait", true, ForcedOrientation::Landscape},
      {"ForceLandscape", false, ForcedOrientation::None},
      {"ForcePortrait", false, ForcedOrientation::None},
      {"Checkbox", true, ForcedOrientation::None},
      {"Untagged", false, ForcedOrientation::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LockToUntick(c.tag, c.nowTicked), c.untick) << c.tag << " " << c.nowTicked;
  }
}

}  // namespace
}  // namespace shell
