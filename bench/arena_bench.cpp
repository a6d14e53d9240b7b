// The Arena in a fight: the player walking up to the nearest of 50 dummies and punching it, with everything the scene holds (HUD, combo panel, bars, damage numbers) but no
// drawing. One iteration is one frame of game logic and physics on a headless runtime.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "AllTypes.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Combo.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Room/RoomController.h"
#include "Script/UI/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"

namespace {

using Vesk::Gameplay::EnemyController;
using engine::Key;
using engine::Vec3;

constexpr float kFrame = 1.f / 60.f;
constexpr int kDummies = 50;
constexpr float kPunchReach = 1.1f;     // world units
constexpr float kEndlessHealth = 1.0e6f;  // health points: nobody falls, so the fight never ends

struct Arena {
  engine::Runtime rt;

  Arena() {
    engine::Log::SetEcho(false);
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
    engine::SettingsStore::OpenMemory();
    engine::Random::Seed(3);
    if (std::string error = rt.sceneManager().LoadNow("Arena"); !error.empty()) throw std::runtime_error(error);
    rt.TickFrames(2, kFrame);
    AddDummies();
    Vesk::UI::UIController::instance->StartGame();
    rt.TickFrames(2, kFrame);
  }
  ~Arena() { engine::SettingsStore::Close(); }

  // Tops the scene's dummies up to kDummies with copies of the prefab in rings around the
  // centre, and makes every one of them endless.
  void AddDummies() {
    auto* room = engine::FindObjectByName("Room");
    engine::GameObject& prefab = engine::SceneLoader::Prefab(rt, "Dummy");
    int have = static_cast<int>(engine::FindGameObjectsWithTag("Enemy").size());
    for (int i = have; i < kDummies; ++i) {
      float ring = 2.5f + 1.5f * static_cast<float>(i % 5);
      float angle = 0.7f * static_cast<float>(i);
      engine::GameObject& copy = engine::Instantiate(prefab, room ? &room->transform() : nullptr);
      copy.transform().SetPosition(Vec3(ring * std::sin(angle), 0.f, ring * std::cos(angle)));
    }
    for (engine::GameObject* go : engine::FindGameObjectsWithTag("Enemy"))
      if (auto* enemy = go->GetComponent<EnemyController>()) {
        enemy->InitializeEnemy();
        enemy->status->fltHealth = kEndlessHealth;
        enemy->status->SetCurrentHealth(kEndlessHealth);
      }
  }

  double DamageDealt() const {
    double damage = 0.0;
    for (engine::GameObject* go : engine::FindGameObjectsWithTag("Enemy"))
      if (auto* enemy = go->GetComponent<EnemyController>()) damage += kEndlessHealth - enemy->status->CurrentHealth();
    return damage;
  }

  // Holds the arrow keys that walk toward the nearest dummy, as a player would, and lets go of
  // them within punching reach. The camera looks along +z: W walks +z, D walks +x.
  void Steer() {
    Vec3 from = Vesk::Gameplay::CharacterController::instance->transform().position();
    Vec3 to(0.f);
    float nearest = std::numeric_limits<float>::max();
    for (engine::GameObject* go : engine::FindGameObjectsWithTag("Enemy")) {
      Vec3 d = go->transform().position() - from;
      d.y = 0.f;
      if (glm::length(d) < nearest) nearest = glm::length(d), to = d;
    }
    bool walk = nearest > kPunchReach && nearest < std::numeric_limits<float>::max();
    Hold(0, Key::W, walk && to.z > 0.38f * nearest);
    Hold(1, Key::S, walk && to.z < -0.38f * nearest);
    Hold(2, Key::D, walk && to.x > 0.38f * nearest);
    Hold(3, Key::A, walk && to.x < -0.38f * nearest);
  }
  void Hold(int slot, Key key, bool down) {
    if (held[slot] == down) return;
    held[slot] = down;
    engine::Input::Push({down ? engine::InputEvent::Kind::KeyDown : engine::InputEvent::Kind::KeyUp, 0, {}, key});
  }
  std::array<bool, 4> held{};
};

void BM_ArenaFrame50Dummies(benchmark::State& state) {
  auto arena = std::make_unique<Arena>();
  int hitsBefore = Vesk::Gameplay::Combo::instance->intBestCombo;
  long frame = 0;
  for (auto _ : state) {
    arena->Steer();
    ++frame;
    arena->rt.Tick(kFrame);
  }
  state.counters["dummies"] = static_cast<double>(engine::FindGameObjectsWithTag("Enemy").size());
  state.counters["hits_per_second"] = arena->DamageDealt() / Vesk::Gameplay::CharacterController::instance->status->fltPower /
                                      (static_cast<double>(frame) * kFrame);
  state.counters["best_combo"] = Vesk::Gameplay::Combo::instance->intBestCombo - hitsBefore;
  state.counters["frames"] = static_cast<double>(frame);
  state.SetLabel("player and 50 dummies, logic and physics, no drawing");
}
BENCHMARK(BM_ArenaFrame50Dummies)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
