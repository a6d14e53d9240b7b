/*
 * Keeps integer settings behind one SQLite connection. Open goes through a fixed sequence:
 * connect, check the file, look at its schema, switch on the write-ahead log, make missing tables
 * and prepare the statements. The first step that fails leaves its reason in error_ and the
 * connection is closed again. Reads and writes then reuse the prepared statements, resetting each
 * one and clearing its key before they return. A closed store has null statements, which these
 * calls test, so they answer with no value or false.
 */
#include "SettingsStoreDatabase.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
// A second process may hold the write lock for a moment; wait rather than fail the write.
constexpr int kBusyTimeoutMs = 2000;

// With extended result codes on, the primary code sits in the low byte and the detail above it.
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11, which is SQLITE_CORRUPT.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}
}  // namespace

SettingsStoreDatabase::SettingsStoreDatabase(std::string path) : path_(std::move(path)) {}

SettingsStoreDatabase::~SettingsStoreDatabase() { CloseConnection(); }

std::string SettingsStoreDatabase::label() const { return path_.empty() ? std::string("(memory)") : path_; }

SettingsStoreDatabase::Status SettingsStoreDatabase::Open() {
  // Closing first lets Open be called again: no old handle or statement survives into the new
  // attempt.
  CloseConnection();
  error_.clear();
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path_.empty() ? ":memory:" : path_.c_str(), &db_, flags, nullptr);
  Status status = rc == SQLITE_OK ? Configure() : Classify(rc, "cannot open");
  // SQLite usually hands back a handle even when opening fails, so it has to be closed on this
  // path too. Classify has already copied the message out of it.
  if (status != Status::Ready) CloseConnection();
  return status;
}

SettingsStoreDatabase::Status SettingsStoreDatabase::Configure() {
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // The checks that only read come first; each early return below leaves the closing to Open.
  if (Status s = CheckIntegrity(); s != Status::Ready) return s;
  // SQLite may fall back to a read-only connection although read-write was asked for, and still
  // report success. Asking here turns that into Unavailable at once instead of a failure at the
  // first save.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    error_ = "the file is read-only";
    return Status::Unavailable;
  }
  // Nothing is written before the file is known to be ours, so a damaged one is kept as found.
  bool hasTable = false;
  if (Status s = CheckSchema(hasTable); s != Status::Ready) return s;
  if (Status s = UseWriteAheadLog(); s != Status::Ready) return s;
  int rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Classify(rc, "cannot set synchronous writes");
  if (!hasTable) {
    rc = sqlite3_exec(db_, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)", nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK) return Classify(rc, "cannot create the settings table");
  }
  // Made here, once: a save in the middle of play only runs statements prepared now.
  rc =
      sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS settings_damaged (key TEXT NOT NULL, value, kept_at TEXT NOT NULL)",
                   nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Classify(rc, "cannot create the table of damaged values");
  // For an existing table CheckSchema has already prepared these three. A new table could not be
  // prepared against until now, and PrepareStatements finalizes the old ones first, so the second
  // round leaks nothing.
  if (!PrepareStatements()) return Classify(sqlite3_errcode(db_), "cannot read the settings table");
  return PrepareKeepAside() ? Status::Ready : Classify(sqlite3_errcode(db_), "cannot read the table of damaged values");
}

// WAL keeps a reader from ever seeing half a write; FULL syncs each commit before it returns.
SettingsStoreDatabase::Status SettingsStoreDatabase::UseWriteAheadLog() {
  // A memory database cannot use the write-ahead log and would fail the comparison with "wal"
  // below.
  if (path_.empty()) return Status::Ready;
  sqlite3_stmt* mode = Prepare("PRAGMA journal_mode=WAL");
  if (!mode) return Classify(sqlite3_errcode(db_), "cannot set the journal mode");
  const int rc = sqlite3_step(mode);
  const auto* text = rc == SQLITE_ROW ? sqlite3_column_text(mode, 0) : nullptr;
  // The text belongs to the statement and dies when it is finalized, so it is copied before that.
  const std::string got = text ? reinterpret_cast<const char*>(text) : "";
  sqlite3_finalize(mode);
  if (rc != SQLITE_ROW) return Classify(rc, "cannot set the journal mode");
  if (got != "wal") {
    error_ = "the file refuses the write-ahead log (journal mode \"" + got + "\")";
    return Status::Unavailable;
  }
  return Status::Ready;
}

SettingsStoreDatabase::Status SettingsStoreDatabase::CheckIntegrity() {
  sqlite3_stmt* check = Prepare("PRAGMA quick_check");
  if (!check) return Classify(sqlite3_errcode(db_), "cannot read the file");
  // quick_check returns a single row "ok" for a sound file and otherwise a row for each problem.
  // The first row is enough to decide and becomes the error text.
  int rc = sqlite3_step(check);
  std::string verdict;
  if (rc == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(check, 0);
    verdict = text ? reinterpret_cast<const char*>(text) : "";
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return Classify(rc, "cannot read the file");
  if (verdict != "ok") {
    error_ = "integrity check failed: " + verdict;
    return Status::Damaged;
  }
  return Status::Ready;
}

// Tells three cases apart by two counts. No tables at all is a new file: Ready, with hasTable
// false. Three tables but none named settings is Damaged. When settings exists, preparing the
// statements tests whether its columns fit.
SettingsStoreDatabase::Status SettingsStoreDatabase::CheckSchema(bool& hasTable) {
  sqlite3_stmt* probe = Prepare(
      "SELECT (SELECT count(*) FROM sqlite_master WHERE type = 'table'),"
      " (SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings')");
  if (!probe) return Classify(sqlite3_errcode(db_), "cannot read the schema");
  const int rc = sqlite3_step(probe);
  const int tables = rc == SQLITE_ROW ? sqlite3_column_int(probe, 0) : 0;
  hasTable = rc == SQLITE_ROW && sqlite3_column_int(probe, 1) > 0;
  sqlite3_finalize(probe);
  if (rc != SQLITE_ROW) return Classify(rc, "cannot read the schema");
  // A database with tables but none of ours is some other file sitting at our path.
  if (tables > 0 && !hasTable) {
    error_ = "the database has no settings table";
    return Status::Damaged;
  }
  if (hasTable && !PrepareStatements()) {
    const int code = sqlite3_errcode(db_);
    // A table lacking a needed column makes the prepare fail with SQLITE_ERROR, which is taken as
    // a wrong shape. A code such as SQLITE_BUSY says nothing about the shape, so it goes to
    // Classify and comes out as Unavailable.
    if (!IsDamage(code) && (code & 0xff) != SQLITE_ERROR) return Classify(code, "cannot read the settings table");
    error_ = std::string("the settings table has another shape: ") + sqlite3_errmsg(db_);
    return Status::Damaged;
  }
  return Status::Ready;
}

// Stops at the first statement that does not prepare, so the connection's error is still its own:
// a later statement that prepares would reset it to "not an error".
bool SettingsStoreDatabase::PrepareStatements() {
  // The finalizing clears all seven statements, including those of PrepareKeepAside, so that one
  // has to run after this.
  FinalizeStatements();
  return (select_ = Prepare("SELECT value FROM settings WHERE key = ?1")) &&
         (upsert_ = Prepare("INSERT INTO settings (key, value) VALUES (?1, ?2)"
                            " ON CONFLICT (key) DO UPDATE SET value = excluded.value")) &&
         (delete_ = Prepare("DELETE FROM settings WHERE key = ?1"));
}

bool SettingsStoreDatabase::PrepareKeepAside() {
  // The settings_damaged table must exist by now, or the first prepare fails. The copy is done
  // inside SQL, and since the target's value column has no declared type, text or a blob arrives
  // there as it was stored.
  return (keepAside_ =
              Prepare("INSERT INTO settings_damaged (key, value, kept_at)"
                      " SELECT key, value, strftime('%Y-%m-%dT%H:%M:%SZ', 'now') FROM settings WHERE key = ?1")) &&
         (begin_ = Prepare("BEGIN IMMEDIATE")) && (commit_ = Prepare("COMMIT")) && (rollback_ = Prepare("ROLLBACK"));
}

SettingsStoreDatabase::Status SettingsStoreDatabase::Classify(int rc, const std::string& doing) {
  // db_ is null when SQLite could not even allocate a handle; then only the code itself can be
  // turned into text.
  const char* detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  error_ = doing + ": " + detail;
  return IsDamage(rc) ? Status::Damaged : Status::Unavailable;
}

sqlite3_stmt* SettingsStoreDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    // After a failed prepare the pointer is null and finalizing it does nothing.
    sqlite3_finalize(statement);
    return nullptr;
  }
  return statement;
}

// Keys are bound SQLITE_STATIC, without a copy (a read or a save in a fight allocates nothing):
// each binding is cleared before the key it points into goes away.
std::optional<std::int64_t> SettingsStoreDatabase::Find(std::string_view key) {
  if (!select_) return std::nullopt;
  sqlite3_reset(select_);
  // The length is passed because a string_view need not end in a zero.
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(select_);
  std::optional<std::int64_t> value;
  // An INTEGER column in SQLite can still hold text that does not look like a number. Reading
  // "abc" as an integer would give 0, a plausible setting, so the type is tested first.
  if (rc == SQLITE_ROW && sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
    value = sqlite3_column_int64(select_, 0);
  } else if (rc == SQLITE_ROW) {
    Log::Error("Settings store " + label() + ": key \"" + std::string(key) + "\" does not hold a whole number");
  } else if (rc != SQLITE_DONE) {
    Log::Error("Settings store " + label() + ": cannot read key \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
  }
  // A select left standing on its row would keep its read transaction open; the reset ends it.
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return value;
}

// Asks only whether the row exists: a key holding text is true here, while Find returns nothing
// for it. A failed read is logged and counts as absent.
bool SettingsStoreDatabase::Contains(std::string_view key) {
  if (!select_) return false;
  sqlite3_reset(select_);
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(select_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    Log::Error("Settings store " + label() + ": cannot read key \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return rc == SQLITE_ROW;
}

bool SettingsStoreDatabase::Write(std::string_view key, std::int64_t value) {
  if (!upsert_) return false;
  sqlite3_reset(upsert_);
  // The value is bound here and the key in Run, which steps the statement and then clears both.
  sqlite3_bind_int64(upsert_, 2, value);
  return Run(upsert_, key, "cannot save");
}

bool SettingsStoreDatabase::Erase(std::string_view key) {
  if (!delete_) return false;
  sqlite3_reset(delete_);
  return Run(delete_, key, "cannot delete");
}

bool SettingsStoreDatabase::Run(sqlite3_stmt* statement, std::string_view key, const char* doing) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(statement);
  // The message is copied before the reset and the clearing, since later calls on the connection
  // may replace it.
  const std::string detail = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) return true;
  Log::Error("Settings store " + label() + ": " + doing + " key \"" + std::string(key) + "\": " + detail);
  return false;
}

// Runs a statement that has no parameters or whose key the caller has bound. It resets but does
// not clear, so a caller that bound a key must clear it.
bool SettingsStoreDatabase::Step(sqlite3_stmt* statement, const char* doing) {
  if (!statement) return false;
  const int rc = sqlite3_step(statement);
  const std::string detail = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
  sqlite3_reset(statement);
  if (rc == SQLITE_DONE) return true;
  Log::Error("Settings store " + label() + ": " + doing + ": " + detail);
  return false;
}

// IMMEDIATE takes the write lock at once, so a batch never fails half-way for a busy file, and
// what it reads inside is what is stored now: no other process writes until it commits.
bool SettingsStoreDatabase::Begin() { return Step(begin_, "cannot start a transaction"); }
bool SettingsStoreDatabase::Commit() { return Step(commit_, "cannot commit"); }

void SettingsStoreDatabase::Rollback() {
  // Some errors, such as a full disk, can make SQLite roll back by itself. Autocommit is then on
  // again and a second ROLLBACK would fail, so it is sent only while a transaction is open.
  if (db_ && rollback_ && !sqlite3_get_autocommit(db_)) {
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
  }
}

// The check reads the row first, so a sound value (every save but the first after damage)
// writes nothing here.
bool SettingsStoreDatabase::KeepAsideUnreadable(std::string_view key, std::int64_t min, std::int64_t max) {
  if (!select_ || !keepAside_) return false;
  sqlite3_reset(select_);
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  bool unreadable = false;
  if (sqlite3_step(select_) == SQLITE_ROW) {
    const std::int64_t value = sqlite3_column_int64(select_, 0);
    unreadable = sqlite3_column_type(select_, 0) != SQLITE_INTEGER || value < min || value > max;
  }
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  // An absent key yields no row and leaves the flag false, so it ends here as well.
  if (!unreadable) return false;
  sqlite3_bind_text(keepAside_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const bool kept = Step(keepAside_, ("cannot keep the unreadable value of key \"" + std::string(key) + "\"").c_str());
  sqlite3_clear_bindings(keepAside_);
  // The insert takes its row from a select, so it can succeed and copy nothing; the change count
  // tells the two apart.
  return kept && sqlite3_changes(db_) > 0;
}

std::string SettingsStoreDatabase::Pragma(const char* name) {
  if (!db_) return {};
  sqlite3_stmt* query = Prepare((std::string("PRAGMA ") + name).c_str());
  if (!query) return {};
  std::string value;
  if (sqlite3_step(query) == SQLITE_ROW)
    if (const auto* text = sqlite3_column_text(query, 0)) value = reinterpret_cast<const char*>(text);
  sqlite3_finalize(query);
  return value;
}

void SettingsStoreDatabase::FinalizeStatements() {
  // Finalizing null does nothing, so a half-prepared set can be cleaned up too. The nulls left
  // behind are what make later calls return early.
  for (sqlite3_stmt** s : {&select_, &upsert_, &delete_, &keepAside_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
}

void SettingsStoreDatabase::CloseConnection() {
  // Statements go before the connection: sqlite3_close_v2 would otherwise keep it, and the file,
  // open until the last one is finalized.
  FinalizeStatements();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

}  // namespace engine
