#pragma once
// The fixture of the game tests: a headless runtime with every engine and game type registered, a
// settings store in memory, a seeded generator, and helpers that build the usual actors in code.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "Script/Manager/GameManager.h"
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SettingsStore.h"

namespace gametest {

inline constexpr float kFrame = 1.f / 60.f;

class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(engine::RuntimeOptions options = {}) : rt_(std::move(options)) {
    engine::Log::SetEcho(false);
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    engine::RegisterEngineTypes(registry);
    Vesk::RegisterGameTypes(registry);
    engine::SettingsStore::OpenMemory();
    engine::Random::Seed(7);
  }
  ~GameTest() override { engine::SettingsStore::Close(); }

  void Tick(int frames = 1) { rt_.TickFrames(frames, kFrame); }
  // Ticks until `seconds` of game time have passed (rounded up to whole frames).
  void TickSeconds(float seconds) { Tick(static_cast<int>(seconds / kFrame + 0.999f)); }

  Vesk::GameManager& Manager() {
    if (!manager_) manager_ = &engine::GameObject::Create("GameManager").AddComponent<Vesk::GameManager>();
    return *manager_;
  }
  // A manager with play running.
  Vesk::GameManager& Playing() {
    Vesk::GameManager& m = Manager();
    m.StartPlay();
    return m;
  }

  engine::Runtime rt_;
  Vesk::GameManager* manager_ = nullptr;
};

}  // namespace gametest
