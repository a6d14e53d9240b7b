/*
 * Exercises the settings store through its static calls, on real files in temporary folders. A
 * typical test opens a file, writes, closes and opens it again, so that the values it reads must
 * have come from the disk. Situations that would harm the test process, such as lost privileges or
 * a file-size limit, run in a child that answers with a number, where 0 means that all went as
 * expected. Files the store did not make are built directly with SQLite or as raw bytes, and
 * recorded log lines show what was reported.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <csignal>
#include <regex>
#include <set>

#include "DataTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/data/SettingsStore.h"

using datatest::LogRecorder;
using datatest::ReadBytes;
using datatest::RunInChild;
using datatest::TempFolder;
using datatest::WriteBytes;
using engine::SettingsStore;

namespace {

// A runtime of its own, whose store the test opens.
struct SettingsFile : ::testing::Test {
  engine::Runtime rt;
  TempFolder dir;
  std::string path = dir / "settings.db";
  // Tests install listeners that capture their own locals by reference, and those are gone once
  // the test body ends. The listener is therefore removed before the store is closed.
  void TearDown() override {
    SettingsStore::SetWriteListener({});
    SettingsStore::Close();
  }
};

// Builds a SQLite file with the given statements, outside the store.
void MakeSqlite(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

}  // namespace

TEST_F(SettingsFile, MissingKeyGivesTheDefaultUntilWrittenAndAfterDeleted) {
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 1);
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", -4), -4);
  EXPECT_FALSE(SettingsStore::HasKey("PI_Level"));
  ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 6));
  EXPECT_TRUE(SettingsStore::HasKey("PI_Level"));
  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 6);
  EXPECT_TRUE(SettingsStore::DeleteKey("PI_Level"));
  EXPECT_FALSE(SettingsStore::HasKey("PI_Level"));
  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 1);
}

TEST_F(SettingsFile, RoundTripsEveryIntegerAndKeepsTheLastWrite) {
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  // The default in the read, 12345, is not among the values, so a write that was lost cannot pass
  // for one that was kept.
  for (int value : {0, 1, -1, 250, -77, INT_MIN, INT_MAX}) {
    ASSERT_TRUE(SettingsStore::SetInt("Upgrade Level", value));
    EXPECT_EQ(SettingsStore::GetInt("Upgrade Level", 12345), value);
  }
  ASSERT_TRUE(SettingsStore::SetInt("Low", INT_MIN));
  ASSERT_TRUE(SettingsStore::SetInt("High", INT_MAX));
  SettingsStore::Close();
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  // INT_MAX came last in the loop above, so it is the one value this key may still hold after
  // reopening.
  EXPECT_EQ(SettingsStore::GetInt("Upgrade Level", 0), INT_MAX);
  EXPECT_EQ(SettingsStore::GetInt("Low", 0), INT_MIN);
  EXPECT_EQ(SettingsStore::GetInt("High", 0), INT_MAX);
}

TEST_F(SettingsFile, KeysAreStoredAsDataNeverAsSql) {
  // Some keys differ only in case or only after a NUL byte. The explicit length of 10 keeps the
  // part behind the NUL; without it that string would end at "nul" and equal the last key.
  const std::vector<std::string> keys = {"PI_Level",
                                         "PI_level",
                                         "it's",
                                         "\"quoted\"",
                                         "x'); DROP TABLE settings; --",
                                         "a; DELETE FROM settings",
                                         "Level_+3",
                                         "Niveau é 日本語 🎮",
                                         "100%_match",
                                         "",
                                         std::string("nul\0inside", 10),
                                         "nul"};
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  // Each key gets a number of its own, from -3 for the first through 4 and 11 up to 74 for the
  // twelfth. All are written before any is read, so two keys that fell together would show as a
  // wrong value in the second loop.
  for (std::size_t i = 0; i < keys.size(); ++i)
    ASSERT_TRUE(SettingsStore::SetInt(keys[i], static_cast<int>(i) * 7 - 3)) << keys[i];
  SettingsStore::Close();
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  for (std::size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(SettingsStore::GetInt(keys[i], -1000), static_cast<int>(i) * 7 - 3) << keys[i];
}

TEST_F(SettingsFile, ValuesWrittenByOneProcessAreReadByAnother) {
  // The child never closes the store: what SetInt reported saved must already be in the file.
  const int code = RunInChild([&] {
    if (!SettingsStore::OpenFile(path)) return 1;
    if (!SettingsStore::SetInt("PI_Level", 12) || !SettingsStore::SetInt("BEST_RANK_STAGE_3", 4)) return 2;
    // Writes the same key a second time, so that 13 in the parent proves the later commit arrived,
    // where 12 would mean that only the first did.
    if (!SettingsStore::SetInt("PI_Level", 13)) return 3;
    return 0;
  });
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 13);
  EXPECT_EQ(SettingsStore::GetInt("BEST_RANK_STAGE_3", 0), 4);
}

TEST_F(SettingsFile, TheOpenConnectionCommitsThroughTheWriteAheadLogWithFullSync) {
  // journal_mode and synchronous belong to the connection (synchronous is not stored in the
  // file), so they are read back from the store's own connection, whatever file it found.
  struct Case {
    const char* name;
    const char* existing;  // SQL that makes the file before the store opens it; null: no file
  };
  // A file can be created, found sound but in another journal mode, or moved aside and replaced.
  // In the last case the settings must also hold for the connection to the replacement.
  const Case cases[] = {
      {"new file", nullptr},
      {"our file in rollback-journal mode",
       "PRAGMA journal_mode=DELETE; CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"},
      {"damaged file replaced by a fresh one", "CREATE TABLE other (x);"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a folder of its own, so none finds the file that the case before it left.
    TempFolder folder;
    const std::string file = folder / "settings.db";
    if (c.existing) MakeSqlite(file, c.existing);
    LogRecorder errors;
    ASSERT_TRUE(SettingsStore::OpenFile(file));
    const SettingsStore::Durability d = SettingsStore::durability();
    EXPECT_EQ(d.journalMode, "wal");
    EXPECT_EQ(d.synchronous, 2) << "2 is FULL: every commit is synced before SetInt returns";
    ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 3));
    EXPECT_EQ(SettingsStore::durability().synchronous, 2) << "a write leaves the mode as it was";
    SettingsStore::Close();
    EXPECT_EQ(SettingsStore::durability().synchronous, -1) << "no store, no connection to ask";
  }
}

TEST_F(SettingsFile, EachRuntimeHasItsOwnStore) {
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 5));
  {
    // Constructing a runtime makes it the current one, so the static calls now reach its store.
    // When the block ends, rt is current again.
    engine::Runtime beside;
    LogRecorder warnings(engine::LogType::Warning);
    EXPECT_EQ(SettingsStore::path(), "") << "the fixture's file is not this runtime's store";
    EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 1);
    EXPECT_TRUE(SettingsStore::SetInt("PI_Gem_Have", 40));
    EXPECT_EQ(warnings.lines.size(), 1u) << "it says once that its values stay in memory";
    {
      // Makes rt current for this block only, while the other runtime lives on. The 6 goes into
      // rt's file, and the read after the block still gives the default 1.
      const engine::Runtime::Scope scope(rt);
      EXPECT_EQ(SettingsStore::path(), path);
      EXPECT_FALSE(SettingsStore::HasKey("PI_Gem_Have"));
      ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 6));
    }
    EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 1);
  }
  EXPECT_EQ(SettingsStore::path(), path) << "ending the other runtime leaves this one's store open";
  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 6);
}

// Uses no fixture, because the fixture's runtime would already exist beneath these two. Here the
// first runtime has ended before the second is made.
TEST(SettingsRuntimes, ARuntimeMadeAfterAnotherFindsNoStoreOpenButTheFileKeepsItsValues) {
  TempFolder dir;
  const std::string path = dir / "settings.db";
  {
    // Close is not called in this block: the end of the runtime has to close the connection.
    engine::Runtime first;
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    ASSERT_TRUE(SettingsStore::SetInt("Agree", 1));
  }
  engine::Runtime after;
  EXPECT_EQ(SettingsStore::path(), "");
  EXPECT_EQ(SettingsStore::durability().synchronous, -1) << "the first runtime's connection closed with it";
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  EXPECT_EQ(SettingsStore::GetInt("Agree", 0), 1);
}

TEST_F(SettingsFile, BeforeAnyStoreIsOpenedValuesLiveInMemoryWithOneWarning) {
  LogRecorder warnings(engine::LogType::Warning);
  EXPECT_TRUE(SettingsStore::SetInt("Agree", 1));
  EXPECT_EQ(SettingsStore::GetInt("Agree", 0), 1);
  EXPECT_TRUE(SettingsStore::HasKey("Agree"));
  EXPECT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(SettingsStore::path(), "");
  // A memory store that is asked for replaces the one that came about by itself. Its values are
  // gone, and being asked for it adds no second warning.
  SettingsStore::OpenMemory();
  EXPECT_EQ(SettingsStore::GetInt("Agree", 0), 0) << "a new memory store starts empty";
  EXPECT_EQ(warnings.lines.size(), 1u);
  EXPECT_TRUE(dir.Matching("").empty()) << "nothing was written to disk";
}

TEST_F(SettingsFile, StoredValuesThatAreNotIntegersReadAsTheDefaultWithAnError) {
  // An INTEGER column in SQLite still stores text that does not look like a number, so 'seven'
  // stays text. The second value is a proper integer but too large for an int.
  MakeSqlite(path,
             "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
             "INSERT INTO settings VALUES ('Text', 'seven'), ('Huge', 1099511627776), ('Fine', 8);");
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  LogRecorder errors;
  EXPECT_EQ(SettingsStore::GetInt("Fine", 0), 8);
  EXPECT_TRUE(errors.lines.empty());
  for (const char* key : {"Text", "Huge"}) {
    // Cleared for each key, so that the count of one belongs to this read alone and the line found
    // must name this key.
    errors.lines.clear();
    EXPECT_EQ(SettingsStore::GetInt(key, -2), -2) << key;
    ASSERT_EQ(errors.lines.size(), 1u) << key;
    EXPECT_NE(errors.lines[0].find(path), std::string::npos) << errors.lines[0];
    EXPECT_NE(errors.lines[0].find(key), std::string::npos) << errors.lines[0];
  }
}

TEST(SettingsDefaultPath, LivesInTheUsersDataFolderAndCreatesIt) {
  TempFolder home;
  TempFolder xdg;
  struct Case {
    std::optional<std::string> xdgDataHome;
    std::string expected;
  };
  // HOME is set in every case, so the first shows that an absolute XDG_DATA_HOME wins over it. An
  // unset or relative one falls back to .local/share under HOME.
  const std::vector<Case> cases = {
      {xdg.path().string(), xdg / "rumble-rooms/settings.db"},
      {std::nullopt, home / ".local/share/rumble-rooms/settings.db"},
      {std::string(""), home / ".local/share/rumble-rooms/settings.db"},
      {std::string("relative/data"), home / ".local/share/rumble-rooms/settings.db"},
  };
  for (const Case& c : cases) {
    datatest::EnvOverride env;
    env.Set("HOME", home.path().string());
    env.Set("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(SettingsStore::DefaultPath(), c.expected) << c.xdgDataHome.value_or("(unset)");
    // DefaultPath creates the folder as a side effect, which is why this is checked after the
    // call. The later cases share one home and find the folder already there, which must not be an
    // error.
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(c.expected).parent_path())) << c.expected;
  }
}

// A file at the store's path that is not a usable settings database.
struct DamageCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  const char* name;
  std::function<void(const std::string& path)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// SettingsFile already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
struct SettingsDamage : SettingsFile, ::testing::WithParamInterface<DamageCase> {};

TEST_P(SettingsDamage, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
  GetParam().make(path);
  // Read before the store touches the file, to have something to compare the kept copy with.
  const std::string original = ReadBytes(path);
  ASSERT_FALSE(original.empty());
  LogRecorder errors;
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  const auto aside = dir.Matching("settings.db.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  // The name carries eight digits, a T, six digits and a Z, then a number after a dash if one is
  // needed to tell copies apart.
  EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(settings\.db\.damaged-\d{8}T\d{6}Z(-\d+)?)"))) << aside[0];
  EXPECT_TRUE(ReadBytes(dir / aside[0]) == original) << "the damaged bytes are kept as they were";
  EXPECT_EQ(SettingsStore::keptAside(), dir / aside[0]) << "the game is told where, to tell the player";
  ASSERT_EQ(errors.lines.size(), 1u);
  // The space after the path matters. The kept copy's own path begins with the same characters, so
  // a search for the bare path would succeed even if the line named only the copy.
  EXPECT_NE(errors.lines[0].find(path + " "), std::string::npos) << errors.lines[0];
  EXPECT_NE(errors.lines[0].find(dir / aside[0]), std::string::npos) << errors.lines[0];

  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 1);
  ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 5));
  // The second open checks the replacement itself: it must be accepted without a new error and
  // must not be moved aside in turn.
  SettingsStore::Close();
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 5);
  EXPECT_EQ(errors.lines.size(), 1u) << "the fresh store is a sound file";
  EXPECT_EQ(SettingsStore::keptAside(), "") << "only the open that found the damage reports it";
}

// The cases reach from bytes that are no database, through a header cut off after 18 of its 100
// bytes, to valid SQLite files with the wrong tables or broken contents. A look at the header
// alone would therefore let several of them through.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsDamage,
    ::testing::Values(
        DamageCase{"Garbage",
                   [](const std::string& p) { WriteBytes(p, std::string(3000, '\x5a') + "not a database"); }},
        DamageCase{"TruncatedHeader",
                   [](const std::string& p) { WriteBytes(p, std::string("SQLite format 3\0\x10\x00", 18)); }},
        DamageCase{"ForeignDatabase", [](const std::string& p) { MakeSqlite(p, "CREATE TABLE scores (x);"); }},
        DamageCase{"SettingsTableOfAnotherShape",
                   [](const std::string& p) {
                     // The table has the right name but neither of the columns that the store
                     // reads.
                     MakeSqlite(p, "CREATE TABLE settings (a, b); INSERT INTO settings VALUES (1, 2);");
                   }},
        // The value column is missing but the key column prepares: the failing statement's error
        // must not be lost to the next one.
        DamageCase{
            "SettingsTableWithKeyButNoValue",
            [](const std::string& p) {
              MakeSqlite(
                  p, "CREATE TABLE settings (key TEXT PRIMARY KEY, other INT); INSERT INTO settings VALUES ('a', 1);");
            }},
        DamageCase{"UnreadableSchema",
                   [](const std::string& p) {
                     // With writable_schema on, the stored CREATE statement can be replaced by one
                     // that breaks off in the middle. The file header stays valid, but a
                     // connection opened later cannot parse the schema.
                     MakeSqlite(p,
                                "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                                "PRAGMA writable_schema = ON;"
                                "UPDATE sqlite_master SET sql = 'CREATE TABLE settings (key TEXT PRIMARY KEY NOT' "
                                "WHERE name = 'settings';");
                   }},
        DamageCase{"CorruptPage",
                   [](const std::string& p) {
                     // The 400 rows are there to make the file longer than three pages, so that
                     // there are whole pages to spoil.
                     MakeSqlite(p,
                                "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                                " INSERT INTO settings SELECT 'BEST_RANK_STAGE_' || i, i FROM n;");
                     std::string bytes = ReadBytes(p);
                     ASSERT_GT(bytes.size(), 3u * 4096u);
                     // Overwrites bytes 4096 to 12287, which are the second and third pages at
                     // 4096 bytes each. The first page, with the header and the schema, stays
                     // whole, so the damage lies only in what follows it. The size check above
                     // keeps the index in range.
                     for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = '\xff';
                     WriteBytes(p, bytes);
                   }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, BothTablesExistOnceTheStoreIsOpenSoASaveCreatesNothing) {
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  sqlite3* db = nullptr;
  // A second connection looks at the file while the store is still open, so the tables must
  // already be committed. Being read-only, it cannot create anything itself.
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* tables = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(
          db, "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name)",
          -1, &tables, nullptr),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_step(tables), SQLITE_ROW);
  // group_concat gives one row even when there are no tables, but its value is then NULL, so the
  // pointer is checked before a string is made from it.
  const auto* names = sqlite3_column_text(tables, 0);
  EXPECT_EQ(std::string(names ? reinterpret_cast<const char*>(names) : ""), "settings settings_damaged");
  sqlite3_finalize(tables);
  sqlite3_close(db);
}

TEST_F(SettingsFile, ASoundStoreAndAMemoryStoreReportNothingKeptAside) {
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  EXPECT_EQ(SettingsStore::keptAside(), "");
  WriteBytes(dir / "other.db", std::string(2000, 'x'));
  LogRecorder errors;
  // This file is not a database, so opening it sets the kept path. The memory store opened next
  // must clear it, or the game would report damage for a store that had none.
  ASSERT_TRUE(SettingsStore::OpenFile(dir / "other.db"));
  EXPECT_NE(SettingsStore::keptAside(), "");
  SettingsStore::OpenMemory();
  EXPECT_EQ(SettingsStore::keptAside(), "");
}

TEST_F(SettingsFile, DamagedCopiesAreNeverOverwritten) {
  LogRecorder errors;
  // As sets, the originals and the kept copies can be compared whole, in whatever order the folder
  // lists them.
  const std::set<std::string> garbage = {std::string(600, 'a'), std::string(700, 'b'), std::string(800, 'c')};
  for (const std::string& bytes : garbage) {
    // From the second round on, this replaces the fresh store that the round before left at the
    // same path. The rounds can fall within one second, so a name made from the time alone would
    // not keep the copies apart.
    WriteBytes(path, bytes);
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    SettingsStore::Close();
  }
  std::set<std::string> kept;
  // Side files of the write-ahead log can carry the same prefix with -wal or -shm in the name.
  // Only the copies of the main file are compared.
  for (const auto& name : dir.Matching("settings.db.damaged-"))
    if (name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos)
      kept.insert(ReadBytes(dir / name));
  EXPECT_EQ(kept, garbage);
  EXPECT_EQ(errors.lines.size(), garbage.size());
}

namespace {
// Runs in a child that cannot write the folder (as root it drops to the unprivileged "nobody").
// Returns 0 when the store reported the failure honestly.
int TryToSaveWithoutWriteAccess(const std::string& path) {
  // Root is not held back by permission bits, so the test would prove nothing as root. The group
  // is changed first, because after setuid the process no longer has the right to do it. The 90
  // lies outside the sums of the fault bits, which reach 31 at most.
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 90;
  LogRecorder errors;
  // Each check owns one bit, so a single number tells which ones failed. For example, 5 is 1 + 4:
  // SetInt claimed success and the value could be read back.
  int faults = 0;
  if (SettingsStore::OpenFile(path) || SettingsStore::openError().empty()) faults |= 16;
  if (SettingsStore::SetInt("PI_Level", 9)) faults |= 1;
  if (errors.lines.empty()) faults |= 2;
  // The write was refused, so its value must not be visible afterwards either; -5 or an older
  // stored value is fine.
  if (SettingsStore::GetInt("PI_Level", -5) == 9) faults |= 4;
  if (SettingsStore::DeleteKey("PI_Level")) faults |= 8;
  return faults;
}
}  // namespace

TEST_F(SettingsFile, ReadOnlyFolderReportsFailureInsteadOfSuccess) {
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  // An EXPECT and not an ASSERT, so that the test goes on after a failure and gives the folder its
  // write permission back.
  EXPECT_EQ(RunInChild([&] { return TryToSaveWithoutWriteAccess(path); }), 0);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingsFile, ReadOnlyFileReportsFailureAndIsLeftAlone) {
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 3));
  // Closing the last connection moves the write-ahead log into the main file, so the bytes read
  // next hold the whole store.
  SettingsStore::Close();
  const std::string before = ReadBytes(path);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  // The folder is locked as well as the file, because renaming a file needs write permission on
  // its folder and not on the file. SQLite would also create its log files there.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  EXPECT_EQ(RunInChild([&] { return TryToSaveWithoutWriteAccess(path); }), 0);
  ::chmod(dir.path().c_str(), 0755);
  ::chmod(path.c_str(), 0644);
  // Compared inside EXPECT_TRUE, so that a failure prints the message and not two whole binary
  // files.
  EXPECT_TRUE(ReadBytes(path) == before) << "the read-only file was changed";
  EXPECT_TRUE(dir.Matching("settings.db.damaged-").empty()) << "an unwritable file is not a damaged one";
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  EXPECT_EQ(SettingsStore::openError(), "") << "an open store has nothing to explain";
  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 3);
}

TEST_F(SettingsFile, WriteThatCannotReachTheDiskReportsFailure) {
  // A file-size limit of one byte makes every further write fail as on a full disk.
  const int code = RunInChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    // The first write happens before the limit is set, so there is a saved 5 that the refused 6
    // must not disturb.
    if (!SettingsStore::OpenFile(path) || !SettingsStore::SetInt("PI_Gem_Have", 5)) return 1;
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, and only in the child, so the parent can still open and
    // write the same file afterwards.
    limit.rlim_cur = 1;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    LogRecorder errors;
    if (SettingsStore::SetInt("PI_Gem_Have", 6)) return 3;
    // Exactly one line is expected, and it must name the key, so that the log tells which setting
    // was not saved.
    if (errors.lines.size() != 1 || errors.lines[0].find("PI_Gem_Have") == std::string::npos) return 4;
    return 0;
  });
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", 0), 5);
}

TEST_F(SettingsFile, TheWriteListenerHearsEachChangeThatReachedTheFile) {
  int heard = 0;
  // Installed before any store is open. The listener has to stay in place while the memory store
  // and then the file store are opened.
  SettingsStore::SetWriteListener([&] { ++heard; });
  SettingsStore::OpenMemory();
  ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 2));
  EXPECT_EQ(heard, 0) << "a memory store has no file to write out";

  ASSERT_TRUE(SettingsStore::OpenFile(path));
  ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 3));
  ASSERT_TRUE(SettingsStore::SetInt("PI_Gem_Have", 40));
  ASSERT_TRUE(SettingsStore::DeleteKey("PI_Level"));
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", 0), 40);
  EXPECT_EQ(heard, 3) << "two writes and a deletion; reads are not changes";

  // An empty function switches the reports off; the write after it still succeeds but leaves the
  // count at 3.
  SettingsStore::SetWriteListener({});
  ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 4));
  EXPECT_EQ(heard, 3);
}

TEST_F(SettingsFile, AWriteThatFailedIsNotReportedToTheWriteListener) {
  const int code = RunInChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    int heard = 0;
    SettingsStore::SetWriteListener([&] { ++heard; });
    // The count of 1 proves that the listener works before the limit is set. Without that, an
    // unchanged count after the refused write would also fit a listener that never fires.
    if (!SettingsStore::OpenFile(path) || !SettingsStore::SetInt("PI_Gem_Have", 5) || heard != 1) return 1;
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 1;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    LogRecorder errors;
    if (SettingsStore::SetInt("PI_Gem_Have", 6)) return 3;
    return heard == 1 ? 0 : 4;
  });
  EXPECT_EQ(code, 0);
}
