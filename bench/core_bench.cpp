// Core costs: Update dispatch, copying a prefab, loading a scene file, resuming routines, and the
// heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>

#include "core/RoutineScheduler.h"
#include "demo/DemoTicker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"

namespace {
// Constant-initialized, so it is ready even for allocations made by static initializers before
// main.
std::atomic<long> g_allocations{0};
}

// The counting allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  // Relaxed order is enough, because the counter guards no other data. The default array new calls
  // this operator, so arrays are counted too.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failed allocation, so a request for zero
  // bytes asks for one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Does next to nothing in Update, so that the time measured with it is mostly the cost of reaching
// it.
struct BenchSpinner : engine::Component {
  RUMBLE_TYPE(BenchSpinner, engine::Component)

 public:
  float angle = 0.f;
  float speed = 1.f;
  void Update() override { angle += speed * engine::Time::deltaTime(); }
};

// Each resume adds one to the counter and suspends again; the loop never finishes, so the number
// of waiting routines stays constant during a run.
struct BenchWaiter : engine::Component {
  RUMBLE_TYPE(BenchWaiter, engine::Component)

 public:
  int resumed = 0;
  engine::Routine Loop() {
    for (;;) {
      co_await engine::NextFrame{};
      ++resumed;
    }
  }
};

// The scene from WriteScene sets speed by name, so the two must stay in step. The angle is not
// bound.
void BenchSpinner::Bind(engine::Binder<BenchSpinner>& b) { b.Field(BIND(speed)); }
void BenchWaiter::Bind(engine::Binder<BenchWaiter>&) {}

void Register() {
  engine::TypeRegistry::Get().Register<BenchSpinner>();
  engine::TypeRegistry::Get().Register<BenchWaiter>();
}

void UpdateDispatch(benchmark::State& state) {
  engine::Runtime rt;
  Register();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine::GameObject::Create("s").AddComponent<BenchSpinner>();
  rt.Tick(1.f / 60);
  for (auto _ : state) rt.Tick(1.f / 60);
  // The rate is components times iterations per second, and the inversion makes it seconds per
  // component: 1000 components in a frame of 10 us give 1e-8 s, shown as 10n.
  state.counters["ns_per_component"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(UpdateDispatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Builds 20 objects, the root and 19 parts, with a spinner on each part.
engine::GameObject& MakePrefab() {
  auto& root = engine::GameObject::Create("prefab");
  engine::Transform* parent = &root.transform();
  for (int i = 1; i < 20; ++i) {
    auto& child = engine::GameObject::Create("part" + std::to_string(i), parent);
    child.AddComponent<BenchSpinner>().speed = static_cast<float>(i);
    // Every fourth part becomes the parent of those after it: parts 1 to 4 hang under the root, 5
    // to 8 under part 4, and so on to 17 to 19 under part 16. The copy thus has to rebuild a deep
    // hierarchy, not a flat list.
    if (i % 4 == 0) parent = &child.transform();
  }
  root.SetActive(false);
  return root;
}

void Instantiate20(benchmark::State& state) {
  engine::Runtime rt;
  Register();
  engine::GameObject& prefab = MakePrefab();
  int made = 0;
  for (auto _ : state) {
    engine::GameObject& copy = engine::Instantiate(prefab);
    benchmark::DoNotOptimize(&copy);
    engine::Destroy(copy);
    // Destroyed copies are only queued, so a tick outside the timing clears them. Doing it once
    // per 256 copies bounds the backlog at 5120 objects and keeps the overhead of pausing the
    // timer out of most iterations.
    if (++made % 256 == 0) {
      state.PauseTiming();
      rt.Tick(1.f / 60);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(Instantiate20)->Unit(benchmark::kMicrosecond);

// Writes a small content folder, with the scene, the build list and the physics layers, and
// returns its path. Files left by an earlier run are overwritten.
std::string WriteScene(int objects) {
  const auto dir = std::filesystem::temp_directory_path() / "rumble-bench-content";
  std::filesystem::create_directories(dir / "scenes");
  nlohmann::json objs = nlohmann::json::array();
  // A group is one root and four children, so 500 objects make 100 groups; a count that is not a
  // multiple of five is rounded down.
  for (int i = 0; i < objects / 5; ++i) {
    nlohmann::json root{{"name", "group" + std::to_string(i)}, {"position", {i, 0, 0}}};
    // The children entry starts as null, and the first push_back turns it into an array.
    for (int k = 0; k < 4; ++k)
      root["children"].push_back({{"name", "child" + std::to_string(k)},
                                  {"components", {{{"type", "BenchSpinner"}, {"fields", {{"speed", k}}}}}}});
    objs.push_back(root);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything loads it.
  std::ofstream(dir / "scenes" / "Big.json") << nlohmann::json{{"objects", objs}}.dump();
  std::ofstream(dir / "build.json") << R"({"scenes": ["Big"]})";
  nlohmann::json layers = nlohmann::json::array();
  for (int i = 0; i < 32; ++i) layers.push_back(i == 0 ? "Default" : "");
  std::ofstream(dir / "physics.json") << nlohmann::json{{"layers", layers}}.dump();
  return dir.string();
}

void LoadScene500(benchmark::State& state) {
  const std::string dir = WriteScene(500);
  engine::Runtime rt({dir, true});
  Register();
  for (auto _ : state) {
    const std::string error = rt.sceneManager().LoadNow("Big");
    if (!error.empty()) state.SkipWithError(error.c_str());
    state.PauseTiming();
    // Runs with the timer stopped, so the result covers LoadNow alone, including reading the file.
    rt.Tick(1.f / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(LoadScene500)->Unit(benchmark::kMillisecond);

void ResumeRoutines1000(benchmark::State& state) {
  engine::Runtime rt;
  Register();
  for (int i = 0; i < 1000; ++i) {
    auto& w = engine::GameObject::Create("w").AddComponent<BenchWaiter>();
    w.StartCoroutine(w.Loop());
  }
  rt.Tick(1.f / 60);
  int frame = rt.clock().frameCount;
  // Calls the scheduler directly to leave the rest of a tick out of the time. The clock stands
  // still here, so the frame number is raised by hand; otherwise waits for the next frame would
  // not come due again.
  for (auto _ : state) rt.routines().ResumeFrameWaits(rt.clock().time, rt.clock().unscaledTime, ++frame);
}
BENCHMARK(ResumeRoutines1000)->Unit(benchmark::kMicrosecond);

// The demo scene, once its ticks and greeting are done, plus 200 routines resumed every frame.
void SteadyFrameAllocations(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Runtime rt;
  Register();
  rumble::RegisterAppTypes(engine::TypeRegistry::Get());
  if (const std::string error = rt.sceneManager().LoadNow("Demo"); !error.empty()) state.SkipWithError(error.c_str());
  for (int i = 0; i < 200; ++i) {
    auto& w = engine::GameObject::Create("w").AddComponent<BenchWaiter>();
    w.StartCoroutine(w.Loop());
    w.gameObject().AddComponent<BenchSpinner>();
  }
  // 200 ticks are about 3.3 seconds of game time.
  for (int i = 0; i < 200; ++i) rt.Tick(1.f / 60);
  long allocations = 0;
  for (auto _ : state) {
    // Reading the counter right around Tick leaves out what the benchmark library allocates
    // between iterations. The figure is only reported: a value above zero does not fail the run.
    const long before = g_allocations.load();
    rt.Tick(1.f / 60);
    allocations += g_allocations.load() - before;
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
