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
  std::unique_ptr<SettingsStoreDatabase> db;
  std::string path;     // the file asked for; empty for memory
  bool broken = false;  // a file store that could not be opened: defaults, no writes
};

StoreState& State() { return RuntimeState<StoreState>(); }

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Moves from -> to unless `to` exists. A hard link refuses an existing name atomically; the
// rename fallback serves file systems without links.
bool MoveWithoutReplacing(const std::string& from, const std::string& to, int& err) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  err = errno;
  if (err == EEXIST) return false;
  std::error_code ec;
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
    const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    int err = 0;
    if (MoveWithoutReplacing(path, target, err)) {
      for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::error_code ec;
        if (fs::exists(path + companion, ec)) MoveWithoutReplacing(path + companion, target + companion, err);
      }
      return target;
    }
    if (err != EEXIST) {
      why = std::strerror(err);
      return {};
    }
  }
  why = "too many damaged copies already";
  return {};
}

// Opens the database at path; a damaged file is kept aside once and a fresh one started.
std::unique_ptr<SettingsStoreDatabase> OpenChecked(const std::string& path) {
  auto db = std::make_unique<SettingsStoreDatabase>(path);
  SettingsStoreDatabase::Status status = db->Open();
  if (status == SettingsStoreDatabase::Status::Damaged) {
    std::string why;
    const std::string aside = MoveAside(path, why);
    if (aside.empty()) {
      Log::Error("Settings store " + path + " is damaged (" + db->error() + ") and cannot be moved aside: " + why);
      return nullptr;
    }
    Log::Error("Settings store " + path + " is damaged (" + db->error() + "); kept it as " + aside +
               " and started a fresh store at " + path);
    status = db->Open();
  }
  if (status != SettingsStoreDatabase::Status::Ready) {
    Log::Error("Settings store " + path + " cannot be used (" + db->error() + "); settings will not be saved");
    return nullptr;
  }
  return db;
}

SettingsStoreDatabase* Active() {
  StoreState& s = State();
  if (!s.db && !s.broken) {
    Log::Warning("Settings store: none was opened; using a memory store whose values are lost at exit");
    s.db = std::make_unique<SettingsStoreDatabase>(std::string());
    s.db->Open();
  }
  return s.db.get();
}
}  // namespace

bool SettingsStore::OpenFile(const std::string& path) {
  StoreState& s = State();
  s.db.reset();
  s.path = path;
  s.db = OpenChecked(path);
  s.broken = !s.db;
  return !s.broken;
}

void SettingsStore::OpenMemory() {
  StoreState& s = State();
  s.db = std::make_unique<SettingsStoreDatabase>(std::string());
  s.db->Open();
  s.path.clear();
  s.broken = false;
}

void SettingsStore::Close() {
  const Runtime* rt = Runtime::TryCurrent();
  StoreState* s = rt ? FindRuntimeState<StoreState>(*rt) : nullptr;
  if (!s) return;
  s->db.reset();
  s->path.clear();
  s->broken = false;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
  SettingsStoreDatabase* db = Active();
  const auto value = db ? db->Find(key) : std::nullopt;
  if (!value) return defaultValue;
  if (*value < INT_MIN || *value > INT_MAX) {
    Log::Error("Settings store " + db->label() + ": key \"" + std::string(key) + "\" holds " +
               std::to_string(*value) + ", outside the integer range");
    return defaultValue;
  }
  return static_cast<int>(*value);
}

bool SettingsStore::SetInt(std::string_view key, int value) {
  if (SettingsStoreDatabase* db = Active()) return db->Write(key, value);
  Log::Error("Settings store " + State().path + " is not usable: key \"" + std::string(key) + "\" was not saved");
  return false;
}

bool SettingsStore::HasKey(std::string_view key) {
  SettingsStoreDatabase* db = Active();
  return db && db->Contains(key);
}

bool SettingsStore::DeleteKey(std::string_view key) {
  if (SettingsStoreDatabase* db = Active()) return db->Erase(key);
  Log::Error("Settings store " + State().path + " is not usable: key \"" + std::string(key) + "\" was not deleted");
  return false;
}

SettingsStore::Durability SettingsStore::durability() {
  Durability d;
  StoreState& s = State();
  if (!s.db) return d;
  d.journalMode = s.db->Pragma("journal_mode");
  const std::string level = s.db->Pragma("synchronous");
  if (!level.empty()) d.synchronous = std::stoi(level);
  return d;
}

std::string SettingsStore::path() { return State().path; }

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
  if (ec) Log::Error("Settings store: cannot create " + folder.string() + ": " + ec.message());
  return (folder / "settings.db").string();
}

}  // namespace engine
