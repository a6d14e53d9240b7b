#include "Script/Manager/SaveGuard.h"

#include "Script/Manager/GameManager.h"
#include "engine/core/Log.h"
#include "engine/data/SettingsStore.h"

namespace Vesk {

namespace {
// The refusal is remembered by the run's game manager; without one each refusal is logged.
bool AlreadyReported() { return GameManager::instance && GameManager::instance->isSaveRefused; }
void Remember() {
  if (GameManager::instance) GameManager::instance->isSaveRefused = true;
}
}  // namespace

int SaveGuard::ReadInt(const std::string& key, int defaultValue) {
  return engine::SettingsStore::GetInt(key, defaultValue);
}

bool SaveGuard::Report(bool saved, const std::string& what) {
  if (!saved && !AlreadyReported()) {
    Remember();
    engine::Log::Error("Progress cannot be kept: the settings store refused to save " + what +
                       "; play goes on, later saves are tried again");
  }
  return saved;
}

bool SaveGuard::WriteInt(const std::string& key, int value) {
  // The key is quoted for the report only when there is one to make: saves come mid-fight.
  const bool saved = engine::SettingsStore::SetInt(key, value);
  return saved || Report(false, "\"" + key + "\"");
}

bool SaveGuard::WriteAll(std::initializer_list<std::pair<std::string, int>> values) {
  engine::SettingsStore::Batch batch;
  std::string keys;
  for (const auto& [key, value] : values) {
    engine::SettingsStore::SetInt(key, value);
    keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
  }
  return Report(batch.Commit(), keys);
}

bool SaveGuard::Together(const std::function<void()>& writes, const std::string& what) {
  engine::SettingsStore::Batch batch;
  writes();
  return Report(batch.Commit(), what);
}

bool SaveGuard::refused() { return AlreadyReported(); }

}  // namespace Vesk
