#include "engine/data/ComfortSettings.h"

#include <cstdint>

#include "engine/core/RuntimeState.h"
#include "engine/data/SettingsStore.h"

namespace engine {

namespace {
constexpr const char* kReduceKey = "Comfort_Reduce";
constexpr const char* kNumbersKey = "Comfort_DamageNumbers";

// Shakes, flashes and damage numbers ask on every hit: the values are read from the store only
// when another store was opened, and the setters write through, so a fight never queries it. Each
// runtime has its own store, so each keeps its own copy.
struct CachedComfort {
  std::uint64_t generation = ~std::uint64_t{0};
  bool reduce = false;
  bool numbers = true;
};

CachedComfort& Current() {
  CachedComfort& cached = RuntimeState<CachedComfort>();
  if (cached.generation != SettingsStore::generation()) {
    cached.reduce = SettingsStore::GetInt(kReduceKey, 0) != 0;
    cached.numbers = SettingsStore::GetInt(kNumbersKey, 1) != 0;
    cached.generation = SettingsStore::generation();
  }
  return cached;
}
}  // namespace

bool ComfortSettings::reduceShakeAndFlash() { return Current().reduce; }
bool ComfortSettings::damageNumbers() { return Current().numbers; }
void ComfortSettings::SetReduceShakeAndFlash(bool reduce) {
  Current().reduce = reduce;
  SettingsStore::SetInt(kReduceKey, reduce ? 1 : 0);
}
void ComfortSettings::SetDamageNumbers(bool shown) {
  Current().numbers = shown;
  SettingsStore::SetInt(kNumbersKey, shown ? 1 : 0);
}

}  // namespace engine
