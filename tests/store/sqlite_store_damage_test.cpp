// Files the store cannot read must never crash it or lose the player's next saves.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/store/sqlite_preference_store.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::MemoryLog;
using platform::SqlitePreferenceStore;

// Runs SQL on a file directly, as another program might have.
void Exec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // Opening creates the file when it does not exist, which the case of another program's database
  // relies on.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK)
      << (message ? message : "");
  // SQLite allocates the message, so it must be released with sqlite3_free, which accepts null
  // when there was no error.
  sqlite3_free(message);
  sqlite3_close(db);
}

// A real store of a few pages, so that cutting it leaves a recognisable but broken file.
void WriteGoodStore(const std::string& path) {
  SqlitePreferenceStore store(path);
  // 300 values of 200 characters make about 60,000 bytes, enough to spread over several pages. The
  // letter cycles with the number: level-27 holds 200 times 'b', as 27 % 26 = 1.
  for (int i = 0; i < 300; ++i) {
    store.SetString("level-" + std::to_string(i),
                    std::string(200, static_cast<char>('a' + i % 26)));
  }
  ASSERT_TRUE(store.Save());
}

TEST(SqliteStoreDamage, UnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> damage;
  };
  const Case cases[] = {
      {"plain text",
       [](const std::string& p) { store_test::WriteAll(p, "LockX=1\nLockFill=0\n"); }},
      {"sqlite header, garbage body",
       [](const std::string& p) {
         // The explicit length 16 keeps the zero byte that ends SQLite's file header; without it
         // the string would stop at the zero and the header would be one byte short.
         store_test::WriteAll(p, std::string("SQLite format 3\0", 16) + std::string(4000, '\x5a'));
       }},
      {"truncated store",
       [](const std::string& p) {
         WriteGoodStore(p);
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
      {"overwritten pages",
       [](const std::string& p) {
         WriteGoodStore(p);
         std::string bytes = store_test::ReadAll(p);
         // The first 4096 bytes stay as written, so the file still opens with a good header and
         // the damage shows only further in.
         for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x7f';
         store_test::WriteAll(p, bytes);
       }},
      {"another program's database",
       [](const std::string& p) { Exec(p, "CREATE TABLE prefs (name TEXT, amount REAL)"); }},
      {"a folder in its place", [](const std::string& p) { fs::create_directory(p); }},
      // Schema objects in the file run inside the store's own statements; endless ones would
      // hang the game at start-up or at the first save.
      {"prefs as an endless view",
       [](const std::string& p) {
         Exec(p,
              "CREATE VIEW prefs AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
              "FROM n) SELECT 'k' || i AS key, i AS value FROM n");
       }},
      {"a trigger on the real table",
       [](const std::string& p) {
         WriteGoodStore(p);
         Exec(p,
              "CREATE TRIGGER spin BEFORE INSERT ON prefs BEGIN SELECT count(*) FROM (WITH "
              "RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); "
              "END");
       }},
      {"an extra table",
       [](const std::string& p) {
         // The rows here are sound; a single table beyond the store's own is enough for the file
         // to be set aside.
         WriteGoodStore(p);
         Exec(p, "CREATE TABLE other (x)");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store_test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    c.damage(path);
    // Both facts are taken before the store is opened, because opening it moves the bad file away
    // and puts a new one at the same path.
    const bool wasFolder = fs::is_directory(path);
    const std::string before = wasFolder ? "" : store_test::ReadAll(path);

    MemoryLog log;
    {
      SqlitePreferenceStore store(path, &log);
      EXPECT_TRUE(store.IsBackedByFile());
      // Some cases damage a store that did hold level-0, so this also shows that no old rows are
      // salvaged into the fresh store.
      EXPECT_FALSE(store.HasKey("level-0"));
      int count = 0;
      store.ForEach([&](const std::string&, const int*, const std::string*) { ++count; });
      EXPECT_EQ(count, 0);
      store.SetInt("LockX", 1);
      EXPECT_TRUE(store.Save());
    }
    EXPECT_FALSE(log.Messages().empty());
    // The bad file is kept, untouched, for a developer to look at.
    ASSERT_TRUE(fs::exists(path + ".corrupt"));
    if (!wasFolder) {
      EXPECT_EQ(store_test::ReadAll(path + ".corrupt"), before);
    }
    // And the fresh store works from now on.
    MemoryLog quiet;
    // The temporary store is closed at the end of the statement. It reads from disk what the store
    // in the block above saved before it was closed.
    EXPECT_EQ(SqlitePreferenceStore(path, &quiet).GetInt("LockX"), 1);
    EXPECT_TRUE(quiet.Messages().empty());
  }
}

TEST(SqliteStoreDamage, EverySetAsideFileIsKept) {
  store_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  const std::string garbage[] = {"garbage A", "garbage B", "garbage C"};
  for (const std::string& bytes : garbage) {
    // Replaces the database left by the previous round, so each round has a new bad file while the
    // earlier set-aside names are already taken. The first gets no number and the next ones count
    // from 2.
    store_test::WriteAll(path, bytes);
    MemoryLog log;
    SqlitePreferenceStore store(path, &log);
    EXPECT_TRUE(store.IsBackedByFile());
  }
  EXPECT_EQ(store_test::ReadAll(path + ".corrupt"), "garbage A");
  EXPECT_EQ(store_test::ReadAll(path + ".corrupt.2"), "garbage B");
  EXPECT_EQ(store_test::ReadAll(path + ".corrupt.3"), "garbage C");
}

// Where the first page of the store's key index lies in the file: byte offset and length.
struct PageSpan {
  std::size_t offset = 0;
  std::size_t size = 0;
};

PageSpan KeyIndexRoot(const std::string& path) {
  sqlite3* db = nullptr;
  // EXPECT is used here because gtest's ASSERT macros return without a value and do not compile in
  // a function that returns one.
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Runs a query that must yield a row and returns its first column.
  auto number = [&](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sql;
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW) << sql;
    const auto value = static_cast<std::size_t>(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    return value;
  };
  const std::size_t pageSize = number("PRAGMA page_size");
  // SQLite gives this name to the index it creates by itself for a key constraint on the table
  // prefs. The lookup depends on the table keeping that name.
  const std::size_t root =
      number("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'");
  sqlite3_close(db);
  // SQLite numbers pages from 1, so root page 3 with 4096-byte pages starts at offset 8192.
  return {(root - 1) * pageSize, pageSize};
}

// The index over the keys no longer matches the rows: a save into such a file reported
// success and was gone on the next start. Each such file is kept under a name of its own and
// the store starts empty, saying why.
TEST(SqliteStoreDamage, KeyIndexOutOfStepWithTheRowsIsSetAsideUnderANewNumber) {
  struct Case {
    const char* name;
    std::function<void(std::string& bytes, PageSpan index)> damage;
  };
  const Case cases[] = {
      {"every row missing from the index",
       [](std::string& bytes, PageSpan index) {
         // An empty leaf page of an index: no cells, the content area at the page's end.
         std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(index.offset), index.size, '\0');
         // 0x0a is SQLite's type byte for a leaf page of an index. Bytes 5 and 6 hold the start of
         // the content area, high byte first: a page size of 4096 is 0x1000 and is stored as 0x10,
         // 0x00.
         bytes[index.offset] = '\x0a';
         bytes[index.offset + 5] = static_cast<char>((index.size >> 8) & 0xff);
         bytes[index.offset + 6] = static_cast<char>(index.size & 0xff);
       }},
      {"an index entry naming a key no row has",
       [](std::string& bytes, PageSpan index) {
         // The key also occurs in the table's own rows, so the search starts at the index page.
         // The check below stops the damage if the match lies beyond that page or there is none,
         // since npos is larger than any offset.
         const std::size_t at = bytes.find("beta", index.offset);
         ASSERT_LT(at, index.offset + index.size);
         // "beta" becomes "beto", which still sorts between "alpha" and "gamma". The index stays
         // in order and only its match with the rows is broken.
         bytes[at + 3] = 'o';
       }},
  };
  // One folder serves all cases, unlike in the test above, so that the second bad file meets the
  // name taken by the first.
  store_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  std::vector<std::string> setAside;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the fresh store of the previous case but not the files set aside. In the first case
    // there is nothing to remove, which is not an error.
    fs::remove(path);
    {
      SqlitePreferenceStore store(path);
      for (const char* key : {"alpha", "beta", "gamma"}) store.SetString(key, "kept");
      ASSERT_TRUE(store.Save());
    }
    std::string bytes = store_test::ReadAll(path);
    // The index is located while the file is still sound; the damage is done to the copy in memory
    // and written back afterwards.
    c.damage(bytes, KeyIndexRoot(path));
    store_test::WriteAll(path, bytes);

    MemoryLog log;
    {
      SqlitePreferenceStore store(path, &log);
      EXPECT_TRUE(store.IsBackedByFile());
      int count = 0;
      store.ForEach([&](const std::string&, const int*, const std::string*) { ++count; });
      EXPECT_EQ(count, 0);
      store.SetString("after", "saved");
      EXPECT_TRUE(store.Save());
    }
    // setAside holds the earlier bad files: none gives ".corrupt", one gives ".corrupt.2".
    const std::string target =
        path + ".corrupt" + (setAside.empty() ? "" : "." + std::to_string(setAside.size() + 1));
    const auto said = [&](std::string_view words) {
      return std::any_of(log.Messages().begin(), log.Messages().end(),
                         [&](const std::string& m) { return m.find(words) != std::string::npos; });
    };
    EXPECT_TRUE(said("damaged file"));
    EXPECT_TRUE(said("moved to " + target + "; starting empty"));
    EXPECT_EQ(store_test::ReadAll(target), bytes);
    setAside.push_back(bytes);
    MemoryLog quiet;
    EXPECT_EQ(SqlitePreferenceStore(path, &quiet).GetString("after"), "saved");
    EXPECT_TRUE(quiet.Messages().empty());
  }
  // The earlier file is still there as it was.
  EXPECT_EQ(store_test::ReadAll(path + ".corrupt"), setAside.front());
}

TEST(SqliteStoreDamage, DeviceAsTheStoreIsLeftAloneAndLeavesNoJournal) {
  store_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  // Reading /dev/null yields nothing and writes to it vanish, so it could pass for an empty store
  // that accepts saves. The store must report that it has no file, fail the save and still serve
  // the value from memory.
  fs::create_symlink("/dev/null", path);
  MemoryLog log;
  {
    SqlitePreferenceStore store(path, &log);
    EXPECT_FALSE(store.IsBackedByFile());
    store.SetInt("LockX", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("LockX"), 1);
  }
  EXPECT_FALSE(log.Messages().empty());
  for (const char* left : {"-journal", ".corrupt"}) {
    // symlink_status looks at the name itself, so even a link whose target is gone would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + left))) << left;
  }
  EXPECT_TRUE(fs::is_symlink(path));
  // SQLite names the journal after the link's target.
  EXPECT_FALSE(fs::exists("/dev/null-journal"));
}

TEST(SqliteStoreDamage, JournalBesideABadFileDoesNotReachTheNewStore) {
  store_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  store_test::WriteAll(path, "not a database");
  // SQLite takes a file of this name as the rollback journal of whatever database lies at the
  // path. Left in place after the bad file is moved, it would be taken as belonging to the new
  // store.
  store_test::WriteAll(path + "-journal", std::string(2048, '\x11'));
  MemoryLog log;
  {
    SqlitePreferenceStore store(path, &log);
    store.SetString("k", "v");
    ASSERT_TRUE(store.Save());
  }
  EXPECT_FALSE(fs::exists(path + "-journal"));
  SqlitePreferenceStore reopened(path, &log);
  EXPECT_EQ(reopened.GetString("k"), "v");
  int count = 0;
  reopened.ForEach([&](const std::string&, const int*, const std::string*) { ++count; });
  EXPECT_EQ(count, 1);
}

TEST(SqliteStoreDamage, EmptyFileIsAnEmptyStore) {
  store_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  // SQLite treats a file of zero bytes as a valid empty database, so nothing is set aside or
  // logged.
  store_test::WriteAll(path, "");
  MemoryLog log;
  SqlitePreferenceStore store(path, &log);
  EXPECT_TRUE(store.IsBackedByFile());
  EXPECT_FALSE(fs::exists(path + ".corrupt"));
  EXPECT_TRUE(log.Messages().empty());
}

TEST(SqliteStoreDamage, EntriesOfOtherTypesAreSkipped) {
  store_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  {
    SqlitePreferenceStore store(path);
    store.SetInt("good-int", 4);
    store.SetString("good-string", "s");
    ASSERT_TRUE(store.Save());
  }
  // The rows are added once the store above is closed. None of the values is text or a number that
  // fits a 32-bit int, where the limit is 2147483647. Such rows are passed over with a log
  // message, while the file stays in use and its good entries still load.
  Exec(path,
       "INSERT INTO prefs VALUES ('real', 1.5);"
       "INSERT INTO prefs VALUES ('blob', x'00ff');"
       "INSERT INTO prefs VALUES ('too-big', 9000000000);");
  MemoryLog log;
  SqlitePreferenceStore store(path, &log);
  EXPECT_EQ(store.GetInt("good-int"), 4);
  EXPECT_EQ(store.GetString("good-string"), "s");
  for (const char* key : {"real", "blob", "too-big"}) EXPECT_FALSE(store.HasKey(key)) << key;
  EXPECT_FALSE(log.Messages().empty());
  EXPECT_FALSE(fs::exists(path + ".corrupt"));
}

}  // namespace
