// The browser's store is one JSON record: what a save writes must read back whole, and a
// damaged record must start an empty store rather than a broken one.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/web/indexeddb_preference_store.h"

namespace {

using platform::web::IndexedDbPreferenceStore;

TEST(IndexedDbStore, ASavedRecordReadsBackWhole) {
  platform::MemoryLog log;
  IndexedDbPreferenceStore first("", &log);
  first.SetInt("LockX", 1);
  first.SetString("o5-window", "0,1,2\n\"quoted\"");
  first.SetInt("V0", -3);
  ASSERT_TRUE(first.Save());
  IndexedDbPreferenceStore second(first.Serialized(), &log);
  EXPECT_EQ(second.GetInt("LockX"), 1);
  EXPECT_EQ(second.GetString("o5-window"), "0,1,2\n\"quoted\"");
  EXPECT_EQ(second.GetInt("V0"), -3);
  EXPECT_EQ(second.Serialized(), first.Serialized());
  EXPECT_TRUE(log.Messages().empty());
}

struct DamagedCase {
  const char* json;
  bool logged;
  int entries;
};

class IndexedDbStoreDamage : public testing::TestWithParam<DamagedCase> {};

TEST_P(IndexedDbStoreDamage, KeepsWhatIsUsable) {
  platform::MemoryLog log;
  IndexedDbPreferenceStore store(GetParam().json, &log);
  int entries = 0;
  store.ForEach([&](const std::string&, const int*, const std::string*) { ++entries; });
  EXPECT_EQ(entries, GetParam().entries);
  EXPECT_EQ(!log.Messages().empty(), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(
    Records, IndexedDbStoreDamage,
    testing::Values(DamagedCase{"{\"a\": {\"int\": 1", true, 0},               // cut short
                    DamagedCase{"[1, 2]", true, 0},                            // not an object
                    DamagedCase{"{\"a\": 5, \"b\": {\"int\": 2}}", false, 1},  // odd entry
                    DamagedCase{"{\"a\": {\"int\": 99999999999}}", false, 0},  // beyond int
                    DamagedCase{"{\"a\": {\"string\": 7}}", false, 0}));

}  // namespace
