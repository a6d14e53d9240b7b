// arena_speed [FRAMES] [CONTENT]: the Arena played headless as a player would (a tap on the start
// screen, then the keys held toward the nearest dummy, which the fighter punches on its own), timed
// over the frames alone: loading and, for the web build under node, compiling are left out. The
// desktop and the web build (rumble's arena_speed_node.js) print the same line, so
// bench/web-budgets.sh compares one with the other.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "AllTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::Key;
using engine::Vec3;

constexpr float kFrame = 1.f / 60.f;
constexpr float kPunchReach = 1.1f;  // world units

// Holds the keys that walk toward the nearest dummy and lets go of them within punching reach.
// The camera looks along +z: W walks +z, D walks +x.
class Steering {
 public:
  void Update() {
    engine::GameObject* player = engine::FindObjectByName("Player");
    if (!player) return;
    const Vec3 from = player->transform().position();
    Vec3 to(0.f);
    float nearest = std::numeric_limits<float>::max();
    for (engine::GameObject* go : engine::FindGameObjectsWithTag("Enemy")) {
      Vec3 d = go->transform().position() - from;
      d.y = 0.f;
      if (glm::length(d) < nearest) nearest = glm::length(d), to = d;
    }
    const bool walk = nearest > kPunchReach && nearest < std::numeric_limits<float>::max();
    Hold(0, Key::W, walk && to.z > 0.38f * nearest);
    Hold(1, Key::S, walk && to.z < -0.38f * nearest);
    Hold(2, Key::D, walk && to.x > 0.38f * nearest);
    Hold(3, Key::A, walk && to.x < -0.38f * nearest);
  }

 private:
  void Hold(int slot, Key key, bool down) {
    if (held_[slot] == down) return;
    held_[slot] = down;
    Input::Push({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, {}, key});
  }
  std::array<bool, 4> held_{};
};

// Taps the start screen's control where it is drawn.
bool TapToStart(engine::Runtime& runtime) {
  engine::GameObject* control = engine::FindObjectByName("StartControl");
  auto* rect = control ? control->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return false;
  const engine::Vec2 at = rect->screenRect().center();
  Input::Push({InputEvent::Kind::PointerDown, Input::kMouseFinger, at});
  runtime.Tick(kFrame);
  Input::Push({InputEvent::Kind::PointerUp, Input::kMouseFinger, at});
  runtime.Tick(kFrame);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 20000;
  const std::string content = argc > 2 ? argv[2] : RUMBLE_DEFAULT_CONTENT_DIR;
  engine::Log::SetEcho(false);
  // The generator belongs to the runtime, so the runtime comes first.
  engine::Runtime runtime({content, true});
  engine::Random::Seed(5);
  rumble::RegisterAllTypes(engine::TypeRegistry::Get());
  engine::SettingsStore::OpenMemory();
  if (std::string error = runtime.sceneManager().LoadNow("Arena"); !error.empty()) {
    std::fprintf(stderr, "arena_speed: %s\n", error.c_str());
    return 1;
  }
  runtime.TickFrames(2, kFrame);
  if (!TapToStart(runtime)) {
    std::fprintf(stderr, "arena_speed: the Arena has no StartControl to tap\n");
    return 1;
  }
  Steering steering;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    steering.Update();
    runtime.Tick(kFrame);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("arena_speed: %d frames in %.3f s: %.1f us a frame, %zu dummies standing\n", frames, seconds,
              seconds * 1e6 / frames, engine::FindGameObjectsWithTag("Enemy").size());
  return 0;
}
