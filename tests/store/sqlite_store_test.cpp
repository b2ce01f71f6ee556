/*
 * Runs the preference store against real SQLite files and checks what ends up on disk. The usual
 * path is that one store object makes changes and calls Save, its block ends, and a second object
 * opened on the same path is read, so the values seen there came from the file. Entries turns a
 * store into a list of text, letting one comparison cover keys, kinds and values together. The
 * fixture supplies a fresh folder and an in-memory log, and its stores share that log. Changes
 * made without a Save are expected to be lost.
 */
#include "platform/store/sqlite_preference_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "temp_dir.h"

namespace {

using platform::MemoryLog;
using platform::SqlitePreferenceStore;

// Stores are given a pointer to log_ and a file inside dir_, so they must not outlive the fixture.
// Tests keep them as locals or temporaries, which are gone before these members are destroyed and
// the folder is removed.
class SqliteStoreTest : public ::testing::Test {
 protected:
  std::string Path() const { return dir_.File("prefs.sqlite3"); }
  // Returning an unnamed temporary lets C++17 build the store directly in the caller's variable,
  // with no copy or move.
  SqlitePreferenceStore Open() { return SqlitePreferenceStore(Path(), &log_); }

  store_test::TempDir dir_;
  MemoryLog log_;
};

// Every entry as "key=i:1" or "key=s:text", in ForEach order.
std::vector<std::string> Entries(const platform::PreferenceStore& store) {
  std::vector<std::string> out;
  store.ForEach([&](const std::string& key, const int* i, const std::string* s) {
    // An entry has exactly one of the two pointers set, and which one it is tells the kind.
    EXPECT_TRUE((i == nullptr) != (s == nullptr)) << key;
    out.push_back(key + "=" + (i != nullptr ? "i:" + std::to_string(*i) : "s:" + *s));
  });
  return out;
}

TEST_F(SqliteStoreTest, SavedValuesSurviveReopening) {
  {
    SqlitePreferenceStore store(Path(), &log_);
    EXPECT_TRUE(store.IsBackedByFile());
    store.SetInt("LockX", 1);
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int, so
    // -2147483648 would be an expression of a wider type.
    store.SetInt("Negative", -2147483647 - 1);
    store.SetInt("Big", 2147483647);
    store.SetString("CompletedLevels", "0-1,0-2");
    store.SetString("Empty", "");
    EXPECT_TRUE(store.HasPendingChanges());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingChanges());
  }
  SqlitePreferenceStore store(Path(), &log_);
  // The keys were set in another order; the list expects them back sorted, from "Big" to
  // "Negative".
  EXPECT_EQ(Entries(store),
            (std::vector<std::string>{"Big=i:2147483647", "CompletedLevels=s:0-1,0-2",
                                      "Empty=s:", "LockX=i:1", "Negative=i:-2147483648"}));
  // An empty string is a stored value, so the key exists. Only an absent key falls back to the
  // caller's default, as the next lines check.
  EXPECT_TRUE(store.HasKey("Empty"));
  EXPECT_FALSE(store.HasKey("Missing"));
  EXPECT_EQ(store.GetInt("Missing", 7), 7);
  EXPECT_EQ(store.GetString("Missing", "x"), "x");
  // Creating the file, saving and reopening are all normal work and must log nothing.
  EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(SqliteStoreTest, IntsAndStringsShareOneKeySpace) {
  // Each case writes the same key twice, the second kind replacing the first, and checks the
  // result both before and after a reopen.
  struct Case {
    const char* name;
    bool firstIsInt;
  };
  for (const Case& c : {Case{"int then string", true}, Case{"string then int", false}}) {
    SCOPED_TRACE(c.name);
    // Both cases use the same path, so the file left by the first is removed before the second. On
    // the first pass there is nothing to remove, which is not an error.
    std::filesystem::remove(Path());
    // With firstIsInt the string "5" is the final value, otherwise the int 5. The text looks like
    // a number on purpose: GetInt must still give the default -1 rather than convert it, and
    // GetString must not turn the int into text.
    const auto check = [&](const SqlitePreferenceStore& store) {
      EXPECT_TRUE(store.HasKey("k"));
      if (c.firstIsInt) {
        EXPECT_EQ(store.GetString("k"), "5");
        EXPECT_EQ(store.GetInt("k", -1), -1);  // a string is not read as an int
      } else {
        EXPECT_EQ(store.GetInt("k", -1), 5);
        EXPECT_EQ(store.GetString("k", "none"), "none");
      }
      // A single entry shows that the replaced kind is gone and not merely hidden behind the new
      // one.
      EXPECT_EQ(Entries(store).size(), 1u);
    };
    {
      SqlitePreferenceStore store(Path(), &log_);
      if (c.firstIsInt) {
        store.SetInt("k", 5);
        ASSERT_TRUE(store.Save());  // the first kind reaches the file, then gets replaced
        store.SetString("k", "5");
      } else {
        store.SetString("k", "5");
        ASSERT_TRUE(store.Save());
        store.SetInt("k", 5);
      }
      check(store);
      ASSERT_TRUE(store.Save());
    }
    // The writing store has been destroyed by now, so this one reads the replacement from the
    // file, including the removal of the kind saved earlier.
    check(SqlitePreferenceStore(Path(), &log_));
  }
}

TEST_F(SqliteStoreTest, DeletionsAreDurableAfterSave) {
  {
    auto store = Open();
    store.SetInt("a", 1);
    store.SetString("b", "two");
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("b");
    // Deleting a key that does not exist is harmless, and the following Save still succeeds.
    store.DeleteKey("never-there");
    // The deletion shows in this store at once, before it is saved.
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
  }
  {
    auto store = Open();
    EXPECT_EQ(Entries(store), (std::vector<std::string>{"a=i:1", "c=i:3"}));
    store.DeleteAll();
    EXPECT_TRUE(Entries(store).empty());
    store.SetInt("after", 9);  // a write after DeleteAll survives the same save
    ASSERT_TRUE(store.Save());
  }
  // The temporary store lives until the end of the full expression, so the reference passed to
  // Entries stays valid while it is read.
  EXPECT_EQ(Entries(Open()), (std::vector<std::string>{"after=i:9"}));
}

// The second group of changes covers an overwrite of each kind, a deletion and a new key. Closing
// the store must not save them, so the reopened file still holds the first group and has no
// "added".
TEST_F(SqliteStoreTest, UnsavedChangesAreNotOnDisk) {
  {
    auto store = Open();
    store.SetInt("kept", 1);
    store.SetString("removed", "r");
    store.SetString("changed", "old");
    ASSERT_TRUE(store.Save());
    store.SetInt("kept", 2);
    store.DeleteKey("removed");
    store.SetString("changed", "new");
    store.SetInt("added", 4);
  }
  EXPECT_EQ(Entries(Open()),
            (std::vector<std::string>{"changed=s:old", "kept=i:1", "removed=s:r"}));
  {
    auto store = Open();
    store.DeleteAll();  // never saved
  }
  // The three saved entries are still there, since DeleteAll also reaches the file only through
  // Save.
  EXPECT_EQ(Entries(Open()).size(), 3u);
}

// Covers both orders between two saves. "k" is on disk as an int, is deleted and comes back as a
// string, so the pending deletion must not remove the new value. "gone" is set and deleted without
// having been saved, and must leave nothing behind.
TEST_F(SqliteStoreTest, DeleteThenSetOfTheSameKeyKeepsTheLastWrite) {
  {
    auto store = Open();
    store.SetInt("k", 1);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("k");
    store.SetString("k", "back");
    ASSERT_TRUE(store.Save());
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(Entries(Open()), (std::vector<std::string>{"k=s:back"}));
}

TEST_F(SqliteStoreTest, KeysAndValuesAreStoredVerbatim) {
  // The texts contain characters with a meaning in SQL, in LIKE patterns, as parameter markers or
  // as escapes, plus bytes that are not valid UTF-8. The strings with a NUL pass their length, 3 +
  // 1 + 3 = 7 and 3 + 1 + 5 = 9, because a plain literal would end at the NUL.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"quote\"d", "say \"hi\""},
      {"it's", "'; DROP TABLE prefs; --"},
      {"a,b,c", "1,2,3"},
      {"percent%_", "100% _match_"},
      {"?1", "?2 :name @x $y"},
      {"back\\slash", "C:\\path\\"},
      {"line\nbreak", "tab\there\r\n"},
      {"gr\xc3\xbc\xc3\x9f", "\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80"},
      {std::string("nul\0key", 7), std::string("nul\0value", 9)},
      {"", "empty key"},
      {"long", std::string(100000, 'x')},
      {"not-utf8\xff", "\xfe\x80 bytes"},
  };
  {
    auto store = Open();
    for (const auto& [key, value] : cases) store.SetString(key, value);
    ASSERT_TRUE(store.Save());
  }
  auto store = Open();
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(store.HasKey(key));
    EXPECT_EQ(store.GetString(key, "<missing>"), value);
  }
  // Equal counts show that no two keys were merged and no extra ones appeared, for example by
  // cutting a key at its NUL.
  EXPECT_EQ(Entries(store).size(), cases.size());
}

TEST_F(SqliteStoreTest, MissingParentFoldersAreCreated) {
  // The fixture creates only the outer folder, so a, b and c all have to be made by the store.
  const std::string path = dir_.File("a/b/c/prefs.sqlite3");
  {
    SqlitePreferenceStore store(path, &log_);
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  EXPECT_EQ(SqlitePreferenceStore(path, &log_).GetInt("x"), 1);
}

TEST_F(SqliteStoreTest, SaveWithoutChangesSucceedsAndLeavesOneFile) {
  {
    auto store = Open();
    // Saving with nothing pending counts as success.
    EXPECT_TRUE(store.Save());
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Save());
  }
  // With a rollback journal nothing but the store file is left between saves.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, which does not matter with a single expected name.
  EXPECT_EQ(names, (std::vector<std::string>{"prefs.sqlite3"}));
}

TEST_F(SqliteStoreTest, UnusablePathGivesAWorkingStoreInMemoryThatCannotSave) {
  // A plain file stands where the parent folder would be, so the folder cannot be created whatever
  // permissions the test runs with.
  store_test::WriteAll(dir_.File("file"), "a plain file, not a folder");
  SqlitePreferenceStore store(dir_.File("file/prefs.sqlite3"), &log_);
  EXPECT_FALSE(store.IsBackedByFile());
  store.SetInt("x", 3);
  EXPECT_EQ(store.GetInt("x"), 3);
  EXPECT_FALSE(store.Save());
  // A failed save keeps the changes marked as pending instead of dropping them.
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_FALSE(log_.Messages().empty());
}

}  // namespace
