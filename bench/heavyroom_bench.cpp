// The heavy room: the player and a crowd of mixed enemies fighting in the walled arena, with
// straight bullets streaming over their heads and trap, kill and gate volumes on the floor. One
// iteration is one frame of game logic and physics on a headless runtime, no drawing.
//
// BM_HeavyRoom/enemies/projectiles/triggers: the base room is 20/300/30; the other rows vary one
// of the three so that the cost of one more enemy, projectile or trigger volume reads as a slope.
// After warm-up a frame must not touch the heap: the run counts allocations with a replaced
// operator new and fails (exit code 1, a line per row on stderr) when any frame allocated.
// HEAVYROOM_TRACE=N prints where the first N allocations of the measured frames come from;
// HEAVYROOM_PROFILE=N runs one room alone for N frames (see Profile).
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "AllTypes.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/DisableByDistanceModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Enemy/Skill/BulletModule.h"
#include "Script/Module/PoolerContainer.h"
#include "Script/Module/PoolerObject.h"
#include "Script/Module/TriggerEventModule.h"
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
#include "engine/physics/BoxCollider.h"

namespace {
std::atomic<long> g_allocations{0};
std::atomic<long> g_leakyFrames{0};
// HEAVYROOM_TRACE=N prints the call stacks of the first N allocations of measured frames.
std::atomic<bool> g_tracing{false};
std::atomic<int> g_traceLeft{0};
void TraceAllocation() {
  if (!g_tracing.load(std::memory_order_relaxed) || g_traceLeft.fetch_sub(1) <= 0) return;
  g_tracing = false;  // the stack printer must not trace itself
  void* frames[24];
  const int depth = backtrace(frames, 24);
  std::fputs("---- allocation\n", stderr);
  backtrace_symbols_fd(frames, depth, 2);
  g_tracing = true;
}
}  // namespace

// The counting allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  TraceAllocation();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::Vec3;
using Vesk::Gameplay::BulletModule;
using Vesk::Gameplay::EnemyController;

// This thread's own processor time: what a frame cost, without the time other processes took
// the core away in the middle of it.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

// The median and the 99th percentile of a list of frame times, sorting it.
struct Spread {
  double median = 0.0;
  double p99 = 0.0;
};
Spread SpreadOf(std::vector<double>& micros) {
  if (micros.empty()) return {};
  std::sort(micros.begin(), micros.end());
  return {micros[micros.size() / 2], micros[std::min(micros.size() - 1, micros.size() * 99 / 100)]};
}

constexpr float kFrame = 1.f / 60.f;
constexpr float kEndless = 1.0e7f;  // health points: nobody falls, so the fight never ends
// Pools, particle buffers and contact lists reach their size, and every enemy has used each of
// its skills (a warning marker's tween and a shell's blast zone are built at their first use).
constexpr int kWarmupFrames = 1800;
// In a crowd some enemy may not have found its chance for a skill by then, and builds what it
// needs at that first use: warm-up goes on until this many frames in a row allocated nothing,
// for at most kWarmupLimit frames in all.
constexpr int kQuietFrames = 1800;
constexpr int kWarmupLimit = 8 * kWarmupFrames;
const char* const kKinds[] = {"Brawler", "Dasher", "Jumper", "Gunner", "Mortar", "Guard", "SpikedGuard"};

struct HeavyRoom {
  engine::Runtime rt;
  Vesk::Module::PoolerContainer* rain = nullptr;
  int projectiles = 0;

  HeavyRoom(int enemies, int projectileCount, int triggers) : projectiles(projectileCount) {
    engine::Log::SetEcho(false);
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
    engine::SettingsStore::OpenMemory();
    engine::Random::Seed(11);
    engine::Input::Reset();
    if (std::string error = rt.sceneManager().LoadNow("Arena"); !error.empty()) throw std::runtime_error(error);
    rt.TickFrames(2, kFrame);
    auto* room = engine::FindObjectByName("Room");
    auto* controller = room->GetComponent<Vesk::Gameplay::RoomController>();
    for (engine::GameObject* go : engine::FindGameObjectsWithTag("Enemy")) engine::Destroy(*go);
    controller->listEnemies.clear();
    AddEnemies(*room, *controller, enemies);
    AddTriggers(triggers);
    AddRain();
    Vesk::Gameplay::CharacterStatusModule& hero = *Vesk::Gameplay::CharacterController::instance->status;
    hero.fltHealth = kEndless;
    hero.SetCurrentHealth(kEndless);
    Vesk::UI::UIController::instance->StartGame();
    rt.TickFrames(2, kFrame);
  }
  ~HeavyRoom() {
    engine::Input::Reset();
    engine::SettingsStore::Close();
  }

  // Mixed kinds on rings around the centre, started by their room, never dying.
  void AddEnemies(engine::GameObject& room, Vesk::Gameplay::RoomController& controller, int count) {
    for (int i = 0; i < count; ++i) {
      engine::GameObject& prefab = engine::SceneLoader::Prefab(rt, kKinds[i % std::size(kKinds)]);
      engine::GameObject& copy = engine::Instantiate(prefab, &room.transform());
      const float ring = 4.f + 1.6f * static_cast<float>(i % 4);
      const float angle = 0.9f * static_cast<float>(i);
      copy.transform().SetPosition(Vec3(ring * std::sin(angle), 0.f, 2.f + ring * std::cos(angle)));
      auto* enemy = copy.GetComponent<EnemyController>();
      enemy->status->fltHealth = kEndless;
      controller.listEnemies.emplace_back(enemy);
      enemy->InitializeEnemy();
    }
  }

  // Spike floors and sweeping bars on the floor, kill volumes under it, gates across it.
  void AddTriggers(int count) {
    for (int i = 0; i < count; ++i) {
      const float x = -9.f + 18.f * static_cast<float>((i * 7) % 10) / 9.f;
      const float z = -7.f + 18.f * static_cast<float>((i * 3) % 10) / 9.f;
      switch (i % 4) {
        case 0:
          Place("SpikeFloor", Vec3(x, 0.f, z));
          break;
        case 1:
          Place(i % 8 == 1 ? "SweepBar" : "SpikeFloor", Vec3(x, 0.f, z));
          break;
        case 2:
          Place("KillVolume", Vec3(x, -3.f, z));
          break;
        default: {
          auto& gate = engine::GameObject::Create("Gate");
          gate.transform().SetPosition(Vec3(x, 0.f, z));
          auto& box = gate.AddComponent<engine::BoxCollider>();
          box.size = Vec3(3.f, 2.f, 0.5f);
          box.isTrigger = true;
          gate.AddComponent<Vesk::Module::TriggerEventModule>().isOnce = false;
        }
      }
    }
  }
  void Place(const char* prefab, const Vec3& at) {
    engine::GameObject& copy = engine::Instantiate(engine::SceneLoader::Prefab(rt, prefab));
    copy.transform().SetPosition(at);
  }

  // A pool of the gunner's bullets streaming over the fight, each switched off by distance.
  void AddRain() {
    engine::GameObject& gunner = engine::SceneLoader::Prefab(rt, "Gunner");
    engine::Transform* templ = gunner.transform().Find("Facing/Skills/Fan/Muzzle/Bullet");
    auto& holder = engine::GameObject::Create("Rain");
    holder.SetActive(false);
    rain = &holder.AddComponent<Vesk::Module::PoolerContainer>();
    rain->prefabs.emplace_back(&templ->gameObject());
    rain->poolSize = projectiles;
    holder.SetActive(true);
    for (auto& free : rain->collection)
      if (auto* far = free->GetComponent<Vesk::Gameplay::DisableByDistanceModule>()) far->fltMaxDistance = 15.f;
  }
  void Fire() {
    for (int guard = 0; !rain->collection.empty() && guard < projectiles; ++guard) {
      engine::GameObject* copy = rain->Pop(false);
      auto* bullet = copy->GetComponent<BulletModule>();
      const float side = engine::Random::Range(-1.f, 1.f);
      const float yaw = engine::Random::Range(0.f, 360.f);
      const Vec3 from = Vec3(side * 8.f, 3.6f, 2.f) - engine::QuatFromEuler({0.f, yaw, 0.f}) * engine::kForward * 6.f;
      bullet->Initialize(engine::QuatFromEuler({0.f, yaw, 0.f}), from, nullptr);
    }
  }

  void Frame() {
    Fire();
    rt.Tick(kFrame);
  }

  void WarmUp() {
    int quiet = 0;
    for (int i = 0; i < kWarmupLimit && (i < kWarmupFrames || quiet < kQuietFrames); ++i) {
      const long before = g_allocations.load();
      Frame();
      quiet = g_allocations.load() == before ? quiet + 1 : 0;
    }
  }
};

void BM_HeavyRoom(benchmark::State& state) {
  auto room = std::make_unique<HeavyRoom>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                          static_cast<int>(state.range(2)));
  room->WarmUp();
  if (const char* trace = std::getenv("HEAVYROOM_TRACE")) {
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder before tracing starts
    g_traceLeft = std::atoi(trace);
    g_tracing = true;
  }
  std::vector<double> micros, cpuMicros;
  micros.reserve(1 << 20);
  cpuMicros.reserve(1 << 20);
  long allocations = 0;
  for (auto _ : state) {
    const long before = g_allocations.load();
    const double cpu0 = ThreadMicros();
    const auto t0 = std::chrono::steady_clock::now();
    room->Frame();
    const auto t1 = std::chrono::steady_clock::now();
    const double cpu1 = ThreadMicros();
    allocations += g_allocations.load() - before;
    if (micros.size() < micros.capacity()) {
      micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      cpuMicros.push_back(cpu1 - cpu0);
    }
  }
  g_tracing = false;
  const auto [median, p99] = SpreadOf(micros);
  const Spread cpu = SpreadOf(cpuMicros);
  state.counters["cpu_median_us"] = cpu.median;
  state.counters["cpu_p99_over_median"] = cpu.median > 0 ? cpu.p99 / cpu.median : 0.0;
  int live = 0;
  for (auto* bullet : engine::FindGameObjectsWithTag("Damage"))
    if (bullet->GetComponent<BulletModule>()) ++live;
  state.counters["median_us"] = median;
  state.counters["p99_us"] = p99;
  state.counters["p99_over_median"] = median > 0 ? p99 / median : 0.0;
  state.counters["live_bullets"] = live;
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  if (allocations != 0) {
    std::fprintf(
        stderr, "HeavyRoom %ld/%ld/%ld: %.1f heap allocations per frame after warm-up (median %.0f us, p99 %.0f us)\n",
        static_cast<long>(state.range(0)), static_cast<long>(state.range(1)), static_cast<long>(state.range(2)),
        static_cast<double>(allocations) / static_cast<double>(state.iterations()), median, p99);
    g_leakyFrames.fetch_add(1);  // the figures still come out; the run's exit code fails it
  }
}
BENCHMARK(BM_HeavyRoom)
    ->ArgNames({"enemies", "projectiles", "triggers"})
    ->Args({20, 300, 30})
    ->Args({10, 300, 30})
    ->Args({40, 300, 30})
    ->Args({20, 150, 30})
    ->Args({20, 600, 30})
    ->Args({20, 300, 15})
    ->Args({20, 300, 60})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// HEAVYROOM_PROFILE=N[,enemies,projectiles,triggers]: one room alone (the base room unless
// given), N frames after warm-up, and their mean processor time: a fixed amount of work to hold
// a profiler to, or to compare two builds by.
// The measured frames sit in a function of their own, so that a profiler can be told to count
// only them (valgrind --tool=callgrind --toggle-collect='*PlayFrames*').
__attribute__((noinline)) void PlayFrames(HeavyRoom& room, int frames) {
  for (int i = 0; i < frames; ++i) room.Frame();
}

int Profile(int frames, int enemies, int projectiles, int triggers) {
  HeavyRoom room(enemies, projectiles, triggers);
  room.WarmUp();
  const long before = g_allocations.load();
  const double t0 = ThreadMicros();
  PlayFrames(room, frames);
  const double t1 = ThreadMicros();
  const long allocations = g_allocations.load() - before;
  std::printf("HeavyRoom %d/%d/%d: %d frames, %.1f us processor time per frame, %ld heap allocations\n", enemies,
              projectiles, triggers, frames, (t1 - t0) / std::max(frames, 1), allocations);
  return allocations == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* profile = std::getenv("HEAVYROOM_PROFILE")) {
    int frames = 0, enemies = 20, projectiles = 300, triggers = 30;
    std::sscanf(profile, "%d,%d,%d,%d", &frames, &enemies, &projectiles, &triggers);
    return Profile(frames, enemies, projectiles, triggers);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_leakyFrames.load() != 0) {
    std::fprintf(stderr, "HeavyRoom: %ld benchmark runs allocated on the heap after warm-up\n", g_leakyFrames.load());
    return 1;
  }
  return 0;
}
