#pragma once
// One level played by the autoplay bot, as `rumble --headless --autoplay` plays it (or in a
// window), for the benchmarks and the allocation test. Each frame counts the heap allocations and
// the CPU time of the game's own frame (the bot's reading and steering around it are left out).
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

#include "AllTypes.h"
#include "AllocationCounter.h"
#include "autoplay/Autoplay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/App.h"

namespace levelplay {

constexpr float kFrame = 1.f / 60.f;

inline std::string LevelName(int level) { return "Level " + std::to_string(level); }

// What one frame's tick cost.
struct FrameCost {
  long allocations = 0;
  double cpuMs = 0.0;  // of this thread
};

inline double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

class LevelPlay {
 public:
  explicit LevelPlay(const std::string& scene, std::uint32_t seed = 1, bool headless = true)
      : rt_(engine::RuntimeOptions{RUMBLE_DEFAULT_CONTENT_DIR, headless}), bot_(rt_, scene, seed) {
    engine::Log::SetEcho(false);
    engine::Random::Seed(seed);
    engine::Localization::Load(rt_.contentDir());
    engine::Localization::SetLanguage(engine::SystemLanguage::English);
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
    engine::SettingsStore::OpenMemory();
    engine::Input::Reset();
    engine::InputSystem::Ensure();
    if (std::string error = rt_.sceneManager().LoadNow(scene); !error.empty()) throw std::runtime_error(error);
  }
  ~LevelPlay() {
    engine::Input::Reset();
    engine::SettingsStore::Close();
  }
  LevelPlay(const LevelPlay&) = delete;
  LevelPlay& operator=(const LevelPlay&) = delete;

  // One frame: the bot acts on what the last frame showed, the game ticks, the bot reads the screen.
  FrameCost Frame() {
    bot_.BeforeFrame();
    FrameCost cost;
    const long before = alloccount::Allocations();
    const double start = ThreadCpuMs();
    alloccount::SetWatcher(watcher_);
    rt_.Tick(kFrame);
    alloccount::SetWatcher(nullptr);
    cost.cpuMs = ThreadCpuMs() - start;
    cost.allocations = alloccount::Allocations() - before;
    bot_.AfterFrame();
    return cost;
  }
  // Calls `seen` on each allocation of the game's frames from now on (null: stop).
  void WatchAllocations(void (*seen)()) { watcher_ = seen; }
  // Plays up to `frames` frames in a window (made with headless false; SDL_VIDEODRIVER=offscreen
  // draws without a display), each counted from the bot's input to the drawn frame, before the
  // swap. Returns the app loop's status.
  int PlayWindowed(int frames, const std::function<void(const FrameCost&)>& seen) {
    engine::AppOptions app;
    app.frames = frames;
    app.fixedFrameSeconds = kFrame;
    app.vsync = false;
    long before = 0;
    double start = 0.0;
    app.beforeFrame = [&] {
      bot_.BeforeFrame();
      before = alloccount::Allocations();
      start = ThreadCpuMs();
      alloccount::SetWatcher(watcher_);
    };
    app.afterFrame = [&] {
      alloccount::SetWatcher(nullptr);
      seen(FrameCost{alloccount::Allocations() - before, ThreadCpuMs() - start});
      bot_.AfterFrame();
    };
    return engine::RunApp(rt_, app);
  }
  // The bot has won or lost for good and lingered on the result.
  bool over() const { return rt_.quitRequested(); }
  rumble::autoplay::RunRecord Finish() const { return bot_.Finish(); }
  engine::Runtime& runtime() { return rt_; }

 private:
  engine::Runtime rt_;
  rumble::autoplay::Autoplay bot_;
  void (*watcher_)() = nullptr;
};

}  // namespace levelplay
