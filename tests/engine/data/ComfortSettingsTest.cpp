// The comfort switches are read from the runtime's own store: a runtime beside another, or one
// made after another, never sees the other's copy of them.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComfortSettings.h"
#include "engine/data/SettingsStore.h"

using datatest::TempFolder;
using engine::ComfortSettings;
using engine::SettingsStore;

namespace {

TEST(ComfortSettings, EachRuntimeReadsItsOwnStore) {
  engine::Runtime first;
  SettingsStore::OpenMemory();
  ComfortSettings::SetReduceShakeAndFlash(true);
  ComfortSettings::SetDamageNumbers(false);
  {
    engine::Runtime beside;
    SettingsStore::OpenMemory();
    EXPECT_FALSE(ComfortSettings::reduceShakeAndFlash());
    EXPECT_TRUE(ComfortSettings::damageNumbers());
    EXPECT_FLOAT_EQ(ComfortSettings::EffectStrength(), 1.f);
    {
      const engine::Runtime::Scope scope(first);
      EXPECT_TRUE(ComfortSettings::reduceShakeAndFlash());
      EXPECT_FALSE(ComfortSettings::damageNumbers());
    }
    ComfortSettings::SetDamageNumbers(true);
    SettingsStore::Close();
  }
  EXPECT_FALSE(ComfortSettings::damageNumbers()) << "the other runtime's write stayed in its own store";
  SettingsStore::Close();
}

// Both runtimes open their first store, so a cache keyed on the store's generation alone would
// hand the second one the first one's values.
TEST(ComfortSettings, ARuntimeMadeAfterAnotherReadsTheFileNotTheOldCopy) {
  TempFolder dir;
  const std::string path = dir / "settings.db";
  {
    engine::Runtime first;
    SettingsStore::OpenMemory();
    ComfortSettings::SetReduceShakeAndFlash(true);
    SettingsStore::Close();
  }
  {
    engine::Runtime writer;
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    ASSERT_TRUE(SettingsStore::SetInt("Comfort_DamageNumbers", 0));
    SettingsStore::Close();
  }
  engine::Runtime after;
  ASSERT_TRUE(SettingsStore::OpenFile(path));
  EXPECT_FALSE(ComfortSettings::reduceShakeAndFlash()) << "the file never had the first runtime's switch";
  EXPECT_FALSE(ComfortSettings::damageNumbers()) << "read from the file";
  SettingsStore::Close();
}

}  // namespace
