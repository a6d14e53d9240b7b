#include "engine/data/ComfortSettings.h"

#include "engine/data/SettingsStore.h"

namespace engine {

namespace {
constexpr const char* kReduceKey = "Comfort_Reduce";
constexpr const char* kNumbersKey = "Comfort_DamageNumbers";
}  // namespace

bool ComfortSettings::reduceShakeAndFlash() { return SettingsStore::GetInt(kReduceKey, 0) != 0; }
bool ComfortSettings::damageNumbers() { return SettingsStore::GetInt(kNumbersKey, 1) != 0; }
void ComfortSettings::SetReduceShakeAndFlash(bool reduce) { SettingsStore::SetInt(kReduceKey, reduce ? 1 : 0); }
void ComfortSettings::SetDamageNumbers(bool shown) { SettingsStore::SetInt(kNumbersKey, shown ? 1 : 0); }

}  // namespace engine
