// Writes that belong together reach the file in one transaction, and a value that cannot be read
// is kept aside before a write replaces it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>

#include "DataTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/data/SettingsStore.h"

using datatest::LogRecorder;
using datatest::RunInChild;
using datatest::TempFolder;
using engine::SettingsStore;

namespace {

// A runtime of its own, whose store the test opens.
struct SettingsBatch : ::testing::Test {
  // Declaration order matters here: path is computed from dir, so dir has to be constructed first.
  // TearDown runs before any member is destroyed, so the store is closed while rt still exists.
  engine::Runtime rt;
  TempFolder dir;
  std::string path = dir / "settings.db";
  void SetUp() override { SettingsStore::Close(); }
  void TearDown() override { SettingsStore::Close(); }

  // Rows kept aside as (key, value as text).
  std::vector<std::pair<std::string, std::string>> KeptAside() {
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return rows;
    sqlite3_stmt* s = nullptr;
    // CAST gives stored integers as text too, and rowid order is the order in which the rows were
    // added. If the table does not exist, the prepare fails and leaves s null, which
    // sqlite3_finalize accepts, and the list stays empty.
    if (sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM settings_damaged ORDER BY rowid", -1, &s,
                           nullptr) == SQLITE_OK)
      while (sqlite3_step(s) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                          reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
  }
  // Runs SQL on a connection of its own, which lets a test plant values that SetInt could not
  // carry in an int. A failed ASSERT leaves only this helper, not the test that called it.
  void Poke(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
};

TEST_F(SettingsBatch, ACommittedBatchKeepsEveryWrite) {
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  {
    SettingsStore::Batch batch;
    EXPECT_TRUE(SettingsStore::SetInt("PI_Level", 6));
    EXPECT_TRUE(SettingsStore::SetInt("PI_Gem_Have", 90));
    EXPECT_TRUE(batch.Commit());
  }
  // Reopening makes the reads below come from the file and not from anything the first connection
  // held.
  SettingsStore::Close();
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 6);
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", 0), 90);
}

TEST_F(SettingsBatch, AKillBeforeTheCommitKeepsNoneOfTheBatch) {
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 2));
  SettingsStore::Close();
  const int code = RunInChild([&] {
    if (!SettingsStore::OpenFile(path)) return 1;
    // SIGKILL cannot be caught, so neither this object's destructor nor a close runs in the child.
    // Whatever the file holds at that moment is all the next open has to work with.
    SettingsStore::Batch batch;
    if (!SettingsStore::SetInt("PI_Level", 3) || !SettingsStore::SetInt("PI_Gem_Have", 40)) return 2;
    ::raise(SIGKILL);  // the app is killed between the keys and the commit
    return 3;
  });
  // A child ended by the signal is expected as -1. Codes 1 and 2 would mean that the setup failed,
  // and 3 that the kill did not happen.
  EXPECT_EQ(code, -1);
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  // The default differs from the stored value on purpose: 3 would mean that the batch leaked out,
  // and 1 that the earlier committed write was lost.
  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 2);
  EXPECT_FALSE(SettingsStore::HasKey("PI_Gem_Have"));
}

TEST_F(SettingsBatch, ABatchLeftWithoutCommitAndAnAbandonedInnerBatchKeepNothing) {
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  {
    SettingsStore::Batch batch;
    SettingsStore::SetInt("A", 1);
  }
  EXPECT_FALSE(SettingsStore::HasKey("A"));
  {
    SettingsStore::Batch outer;
    SettingsStore::SetInt("B", 1);
    {
      SettingsStore::Batch inner;
      SettingsStore::SetInt("C", 1);
      EXPECT_TRUE(inner.Commit()) << "an inner commit joins the outer";
    }
    EXPECT_TRUE(SettingsStore::HasKey("C")) << "visible to this connection before the commit";
    EXPECT_TRUE(outer.Commit());
  }
  EXPECT_TRUE(SettingsStore::HasKey("B"));
  EXPECT_TRUE(SettingsStore::HasKey("C"));
  {
    SettingsStore::Batch outer;
    SettingsStore::SetInt("D", 1);
    { SettingsStore::Batch inner; }
    // The inner batch ended without Commit, and that spoils the outer one: its own Commit returns
    // false and D is dropped with it.
    EXPECT_FALSE(outer.Commit());
  }
  EXPECT_FALSE(SettingsStore::HasKey("D"));
  EXPECT_TRUE(SettingsStore::SetInt("E", 1)) << "writes after a batch commit on their own again";
}

TEST_F(SettingsBatch, AWriteTheDiskRefusesSpoilsTheWholeBatch) {
  const int code = RunInChild([&] {
    // Passing the file-size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!SettingsStore::OpenFile(path) || !SettingsStore::SetInt("PI_Level", 2)) return 1;
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 1;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    LogRecorder errors;
    SettingsStore::Batch batch;
    // The results of both writes are left unchecked, because the refusal may show at a write or
    // only at the commit. What counts is that Commit returns false and something was logged.
    SettingsStore::SetInt("PI_Level", 3);
    SettingsStore::SetInt("PI_Gem_Have", 40);
    if (batch.Commit()) return 3;
    return errors.lines.empty() ? 4 : 0;
  });
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 1), 2);
  EXPECT_FALSE(SettingsStore::HasKey("PI_Gem_Have"));
}

TEST_F(SettingsBatch, AnUnreadableValueIsKeptAsideBeforeTheFirstOverwrite) {
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 1));
  SettingsStore::Close();
  // 'lots' is not a number, and 1099511627776 is 2 to the power of 40, far above INT_MAX, so
  // neither can be returned as an int.
  Poke("INSERT INTO settings VALUES ('PI_Gem_Have', 'lots'), ('Upgrade Level', 1099511627776)");
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  LogRecorder errors;
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", 0), 0);
  EXPECT_EQ(SettingsStore::GetInt("Upgrade Level", 1), 1);
  // The failed reads log errors of their own. Emptying the list makes the count below cover the
  // writes alone.
  errors.lines.clear();
  ASSERT_TRUE(SettingsStore::SetInt("PI_Gem_Have", 5));
  ASSERT_TRUE(SettingsStore::SetInt("Upgrade Level", 2));
  ASSERT_EQ(errors.lines.size(), 2u);
  EXPECT_NE(errors.lines[0].find("PI_Gem_Have"), std::string::npos);
  // The row now holds the readable 5, so this second overwrite has nothing to keep aside and logs
  // nothing.
  ASSERT_TRUE(SettingsStore::SetInt("PI_Gem_Have", 6));
  ASSERT_TRUE(SettingsStore::SetInt("PI_Level", 4));
  EXPECT_EQ(errors.lines.size(), 2u) << "readable values are overwritten as usual";
  SettingsStore::Close();
  const auto kept = KeptAside();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0], (std::pair<std::string, std::string>{"PI_Gem_Have", "lots"}));
  EXPECT_EQ(kept[1], (std::pair<std::string, std::string>{"Upgrade Level", "1099511627776"}));
  ASSERT_TRUE(SettingsStore::OpenFile(path)) << "the extra table does not make the file look foreign";
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", 0), 6);
}

}  // namespace
