#pragma once
// One SQLite connection holding the settings table (key TEXT primary key, value INTEGER) and
// settings_damaged, where unreadable values are kept. Both tables are made and every statement
// is prepared when the file opens. Private to the settings store, which decides what to do with
// a damaged or unusable file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStoreDatabase {
 public:
  enum class Status {
    Ready,        // open, checked, writable
    Damaged,      // the file is not a readable settings database
    Unavailable,  // the file could not be opened or written (permissions, disk, locks)
  };

  // A file database at path, or a memory one for an empty path.
  explicit SettingsStoreDatabase(std::string path);
  ~SettingsStoreDatabase();
  SettingsStoreDatabase(const SettingsStoreDatabase&) = delete;
  SettingsStoreDatabase& operator=(const SettingsStoreDatabase&) = delete;

  // Opens and checks the file; error() tells why when the result is not Ready. The connection is
  // closed again unless Ready, so the file may be moved.
  Status Open();
  const std::string& error() const { return error_; }
  // How the file is named in messages.
  std::string label() const;

  // The stored value, or nothing when the key is absent or the read failed (logged).
  std::optional<std::int64_t> Find(std::string_view key);
  bool Contains(std::string_view key);
  // Commits one value; false (logged) when it did not reach the file.
  bool Write(std::string_view key, std::int64_t value);
  bool Erase(std::string_view key);
  // One transaction around several writes.
  bool Begin();
  bool Commit();
  void Rollback();
  // Copies the key's row to settings_damaged when its value is not an integer within [min, max];
  // true when it copied one.
  bool KeepAsideUnreadable(std::string_view key, std::int64_t min, std::int64_t max);
  // A setting of the open connection as SQLite reports it ("wal" for journal_mode, "2" for
  // synchronous=FULL); empty when closed or unreadable.
  std::string Pragma(const char* name);

 private:
  Status Configure();
  Status CheckIntegrity();
  Status CheckSchema(bool& hasTable);
  Status UseWriteAheadLog();
  bool PrepareStatements();
  bool PrepareKeepAside();
  void FinalizeStatements();
  Status Classify(int rc, const std::string& doing);
  sqlite3_stmt* Prepare(const char* sql);
  bool Run(sqlite3_stmt* statement, std::string_view key, const char* doing);
  bool Step(sqlite3_stmt* statement, const char* doing);
  void CloseConnection();

  std::string path_;
  std::string error_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* keepAside_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
