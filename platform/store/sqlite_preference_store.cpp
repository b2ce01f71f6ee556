/*
 * Keeps preferences in memory and saves them to a one-table SQLite file. Opening checks the file
 * and loads its rows into values_, which answers all reads. Setters and deletes change values_ at
 * once and note the change in pending_ or clearAll_, and Save() writes those notes in one
 * transaction. A file judged bad is renamed and a fresh one tried. If no file can be used, db_
 * stays null: the store still works in memory, but Save() returns false.
 */
#include "platform/store/sqlite_preference_store.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/log.h"
#include "platform/services.h"

namespace platform {

namespace {

// A rollback journal with full syncing lets SQLite undo a half-written save the next time the file
// is opened.
constexpr const char* kSetUp =
    "PRAGMA journal_mode=DELETE;"
    "PRAGMA synchronous=FULL;";
// `value` has no declared type on purpose: SQLite then stores integers and text as they were
// bound, and Load() tells them apart by that. A TEXT column would turn numbers into strings.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

// Owns one prepared statement.
class Statement {
 public:
  // On failure stmt_ stays null, which sqlite3_finalize() accepts, so callers need only check Ok()
  // before using the statement.
  Statement(sqlite3* db, const char* sql) {
    rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Ok() const { return rc_ == SQLITE_OK; }
  int PrepareResult() const { return rc_; }
  sqlite3_stmt* Get() const { return stmt_; }

  bool BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive this call.
    return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
  }
  bool BindInt(int index, int value) { return sqlite3_bind_int(stmt_, index, value) == SQLITE_OK; }
  // Runs a statement that returns no rows, ready to be bound again afterwards.
  int Run() {
    const int rc = sqlite3_step(stmt_);
    // SQLite refuses new bindings on a statement that has been stepped and not reset. The step's
    // own code is returned, since that is the one callers compare with SQLITE_DONE.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return rc;
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

// Results that mean the file holds something other than a store we can read, as opposed to
// a passing condition such as another process holding the lock.
bool MeansBadFile(int rc) {
  // The low byte is the primary code; extended codes add detail above it. SQLITE_CORRUPT_INDEX,
  // 779, reduces to 11, SQLITE_CORRUPT.
  switch (rc & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // e.g. a prefs table of another shape
    case SQLITE_SCHEMA:
      return true;
    default:
      return false;
  }
}

// Has to run before the connection is closed or used again, because sqlite3_errmsg() describes the
// latest call on it.
std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db != nullptr) {
    const char* detail = sqlite3_errmsg(db);
    if (detail != nullptr && text != detail) text.append(" (").append(detail).append(")");
  }
  return text;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, Log* log)
    : path_(std::move(path)), log_(log) {
  Open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  CloseDb();
}

void SqlitePreferenceStore::Report(std::string_view message) const {
  // Looked up on each report, so without a log of its own the store follows whatever Services
  // holds at that moment.
  Log* log = log_ != nullptr ? log_ : GetServices().log;
  std::string line = "preference store " + path_ + ": ";
  line.append(message);
  if (log != nullptr) {
    log->Write(line);
  } else {
    StderrLog().Write(line);
  }
}

void SqlitePreferenceStore::CloseDb() {
  if (db_ != nullptr) {
    // The v2 form tolerates statements that are still alive: TryOpen() can fail and close while a
    // Statement is in scope, and the connection is then released when that statement is finalized.
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

// Tries the file once and, only if the file itself is at fault, moves it away and tries again with
// a new one. Every other failure leaves the file where it is and the store in memory.
void SqlitePreferenceStore::Open() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty() && !fs::exists(parent, ec)) {
    fs::create_directories(parent, ec);
    if (ec) Report("cannot create folder " + parent.string() + ": " + ec.message());
  }

  // SQLite would open a device (as root even /dev/null) and leave its journal beside it; a
  // device is never ours to move aside either. (A folder in the store's place is set aside.)
  const fs::file_status status = fs::status(path_, ec);
  if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status)) {
    Report("not a regular file; keeping preferences in memory only; they will not be saved");
    return;
  }

  std::string error;
  bool fileIsBad = false;
  if (TryOpen(error, fileIsBad)) return;
  Report(error);
  if (fileIsBad) {
    const std::string setAside = SetAside();
    if (!setAside.empty() && TryOpen(error, fileIsBad)) {
      Report("the unreadable file was moved to " + setAside + "; starting empty");
      return;
    }
    Report(error);
  }
  Report("keeping preferences in memory only; they will not be saved");
}

// On true, db_ is open and values_ holds the file's entries. On false, db_ is null, values_ is
// empty, `error` says why and `fileIsBad` says whether moving the file away could help.
bool SqlitePreferenceStore::TryOpen(std::string& error, bool& fileIsBad) {
  CloseDb();
  values_.clear();
  fileIsBad = false;

  std::error_code ec;
  // Asked before opening, because SQLITE_OPEN_CREATE may make the file. Only something that was
  // already there, such as a folder, can be blamed for a failed open.
  const bool existed = std::filesystem::exists(path_, ec);
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    error = "cannot open: " + Describe(db_, rc);
    fileIsBad = existed && ((rc & 0xFF) == SQLITE_CANTOPEN || MeansBadFile(rc));
    // SQLite usually hands back a connection even when opening fails, and it still has to be
    // closed.
    CloseDb();
    return false;
  }
  // Waits up to two seconds for another process's lock. A lock held longer gives SQLITE_BUSY,
  // which does not count as a bad file.
  sqlite3_busy_timeout(db_, 2000);

  const auto fail = [&](const char* what, int code) {
    // The description is taken first, as it needs the connection that CloseDb() drops.
    error = std::string(what) + ": " + Describe(db_, code);
    fileIsBad = MeansBadFile(code);
    CloseDb();
    values_.clear();
    return false;
  };

  // SQLite opens lazily, so a file that is no database may pass sqlite3_open_v2() and fail only at
  // the first statements.
  rc = sqlite3_exec(db_, kSetUp, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail("cannot set up journal", rc);

  {
    // Not quick_check: it skips the index, and a file whose rows are missing from the key
    // index opens, takes a save and then reads back without it.
    Statement check(db_, "PRAGMA integrity_check");
    if (!check.Ok()) return fail("cannot check", check.PrepareResult());
    rc = sqlite3_step(check.Get());
    if (rc != SQLITE_ROW) return fail("cannot check", rc);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
    // A sound file yields the single row "ok"; otherwise the rows list problems, so the first one
    // is enough to decide.
    if (verdict == nullptr || std::string_view(verdict) != "ok") {
      return fail("damaged file", SQLITE_CORRUPT);
    }
  }

  // Views and triggers stored in the file would run inside the store's own statements: one
  // that never ends would hang the game at start-up or at the first save. The store only
  // ever creates its one table, so a file holding anything else is not one of ours.
  {
    Statement schema(db_, "SELECT type, name FROM sqlite_master");
    if (!schema.Ok()) return fail("cannot read the layout", schema.PrepareResult());
    while ((rc = sqlite3_step(schema.Get())) == SQLITE_ROW) {
      const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(schema.Get(), 0));
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(schema.Get(), 1));
      const std::string_view t = type == nullptr ? "" : type;
      const std::string_view n = name == nullptr ? "" : name;
      // The index is the one SQLite makes by itself for the text primary key. A new file has no
      // rows here and passes.
      const bool ours =
          (t == "table" && n == "prefs") || (t == "index" && n == "sqlite_autoindex_prefs_1");
      if (!ours) {
        error = "unexpected " + std::string(t) + " \"" + std::string(n) + "\" in the file";
        fileIsBad = true;
        CloseDb();
        values_.clear();
        return false;
      }
    }
    if (rc != SQLITE_DONE) return fail("cannot read the layout", rc);
  }

  // Does nothing when a prefs table exists, whatever its columns; one lacking `key` or `value` is
  // caught when Load() prepares its query.
  rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail("cannot create table", rc);

  if (!Load(error)) {
    fileIsBad = true;
    CloseDb();
    values_.clear();
    return false;
  }
  return true;
}

// Copies the rows into values_. Rows it cannot represent are counted and skipped, not deleted:
// they stay in the file until their key is written or erased or the table is cleared.
bool SqlitePreferenceStore::Load(std::string& error) {
  Statement select(db_, "SELECT key, value FROM prefs");
  if (!select.Ok()) {
    error = "cannot read: " + Describe(db_, select.PrepareResult());
    return false;
  }
  int skipped = 0;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.Get();
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    // The byte count is asked for after the text, since fetching the text may convert the value.
    // Passing it explicitly also keeps any zero bytes inside the key.
    std::string key(keyText == nullptr ? "" : keyText,
                    static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(row, 1);
        // SQLite integers have 64 bits: 2147483648 is skipped here rather than wrapped to a
        // negative int.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
          ++skipped;
        } else {
          values_.insert_or_assign(std::move(key), Value(static_cast<int>(v)));
        }
        break;
      }
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        std::string value(text == nullptr ? "" : text,
                          static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
        values_.insert_or_assign(std::move(key), Value(std::move(value)));
        break;
      }
      default:
        ++skipped;
        break;
    }
  }
  // Any ending other than SQLITE_DONE means the rows were cut short, so a partial load is not
  // passed off as the whole store.
  if (rc != SQLITE_DONE) {
    error = "cannot read: " + Describe(db_, rc);
    return false;
  }
  if (skipped > 0) {
    Report("ignored " + std::to_string(skipped) + " entries that are neither int nor string");
  }
  return true;
}

// Moves the file to a free name and returns that name, or an empty string if the path is still
// occupied. The connection is closed first so that SQLite does not hold the file while it moves.
std::string SqlitePreferenceStore::SetAside() {
  namespace fs = std::filesystem;
  CloseDb();
  // Every unreadable file is kept: "<path>.corrupt", then "<path>.corrupt.2", ... A hard link
  // never replaces an existing name, so no earlier copy is lost even to a racing process.
  std::string target;
  std::error_code ec;
  for (int number = 1; number < 10000; ++number) {
    target = path_ + ".corrupt" + (number == 1 ? "" : "." + std::to_string(number));
    // Linking and then unlinking acts as a rename that fails with EEXIST instead of overwriting.
    if (::link(path_.c_str(), target.c_str()) == 0) {
      ::unlink(path_.c_str());
      break;
    }
    if (errno == EEXIST) continue;
    // A file system without hard links: take the first free name.
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    fs::rename(path_, target, ec);
    if (!ec) break;
    Report("cannot move the unreadable file aside: " + ec.message());
    return {};
  }
  // Covers both running out of numbers and an unlink that failed after the link was made; in
  // either case the old file is still in the way.
  if (fs::exists(fs::symlink_status(path_, ec))) {
    Report("cannot move the unreadable file aside: no free name");
    return {};
  }
  // A journal left beside the old file would otherwise be played back into the new one.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    // The suffix goes after the new name, so "p.db-journal" becomes "p.db.corrupt-journal" and
    // still matches the file it belongs to.
    const std::string side = path_ + suffix;
    if (fs::exists(side, ec)) fs::rename(side, target + suffix, ec);
  }
  return target;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

int SqlitePreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // A key holding a string gives the fallback; "5" is not converted to 5.
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), Value(value));
  // One pending change is kept per key, so setting 1 and then 2 writes a single row with 2.
  pending_.insert_or_assign(std::string(key), Value(value));
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  pending_.insert_or_assign(std::string(key), Value(std::string(value)));
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  // Recorded even when the key is not in values_, as the file may hold a row that Load() skipped.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

// Earlier pending changes no longer matter once the table is to be emptied. Later ones are
// collected anew and applied after the clearing.
void SqlitePreferenceStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearAll_ = true;
}

// Pending changes are forgotten only after a successful commit, so a failed save can be tried
// again with nothing lost. Without a file it returns false even when nothing has changed.
bool SqlitePreferenceStore::Save() {
  if (db_ == nullptr) return false;
  if (!HasPendingChanges()) return true;
  std::string error;
  if (!WritePending(error)) {
    Report("save failed: " + error);
    return false;
  }
  pending_.clear();
  clearAll_ = false;
  return true;
}

bool SqlitePreferenceStore::WritePending(std::string& error) {
  // IMMEDIATE takes the write lock up front, so waiting for another process happens here and not
  // halfway through the changes.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    error = Describe(db_, rc);
    return false;
  }
  const auto abandon = [&](int code) {
    error = Describe(db_, code);
    // Some errors make SQLite roll back by itself; autocommit is 0 only while the transaction is
    // still open. The message is read before this, because ROLLBACK would replace it.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };

  // Must come before the loop below, or it would wipe the values just written. DeleteAll()
  // followed by SetInt("a", 1) leaves exactly one row.
  if (clearAll_) {
    rc = sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return abandon(rc);
  }
  Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  if (!upsert.Ok()) return abandon(upsert.PrepareResult());
  Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!erase.Ok()) return abandon(erase.PrepareResult());

  for (const auto& [key, change] : pending_) {
    // A change without a value is a deletion. Both statements are prepared once and reused, which
    // works because Run() resets them.
    Statement& statement = change.has_value() ? upsert : erase;
    if (!statement.BindText(1, key)) return abandon(SQLITE_NOMEM);
    if (change.has_value()) {
      const bool bound = std::holds_alternative<int>(*change)
                             ? statement.BindInt(2, std::get<int>(*change))
                             : statement.BindText(2, std::get<std::string>(*change));
      if (!bound) return abandon(SQLITE_NOMEM);
    }
    rc = statement.Run();
    if (rc != SQLITE_DONE) return abandon(rc);
  }

  rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  // A commit can fail with the transaction still open, for example on a busy file, so it needs the
  // same rollback.
  if (rc != SQLITE_OK) return abandon(rc);
  return true;
}

void SqlitePreferenceStore::ForEach(const Visitor& visit) const {
  for (const auto& [key, value] : values_) {
    // The pointer for the type not held is null. The other points into values_, so a visitor must
    // not change the store or keep the pointer beyond later changes.
    visit(key, std::get_if<int>(&value), std::get_if<std::string>(&value));
  }
}

}  // namespace platform
