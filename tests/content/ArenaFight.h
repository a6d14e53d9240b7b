#pragma once
// The Arena in a fight, for the benchmarks and the allocation test: the scene from the build list,
// topped up with dummies that never fall, play started, and a bot holding the arrow keys that walk
// the fighter to the nearest dummy, where it punches on its own. No drawing.
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllTypes.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/UI/PanelCombo.h"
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

namespace arenafight {

constexpr float kFrame = 1.f / 60.f;
constexpr float kPunchReach = 1.1f;       // world units
constexpr float kEndlessHealth = 1.0e6f;  // health points: nobody falls, so the fight never ends

class ArenaFight {
 public:
  // `dummies`: at least this many dummies stand in the arena (the scene's own count when lower).
  explicit ArenaFight(int dummies, unsigned seed = 3) {
    engine::Log::SetEcho(false);
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
    engine::SettingsStore::OpenMemory();
    engine::Random::Seed(seed);
    engine::Input::Reset();
    if (std::string error = rt.sceneManager().LoadNow("Arena"); !error.empty()) throw std::runtime_error(error);
    rt.TickFrames(2, kFrame);
    AddDummies(dummies);
    Vesk::UI::UIController::instance->StartGame();
    rt.TickFrames(2, kFrame);
  }
  ~ArenaFight() {
    engine::Input::Reset();
    engine::SettingsStore::Close();
  }
  ArenaFight(const ArenaFight&) = delete;
  ArenaFight& operator=(const ArenaFight&) = delete;

  // One frame: steer, then tick.
  void Frame() {
    Steer();
    rt.Tick(kFrame);
  }

  // Fights for at least `frames` frames and on until the combo has climbed to the top rank, so
  // that the first-time work of a fight (pools growing, each rank's best saved once) is behind.
  void WarmUp(int frames) {
    constexpr int kLongest = 60 * 60;  // a minute at most
    const Vesk::UI::PanelCombo* panel = Vesk::UI::UIController::instance->getPanelCombo();
    for (int i = 0; i < kLongest && (i < frames || (panel && panel->currentComboRank < panel->topRank())); ++i) Frame();
  }

  int dummies() const { return static_cast<int>(enemies_.size()); }
  double DamageDealt() const {
    double damage = 0.0;
    for (const auto* enemy : enemies_) damage += kEndlessHealth - enemy->status->CurrentHealth();
    return damage;
  }

  engine::Runtime rt;

 private:
  // Copies of the prefab go in rings around the centre.
  void AddDummies(int wanted) {
    auto* room = engine::FindObjectByName("Room");
    engine::GameObject& prefab = engine::SceneLoader::Prefab(rt, "Dummy");
    const int have = static_cast<int>(engine::FindGameObjectsWithTag("Enemy").size());
    for (int i = have; i < wanted; ++i) {
      const float ring = 2.5f + 1.5f * static_cast<float>(i % 5);
      const float angle = 0.7f * static_cast<float>(i);
      engine::GameObject& copy = engine::Instantiate(prefab, room ? &room->transform() : nullptr);
      copy.transform().SetPosition(engine::Vec3(ring * std::sin(angle), 0.f, ring * std::cos(angle)));
    }
    for (engine::GameObject* go : engine::FindGameObjectsWithTag("Enemy"))
      if (auto* enemy = go->GetComponent<Vesk::Gameplay::EnemyController>()) {
        enemy->InitializeEnemy();
        enemy->status->fltHealth = kEndlessHealth;
        enemy->status->SetCurrentHealth(kEndlessHealth);
        enemies_.push_back(enemy);
      }
  }

  // Holds the arrow keys that walk toward the nearest dummy, as a player would, and lets go of
  // them within punching reach. The camera looks along +z: W walks +z, D walks +x.
  void Steer() {
    const engine::Vec3 from = Vesk::Gameplay::CharacterController::instance->transform().position();
    engine::Vec3 to(0.f);
    float nearest = std::numeric_limits<float>::max();
    for (const auto* enemy : enemies_) {
      engine::Vec3 d = enemy->transform().position() - from;
      d.y = 0.f;
      if (glm::length(d) < nearest) nearest = glm::length(d), to = d;
    }
    const bool walk = nearest > kPunchReach && nearest < std::numeric_limits<float>::max();
    Hold(0, engine::Key::W, walk && to.z > 0.38f * nearest);
    Hold(1, engine::Key::S, walk && to.z < -0.38f * nearest);
    Hold(2, engine::Key::D, walk && to.x > 0.38f * nearest);
    Hold(3, engine::Key::A, walk && to.x < -0.38f * nearest);
  }
  void Hold(int slot, engine::Key key, bool down) {
    if (held_[static_cast<std::size_t>(slot)] == down) return;
    held_[static_cast<std::size_t>(slot)] = down;
    engine::Input::Push({down ? engine::InputEvent::Kind::KeyDown : engine::InputEvent::Kind::KeyUp, 0, {}, key});
  }

  std::vector<Vesk::Gameplay::EnemyController*> enemies_;
  std::array<bool, 4> held_{};
};

}  // namespace arenafight
