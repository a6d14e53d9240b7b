#pragma once
// A repeatable Arena run: the scene from the build list, a fixed seed, and a fixed input script
// (a tap on the start control, a walk forward on W, then the keys and later the floating joystick
// steered toward the nearest standing dummy). After every frame the state is written out as text
// and hashed, so two runs can be compared frame by frame and the first difference shown.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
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
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "replay/StateHash.h"

namespace determinism {

inline constexpr float kFrame = 1.f / 60.f;

struct ArenaScript {
  std::uint32_t seed = 11;
  int frames = 1800;        // frames after the tap
  int walkFrames = 30;      // frames of W alone right after the tap
  int joystickFrom = 900;   // from this frame after the tap the joystick steers instead of the keys
  float punchReach = 1.1f;  // world units: the script stops walking this close to a dummy
};

struct ArenaTrace {
  std::string error;                  // why the run could not be played, empty when it was
  std::vector<std::uint64_t> hashes;  // the state's hash after every frame, tap frames included
  int bestCombo = 0;                  // hits
  int deadDummies = 0;
};

// The state written out and hashed is the replays' own (app/replay/StateHash.h), so a replay
// checks a run exactly as this test compares two.
using rumble::replay::DescribeState;
using rumble::replay::Fnv1a;
using rumble::replay::HashState;

// Plays the script in a runtime of its own, all at once (Play, where `onFrame` sees the runtime
// after every frame) or a frame at a time (Begin, Step, Finish), so that two runs can play side
// by side. Between frames another runtime may be current: whatever the script reads or feeds
// goes to the run's own runtime, inside its scope.
class ArenaPlayer {
 public:
  explicit ArenaPlayer(const ArenaScript& script) : script_(script) {}

  template <class OnFrame>
  ArenaTrace Play(OnFrame&& onFrame) {
    if (Begin())
      while (Step()) onFrame(*rt_, frame_ - 1);
    return Finish();
  }
  ArenaTrace Play() {
    return Play([](engine::Runtime&, int) {});
  }

  // Makes the run's runtime and loads the arena; false (with the trace's error) when it cannot play.
  bool Begin() {
    engine::Log::SetEcho(false);
    auto& registry = engine::TypeRegistry::Get();
    engine::RegisterEngineTypes(registry);
    Vesk::RegisterGameTypes(registry);
    rumble::RegisterAppTypes(registry);
    // The store, the screen, the input and the generator are the run's runtime's own.
    rt_ = std::make_unique<engine::Runtime>();
    InArena([&] {
      engine::SettingsStore::OpenMemory();
      engine::Random::Seed(script_.seed);
      trace_.error = rt_->sceneManager().LoadNow("Arena");
      if (trace_.error.empty() && !Ready()) trace_.error = "the arena lacks its manager, player or start control";
    });
    return trace_.error.empty();
  }
  // Feeds the script's input for the next frame and plays it; false once the script is done.
  bool Step() {
    if (!trace_.error.empty() || frame_ >= script_.frames + 3) return false;
    InArena([&] { Feed(frame_); });
    rt_->Tick(kFrame);
    trace_.hashes.push_back(HashState(*rt_));
    ++frame_;
    return true;
  }
  // Ends the run's runtime and hands over what it did.
  ArenaTrace Finish() {
    if (rt_ && trace_.error.empty()) {
      InArena([&] {
        trace_.bestCombo = Vesk::Gameplay::Combo::instance ? Vesk::Gameplay::Combo::instance->intBestCombo : -1;
        for (Vesk::Gameplay::EnemyController* d : Dummies()) trace_.deadDummies += d->status->isDead ? 1 : 0;
      });
    }
    rt_.reset();
    engine::Log::SetEcho(true);
    return std::move(trace_);
  }
  engine::Runtime& runtime() { return *rt_; }

 private:
  static bool Ready() {
    auto* ui = Vesk::UI::UIController::instance.get();
    return Vesk::GameManager::instance && Vesk::Gameplay::CharacterController::instance && ui && ui->eventStartGame;
  }
  template <class F>
  void InArena(F&& step) {
    const engine::Runtime::Scope scope(*rt_);
    step();
  }

  // Frame 0 shows the arena; frames 1 and 2 tap the start control; then the script walks.
  void Feed(int frame) {
    if (frame == 1) {
      start_ = Vesk::UI::UIController::instance->eventStartGame->gameObject()
                   .GetComponent<engine::RectTransform>()
                   ->screenRect()
                   .center();
      Pointer(engine::InputEvent::Kind::PointerDown, start_);
    } else if (frame == 2) {
      Pointer(engine::InputEvent::Kind::PointerUp, start_);
    } else if (frame >= 3) {
      const int i = frame - 3;
      if (i < script_.walkFrames)
        HoldOnly({engine::Key::W});
      else if (i < script_.joystickFrom)
        SteerWithKeys();
      else
        SteerWithJoystick(i == script_.joystickFrom);
    }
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
    const engine::Vec2 drag =
        distance > script_.punchReach ? engine::Vec2(to.x, to.z) / distance * 120.f : engine::Vec2(0.f);
    Pointer(engine::InputEvent::Kind::PointerMove, anchor + drag);
  }

  ArenaScript script_;
  std::unique_ptr<engine::Runtime> rt_;
  ArenaTrace trace_;
  int frame_ = 0;
  engine::Vec2 start_{0.f};
  std::set<engine::Key> held_;
};

}  // namespace determinism
