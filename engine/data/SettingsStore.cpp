/*
 * Stores integer settings by key in a SQLite database, with one StoreState for each runtime.
 * OpenFile or OpenMemory chooses the database, and reads and writes reach it through Active(),
 * which starts a memory store if nothing was opened. After a failed OpenFile, reads give defaults
 * and writes are refused until another store is opened or this one is closed. Batches share a
 * depth counter: the outermost owns the transaction, and one failed write inside it rolls back the
 * whole.
 */
#include "engine/data/SettingsStore.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>

#include "SettingsStoreDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

struct StoreState {
  // Null both before anything is opened and after a failed OpenFile; broken tells the two apart.
  std::unique_ptr<SettingsStoreDatabase> db;
  std::string path;       // the file asked for; empty for memory
  bool broken = false;    // a file store that could not be opened: defaults, no writes
  std::string openError;  // why the last file store could not be opened
  std::string keptAside;  // where the last OpenFile moved a damaged file; empty when it found none
  std::function<void()> onWrite;
  // Goes up on OpenFile, OpenMemory and Close, so a changed number means values read earlier may
  // come from another store. The fallback in Active() does not raise it.
  std::uint64_t generation = 0;
  int batchDepth = 0;
  bool batchOpen = false;    // the outermost batch began its transaction
  bool batchFailed = false;  // a write inside the batch was refused
};

StoreState& State() { return RuntimeState<StoreState>(); }

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The stamp takes 16 characters and a terminator. It has no colons or spaces, which keeps it
  // usable in file names.
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Moves from -> to unless `to` exists. A hard link refuses an existing name atomically; the
// rename fallback serves file systems without links.
bool MoveWithoutReplacing(const std::string& from, const std::string& to, int& err) {
  // For a moment the file has both names, so an interruption between the two calls cannot lose it.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  err = errno;
  if (err == EEXIST) return false;
  std::error_code ec;
  // rename would silently replace an existing target, so the name has to be checked first on this
  // path.
  if (fs::exists(to, ec)) {
    err = EEXIST;
    return false;
  }
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  err = errno;
  return false;
}

// Keeps a damaged file (and its journal companions) under a fresh "<path>.damaged-<time>" name.
// Returns the new name, or "" when it could not be moved (errno text in `why`).
std::string MoveAside(const std::string& path, std::string& why) {
  const std::string base = path + ".damaged-" + UtcStamp();
  for (int attempt = 1; attempt < 1000; ++attempt) {
    // The stamp counts whole seconds, so two moves within one second collide: the first gets the
    // plain name, the next ends in "-2", and so on up to "-999".
    const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    int err = 0;
    if (MoveWithoutReplacing(path, target, err)) {
      // SQLite finds journals by the database's file name. They move under the same suffix to stay
      // with their data; left behind, an old one would sit beside the fresh store. A failed
      // companion move does not change the result.
      for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::error_code ec;
        if (fs::exists(path + companion, ec)) MoveWithoutReplacing(path + companion, target + companion, err);
      }
      return target;
    }
    // Only a taken name is worth another attempt; other errors end the search.
    if (err != EEXIST) {
      why = std::strerror(err);
      return {};
    }
  }
  why = "too many damaged copies already";
  return {};
}

// Opens the database at path; a damaged file is kept aside once and a fresh one started. When
// it cannot be used, `error` says why.
std::unique_ptr<SettingsStoreDatabase> OpenChecked(const std::string& path, std::string& error,
                                                   std::string& keptAside) {
  auto db = std::make_unique<SettingsStoreDatabase>(path);
  SettingsStoreDatabase::Status status = db->Open();
  if (status == SettingsStoreDatabase::Status::Damaged) {
    std::string why;
    const std::string aside = MoveAside(path, why);
    if (aside.empty()) {
      error = "damaged: " + db->error() + "; cannot be moved aside: " + why;
      Log::Error("Settings store " + path + " is damaged (" + db->error() + ") and cannot be moved aside: " + why);
      return nullptr;
    }
    Log::Error("Settings store " + path + " is damaged (" + db->error() + "); kept it as " + aside +
               " and started a fresh store at " + path);
    keptAside = aside;
    // The path is free now, so this starts a new file. A second Damaged result is not moved aside
    // again but fails the check below.
    status = db->Open();
  }
  if (status != SettingsStoreDatabase::Status::Ready) {
    error = db->error();
    Log::Error("Settings store " + path + " cannot be used (" + error + "); settings will not be saved");
    return nullptr;
  }
  return db;
}

// Returns null only when a file store failed to open, so callers must check for it.
SettingsStoreDatabase* Active() {
  StoreState& s = State();
  if (!s.db && !s.broken) {
    Log::Warning("Settings store: none was opened; using a memory store whose values are lost at exit");
    s.db = std::make_unique<SettingsStoreDatabase>(std::string());
    s.db->Open();
  }
  return s.db.get();
}

// Passes the result through and tells the listener about successful writes to a file store; memory
// stores have an empty path and stay silent.
bool Written(bool ok) {
  const StoreState& s = State();
  if (ok && !s.path.empty() && s.onWrite) s.onWrite();
  return ok;
}
}  // namespace

bool SettingsStore::OpenFile(const std::string& path) {
  StoreState& s = State();
  ++s.generation;
  // The old database object goes before the new one opens, so reopening the same path does not
  // hold two at once.
  s.db.reset();
  s.path = path;
  s.openError.clear();
  s.keptAside.clear();
  s.db = OpenChecked(path, s.openError, s.keptAside);
  // True is also returned when a damaged file was replaced by a fresh one; keptAside() reveals
  // that case.
  s.broken = !s.db;
  return !s.broken;
}

const std::string& SettingsStore::openError() { return State().openError; }

const std::string& SettingsStore::keptAside() { return State().keptAside; }

void SettingsStore::OpenMemory() {
  StoreState& s = State();
  ++s.generation;
  s.db = std::make_unique<SettingsStoreDatabase>(std::string());
  s.db->Open();
  s.path.clear();
  s.keptAside.clear();
  s.broken = false;
}

void SettingsStore::Close() {
  // Looks the state up without creating it, so closing with no runtime or no state does nothing.
  // The write listener stays registered.
  const Runtime* rt = Runtime::TryCurrent();
  StoreState* s = rt ? FindRuntimeState<StoreState>(*rt) : nullptr;
  if (!s) return;
  ++s->generation;
  s->db.reset();
  s->path.clear();
  s->keptAside.clear();
  s->broken = false;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
  SettingsStoreDatabase* db = Active();
  const auto value = db ? db->Find(key) : std::nullopt;
  if (!value) return defaultValue;
  // Stored values can be wider than int: 3000000000 exceeds INT_MAX (2147483647), so the caller
  // gets the default instead of a truncated number.
  if (*value < INT_MIN || *value > INT_MAX) {
    Log::Error("Settings store " + db->label() + ": key \"" + std::string(key) + "\" holds " + std::to_string(*value) +
               ", outside the integer range");
    return defaultValue;
  }
  return static_cast<int>(*value);
}

bool SettingsStore::SetInt(std::string_view key, int value) {
  StoreState& s = State();
  SettingsStoreDatabase* db = Active();
  // Stays false when a batch is running but its transaction never began: such a write is skipped,
  // not saved on its own outside the batch.
  bool ok = false;
  if (!db) {
    Log::Error("Settings store " + s.path + " is not usable: key \"" + std::string(key) + "\" was not saved");
  } else if (s.batchDepth == 0 || s.batchOpen) {
    if (db->KeepAsideUnreadable(key, INT_MIN, INT_MAX))
      Log::Error("Settings store " + db->label() + ": key \"" + std::string(key) +
                 "\" held a value that is not an integer; kept it in settings_damaged before saving " +
                 std::to_string(value));
    // Inside a batch the listener is not called for single writes; Commit calls it once for all of
    // them.
    ok = s.batchDepth == 0 ? Written(db->Write(key, value)) : db->Write(key, value);
  }
  // Marks the shared state, so the outermost Commit rolls back even if the caller ignores this
  // result.
  if (!ok && s.batchDepth > 0) s.batchFailed = true;
  return ok;
}

SettingsStore::Batch::Batch() {
  StoreState& s = State();
  open_ = true;
  // The old depth decides: the first batch sees 0 and is outermost, while one nested in it sees 1
  // and begins no transaction.
  outermost_ = s.batchDepth++ == 0;
  if (!outermost_) return;
  s.batchFailed = false;
  SettingsStoreDatabase* db = Active();
  s.batchOpen = db && db->Begin();
  // A transaction that could not begin counts as failed from the start, so nested batches report
  // failure too.
  if (!s.batchOpen) s.batchFailed = true;
}

bool SettingsStore::Batch::Commit() {
  StoreState& s = State();
  if (!open_) return false;
  open_ = false;
  const bool failed = s.batchFailed;
  --s.batchDepth;
  // An inner Commit saves nothing by itself; it reports whether anything in the whole transaction
  // has failed so far.
  if (!outermost_) return !failed;
  // Reads the field instead of calling Active(), which could start a memory store here after a
  // Close.
  SettingsStoreDatabase* db = s.db.get();
  bool ok = false;
  if (s.batchOpen && db) {
    // After a failed write the database's Commit is skipped and the rollback runs.
    ok = !failed && db->Commit();
    if (!ok)
      db->Rollback();
    else
      Written(true);
  }
  s.batchOpen = false;
  s.batchFailed = false;
  return ok;
}

SettingsStore::Batch::~Batch() {
  if (!open_) return;
  StoreState& s = State();
  s.batchFailed = true;  // an abandoned inner batch spoils the whole transaction
  if (!outermost_) {
    --s.batchDepth;
    return;
  }
  // With batchFailed set, this takes the rollback branch and resets the shared flags.
  Commit();
}

bool SettingsStore::HasKey(std::string_view key) {
  SettingsStoreDatabase* db = Active();
  return db && db->Contains(key);
}

bool SettingsStore::DeleteKey(std::string_view key) {
  if (SettingsStoreDatabase* db = Active()) {
    const bool ok = State().batchDepth == 0 ? Written(db->Erase(key)) : db->Erase(key);
    if (!ok && State().batchDepth > 0) State().batchFailed = true;
    return ok;
  }
  Log::Error("Settings store " + State().path + " is not usable: key \"" + std::string(key) + "\" was not deleted");
  if (State().batchDepth > 0) State().batchFailed = true;
  return false;
}

// Replaces any earlier listener; an empty function turns notifications off.
void SettingsStore::SetWriteListener(std::function<void()> listener) { State().onWrite = std::move(listener); }

SettingsStore::Durability SettingsStore::durability() {
  Durability d;
  StoreState& s = State();
  // Does not go through Active(), so asking about durability never starts a store.
  if (!s.db) return d;
  d.journalMode = s.db->Pragma("journal_mode");
  const std::string level = s.db->Pragma("synchronous");
  // std::stoi throws on empty text, hence the check; a reported "2" becomes 2.
  if (!level.empty()) d.synchronous = std::stoi(level);
  return d;
}

std::string SettingsStore::path() { return State().path; }

std::uint64_t SettingsStore::generation() { return State().generation; }

std::string SettingsStore::DefaultPath() {
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else if (home && *home) {
    base = fs::path(home) / ".local" / "share";
  } else {
    base = fs::current_path();
  }
  const fs::path folder = base / "rumble-rooms";
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A failure is only logged and the path is still returned, so the caller learns of it when
  // opening the file.
  if (ec) Log::Error("Settings store: cannot create " + folder.string() + ": " + ec.message());
  return (folder / "settings.db").string();
}

}  // namespace engine
