#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/preference_store.h"

struct sqlite3;

namespace platform {

class Log;

// The preference store kept in one SQLite file.
//
// Every read is served from an in-memory copy loaded when the store is opened; writes change
// that copy and are remembered as pending until Save() writes them all in one transaction.
// The file uses a rollback journal with synchronous=FULL, so a crash or a kill at any moment
// leaves it holding either the previous or the latest save, never a mix or a broken file.
//
// Opening never fails: a missing parent directory is created; a file that is not a readable
// store is logged, renamed to `<path>.corrupt` (`<path>.corrupt.2`, ... when that is taken,
// so every one is kept) and replaced by an empty store. A folder in its place is moved aside
// the same way; a device, pipe or socket is left alone and the store lives in memory. When no file
// can be used at all the store still works in memory and Save() returns false.
// Only one process should write a given file at a time.
class SqlitePreferenceStore : public PreferenceStore {
 public:
  // `log` receives diagnostics; nullptr means the log in GetServices(), or standard error.
  explicit SqlitePreferenceStore(std::string path, Log* log = nullptr);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override;
  void ForEach(const Visitor& visit) const override;

  const std::string& Path() const { return path_; }
  // False when no file could be opened; the store then only lives in memory.
  bool IsBackedByFile() const { return db_ != nullptr; }
  // True while there are changes Save() has not written yet.
  bool HasPendingChanges() const { return clearAll_ || !pending_.empty(); }

 private:
  using Value = std::variant<int, std::string>;

  void Open();
  bool TryOpen(std::string& error, bool& fileIsBad);
  bool Load(std::string& error);
  // The name the file was moved to, or empty when it could not be moved.
  std::string SetAside();
  void CloseDb();
  bool WritePending(std::string& error);
  void Report(std::string_view message) const;

  std::string path_;
  Log* log_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  // Changes not yet saved: a value to write, or nullopt to delete the key.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool clearAll_ = false;
};

}  // namespace platform
