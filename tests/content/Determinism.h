#pragma once
// A repeatable Arena run: the scene from the build list, a fixed seed, and a fixed input script
// (a tap on the start control, a walk forward on W, then the keys and later the floating joystick
// steered toward the nearest standing dummy). After every frame the state is written out as text
// and hashed, so two runs can be compared frame by frame and the first difference shown.
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Combo.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Manager/GameManager.h"
#include "Script/UI/UIController.h"
#include "demo/DemoTicker.h"
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SettingsStore.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

namespace determinism {

inline constexpr float kFrame = 1.f / 60.f;

struct ArenaScript {
  std::uint32_t seed = 11;
  int frames = 1800;           // frames after the tap
  int walkFrames = 30;         // frames of W alone right after the tap
  int joystickFrom = 900;      // from this frame after the tap the joystick steers instead of the keys
  float punchReach = 1.1f;     // world units: the script stops walking this close to a dummy
};

struct ArenaTrace {
  std::string error;               // why the run could not be played, empty when it was
  std::vector<std::uint64_t> hashes;  // the state's hash after every frame, tap frames included
  int bestCombo = 0;               // hits
  int deadDummies = 0;
};

// FNV-1a, 64 bits: stable across processes and builds, unlike std::hash.
inline std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

inline long long Rounded(float v) { return std::llround(static_cast<double>(v) * 1e4); }

// Every live object in creation order: name, active flag, world position to 1e-4, the health of
// its character status, where its particles are and where it stands on the screen (interface
// elements); then the combo and the game manager. Read inside the run's runtime, whichever is current.
inline std::string DescribeState(engine::Runtime& rt) {
  const engine::Runtime::Scope scope(rt);
  std::ostringstream out;
  for (const engine::GameObject* go : rt.objects()) {
    if (!go || go->destroyQueued()) continue;
    const engine::Vec3 p = go->transform().position();
    out << go->name() << ' ' << go->activeSelf() << ' ' << Rounded(p.x) << ' ' << Rounded(p.y) << ' '
        << Rounded(p.z);
    if (const auto* status = go->GetComponent<Vesk::Gameplay::CharacterStatusModule>())
      out << " hp " << Rounded(status->CurrentHealth()) << ' ' << status->isDead;
    if (const auto* rect = go->GetComponent<engine::RectTransform>())
      out << " ui " << Rounded(rect->screenPosition().x) << ' ' << Rounded(rect->screenPosition().y);
    if (const auto* fx = go->GetComponent<engine::ParticleSystem>()) {
      engine::Vec3 sum{0.f};
      for (const engine::Vec3& q : fx->positions()) sum += q;
      out << " fx " << fx->positions().size() << ' ' << Rounded(sum.x) << ' ' << Rounded(sum.y) << ' ' << Rounded(sum.z);
    }
    out << '\n';
  }
  if (Vesk::Gameplay::Combo* combo = Vesk::Gameplay::Combo::instance.get())
    out << "combo " << combo->intCurrentCombo << ' ' << combo->intBestCombo << ' ' << combo->intBestComboRank << ' '
        << Rounded(combo->fltCurrentTime) << '\n';
  if (Vesk::GameManager* m = Vesk::GameManager::instance.get()) {
    out << "manager " << m->isGamePlay << ' ' << m->isGameFinish << ' ' << m->intSelectedCharacter << ' '
        << m->intGemHave << ' ' << m->intCurrentLevel << ' ' << m->intUnlockStage << ' '
        << Rounded(m->floatStageDuration) << ' ' << m->intCountTryReview;
    if (m->resultData) out << " result " << m->resultData->intRewardGem << ' ' << m->resultData->intBestCombo;
    out << '\n';
  }
  return out.str();
}

inline std::uint64_t HashState(engine::Runtime& rt) { return Fnv1a(DescribeState(rt)); }

// Plays the script in a runtime of its own. `onFrame` (optional) sees the runtime after every frame.
class ArenaPlayer {
 public:
  explicit ArenaPlayer(const ArenaScript& script) : script_(script) {}

  template <class OnFrame> ArenaTrace Play(OnFrame&& onFrame) {
    ArenaTrace trace;
    engine::Log::SetEcho(false);
    auto& registry = engine::TypeRegistry::Get();
    engine::RegisterEngineTypes(registry);
    Vesk::RegisterGameTypes(registry);
    rumble::RegisterAppTypes(registry);
    {
      // The store, the screen, the input and the generator are the run's runtime's own.
      engine::Runtime rt;
      engine::SettingsStore::OpenMemory();
      engine::Random::Seed(script_.seed);
      trace.error = rt.sceneManager().LoadNow("Arena");
      if (trace.error.empty() && !Ready()) trace.error = "the arena lacks its manager, player or start control";
      if (trace.error.empty()) Run(rt, trace, onFrame);
    }
    engine::Log::SetEcho(true);
    return trace;
  }
  ArenaTrace Play() {
    return Play([](engine::Runtime&, int) {});
  }

 private:
  static bool Ready() {
    auto* ui = Vesk::UI::UIController::instance.get();
    return Vesk::GameManager::instance && Vesk::Gameplay::CharacterController::instance && ui && ui->eventStartGame;
  }

  // Between frames another runtime may be current (a frame hook makes one): whatever the script
  // reads or feeds goes to the arena's own runtime, inside its scope.
  template <class OnFrame> void Run(engine::Runtime& rt, ArenaTrace& trace, OnFrame& onFrame) {
    rt_ = &rt;
    int frame = 0;
    auto tick = [&] {
      rt.Tick(kFrame);
      trace.hashes.push_back(HashState(rt));
      onFrame(rt, frame++);
    };
    auto inArena = [&](auto&& step) {
      const engine::Runtime::Scope scope(rt);
      step();
    };
    tick();
    engine::Vec2 start{0.f};
    inArena([&] {
      start = Vesk::UI::UIController::instance->eventStartGame->gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
      Pointer(engine::InputEvent::Kind::PointerDown, start);
    });
    tick();
    inArena([&] { Pointer(engine::InputEvent::Kind::PointerUp, start); });
    tick();
    for (int i = 0; i < script_.frames; ++i) {
      inArena([&] {
        if (i < script_.walkFrames)
          HoldOnly({engine::Key::W});
        else if (i < script_.joystickFrom)
          SteerWithKeys();
        else
          SteerWithJoystick(i == script_.joystickFrom);
      });
      tick();
    }
    inArena([&] {
      trace.bestCombo = Vesk::Gameplay::Combo::instance ? Vesk::Gameplay::Combo::instance->intBestCombo : -1;
      for (Vesk::Gameplay::EnemyController* d : Dummies()) trace.deadDummies += d->status->isDead ? 1 : 0;
    });
  }

  static engine::Vec3 Flat(engine::Vec3 v) {
    v.y = 0.f;
    return v;
  }
  // The dummies of the run's own runtime (not the newest one's, should another be alive).
  std::vector<Vesk::Gameplay::EnemyController*> Dummies() const {
    std::vector<Vesk::Gameplay::EnemyController*> out;
    for (engine::GameObject* go : rt_->objects())
      if (go && go->activeInHierarchy() && !go->destroyQueued() && go->CompareTag("Enemy"))
        if (auto* enemy = go->GetComponent<Vesk::Gameplay::EnemyController>()) out.push_back(enemy);
    return out;
  }
  // The flat offset from the player to the nearest standing dummy; zero when none stands.
  engine::Vec3 ToNearestDummy() const {
    const engine::Vec3 me = Vesk::Gameplay::CharacterController::instance->transform().position();
    engine::Vec3 best{0.f};
    float bestDistance = std::numeric_limits<float>::max();
    for (Vesk::Gameplay::EnemyController* d : Dummies()) {
      if (d->status->isDead) continue;
      const engine::Vec3 to = Flat(d->transform().position() - me);
      if (glm::length(to) < bestDistance) bestDistance = glm::length(to), best = to;
    }
    return best;
  }

  static void Pointer(engine::InputEvent::Kind kind, engine::Vec2 at) {
    engine::Input::Push({kind, engine::Input::kMouseFinger, at});
  }
  void HoldOnly(const std::set<engine::Key>& wanted) {
    for (engine::Key k : held_)
      if (!wanted.count(k)) engine::Input::Push({engine::InputEvent::Kind::KeyUp, 0, {}, k});
    for (engine::Key k : wanted)
      if (!held_.count(k)) engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, k});
    held_ = wanted;
  }
  // The camera looks along +z: W walks +z and D walks +x.
  void SteerWithKeys() {
    const engine::Vec3 to = ToNearestDummy();
    const float distance = glm::length(to);
    std::set<engine::Key> wanted;
    if (distance > script_.punchReach) {
      if (to.z > 0.38f * distance) wanted.insert(engine::Key::W);
      if (to.z < -0.38f * distance) wanted.insert(engine::Key::S);
      if (to.x > 0.38f * distance) wanted.insert(engine::Key::D);
      if (to.x < -0.38f * distance) wanted.insert(engine::Key::A);
    }
    HoldOnly(wanted);
  }
  // A finger held down on the screen, dragged toward the nearest dummy and back to its anchor in reach.
  void SteerWithJoystick(bool first) {
    const engine::Vec2 anchor{300.f, 500.f};
    if (first) {
      HoldOnly({});
      Pointer(engine::InputEvent::Kind::PointerDown, anchor);
      return;
    }
    const engine::Vec3 to = ToNearestDummy();
    const float distance = glm::length(to);
    // Screen positions start bottom-left: an upward drag walks +z.
    const engine::Vec2 drag = distance > script_.punchReach ? engine::Vec2(to.x, to.z) / distance * 120.f : engine::Vec2(0.f);
    Pointer(engine::InputEvent::Kind::PointerMove, anchor + drag);
  }

  ArenaScript script_;
  engine::Runtime* rt_ = nullptr;
  std::set<engine::Key> held_;
};

}  // namespace determinism
