#pragma once
// SettingsStore: the saved integers of the game (unlocked level, gems, best ranks, upgrade levels,
// consent) in one small SQLite file.
//
// Every SetInt is its own committed transaction in WAL mode with synchronous=FULL, so a value is
// on disk when SetInt returns true; a write that fails (read-only location, disk full) is logged
// and returns false, never reported as saved. A file that is not a readable settings database is
// moved aside to "<path>.damaged-<UTC time>" (never overwritten or deleted), reported with one
// error naming both paths, and a fresh store starts at the path.
//
// Writes that belong together (a level's frontier and its gems) go through a Batch: they reach
// the file in one transaction, all or none. A stored value that cannot be read as an integer
// (text, a number outside the integer range) is copied to the table settings_damaged, with the
// time, before a write replaces it, and reported with one error.
//
// Each runtime has its own open store; the calls act on the current runtime's, and its store closes
// when the runtime ends. Calls made before OpenFile/OpenMemory use a memory store (one warning
// says so). Keys come from outside (designer data) and are always bound as parameters, never
// spliced into SQL.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
 public:
  // Every SetInt and DeleteKey between the creation of the outermost batch and its Commit is one
  // transaction. SetInt inside a batch returns whether the write was accepted; only Commit says
  // whether it is on disk. A batch destroyed without Commit keeps nothing. Batches nest: inner
  // ones join the outermost, whose Commit decides. The outermost batch holds the file's write
  // lock from its creation: GetInt inside it reads what is stored now, and no other process
  // writes until it ends, so a read-modify-write inside one batch loses no other game's change.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // True when every write of the batch and the commit succeeded (an inner batch: when its own
    // writes were accepted so far). After a false answer nothing of the batch is kept.
    bool Commit();

   private:
    bool open_ = false;
    bool outermost_ = false;
  };

  // Opens (or creates) the database at path. False when it could not be opened for writing:
  // the store then answers defaults and refuses writes until another store is opened.
  static bool OpenFile(const std::string& path);
  // Why the last OpenFile answered false (empty after one that opened).
  static const std::string& openError();
  // Where the last OpenFile kept the damaged file it found (its "<path>.damaged-<time>" name);
  // empty when the file was sound or new. The game tells the player that progress started anew.
  static const std::string& keptAside();
  // A store that lives in memory only (tests, headless runs without --store).
  static void OpenMemory();
  // Closes the current store; later calls use a memory store again.
  static void Close();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static bool SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);

  // Called after each change that reached the store's file: a browser keeps the file in memory
  // and writes it to its own storage then. One listener; an empty one removes it.
  static void SetWriteListener(std::function<void()> listener);

  // Grows whenever another store is opened or the store is closed: a reader that keeps a value
  // in memory (and writes it through itself) reads it again only when this moved.
  static std::uint64_t generation();
  // How the open connection commits, read back from it: the journal mode ("wal") and the
  // synchronous level (2 is FULL). Empty and -1 when no store is usable.
  struct Durability {
    std::string journalMode;
    int synchronous = -1;
  };
  static Durability durability();

  // The open file's path; empty for a memory store.
  static std::string path();
  // <user data folder>/rumble-rooms/settings.db, where the user data folder is $XDG_DATA_HOME or
  // ~/.local/share. Creates the rumble-rooms folder.
  static std::string DefaultPath();
};

}  // namespace engine
