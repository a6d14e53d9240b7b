// Every level played headless by the autoplay bot with seed 1, as `rumble --headless --autoplay`
// plays it. For each level it reports the heap allocations of a frame after the first
// (allocs_per_frame, to be 0), the worst frame's CPU time after the first (worst_ms), the mean
// tick, and how many times faster than real time the whole loop runs, bot included (realtime_x by
// the clock on the wall, realtime_cpu_x by the thread's CPU time, which a busy machine disturbs less).
// BM_LevelWindowed plays the start of Level 1 in a window drawn offscreen, drawing included. A
// level that allocates after its first frame headless fails the run (exit status 1).
//
// Run it pinned to one core: taskset -c 3 build/bench/level_bench [--benchmark_filter=/28]
// LEVELBENCH_TRACE=N prints the call stacks of the first N allocations after a level's first frame.
#include <benchmark/benchmark.h>
#include <execinfo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "content/LevelPlay.h"

namespace {

constexpr int kLevels = 28;
constexpr int kMostFrames = 60 * 60 * 6;  // six minutes of game time, the autoplay tests' limit
bool g_failed = false;
int g_traceLeft = 0;

void PrintStack() {
  if (g_traceLeft <= 0) return;
  --g_traceLeft;
  void* frames[24];
  const int depth = backtrace(frames, 24);
  std::fputs("---- allocation\n", stderr);
  backtrace_symbols_fd(frames, depth, 2);
}

void BM_LevelAutoplay(benchmark::State& state) {
  const std::string scene = levelplay::LevelName(static_cast<int>(state.range(0)));
  long allocations = 0, allocatingFrames = 0, frames = 0;
  double worstMs = 0.0, tickMs = 0.0, wallSeconds = 0.0, cpuMs = 0.0;
  int worstFrame = 0;
  for (auto _ : state) {
    levelplay::LevelPlay play(scene);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = levelplay::ThreadCpuMs();
    for (int frame = 0; frame < kMostFrames && !play.over(); ++frame) {
      const levelplay::FrameCost cost = play.Frame();
      if (frame == 0) {
        play.WatchAllocations(&PrintStack);
        continue;  // the level's first frame builds what the level keeps
      }
      ++frames;
      allocations += cost.allocations;
      allocatingFrames += cost.allocations > 0;
      tickMs += cost.cpuMs;
      if (cost.cpuMs > worstMs) {
        worstMs = cost.cpuMs;
        worstFrame = frame;
      }
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuMs += levelplay::ThreadCpuMs() - cpuStart;
  }
  const double perFrame = static_cast<double>(allocations) / static_cast<double>(std::max(frames, 1L));
  state.counters["allocs_per_frame"] = perFrame;
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
  state.counters["worst_ms"] = worstMs;
  state.counters["worst_frame"] = worstFrame;
  state.counters["tick_us"] = 1e3 * tickMs / static_cast<double>(std::max(frames, 1L));
  const double gameSeconds = static_cast<double>(frames) * levelplay::kFrame;
  state.counters["realtime_x"] = gameSeconds / std::max(wallSeconds, 1e-9);
  state.counters["realtime_cpu_x"] = gameSeconds / std::max(cpuMs * 1e-3, 1e-9);
  if (allocations != 0) {
    g_failed = true;
    std::fprintf(stderr, "FAILED %s: %ld heap allocations in %ld frames after the first\n", scene.c_str(), allocations,
                 allocatingFrames);
  }
}
BENCHMARK(BM_LevelAutoplay)->ArgName("level")->DenseRange(1, kLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first ten seconds of a level in a window, drawn offscreen: the same counts with the drawing
// of the world, the HUD and its text included. The count is the whole process's, and a software
// renderer (Mesa's llvmpipe) allocates inside draw calls and while compiling its shaders, so it
// is reported, not held to zero: a trace of the allocations shows whether any is the game's.
void BM_LevelWindowed(benchmark::State& state) {
  constexpr int kFrames = 600;
  const std::string scene = levelplay::LevelName(static_cast<int>(state.range(0)));
  long allocations = 0, allocatingFrames = 0, frames = 0;
  double worstMs = 0.0;
  for (auto _ : state) {
    levelplay::LevelPlay play(scene, 1, false);
    const int status = play.PlayWindowed(kFrames, [&](const levelplay::FrameCost& cost) {
      if (frames++ == 0) {
        play.WatchAllocations(&PrintStack);
        return;
      }
      allocations += cost.allocations;
      allocatingFrames += cost.allocations > 0;
      worstMs = std::max(worstMs, cost.cpuMs);
    });
    if (status != 0) state.SkipWithError("the window did not open");
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(frames - 1, 1L));
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
  state.counters["worst_ms"] = worstMs;
  state.SetLabel("allocations include the GL driver's");
}
BENCHMARK(BM_LevelWindowed)->ArgName("level")->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The windowed level draws offscreen and plays no sound unless told otherwise.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  if (const char* trace = std::getenv("LEVELBENCH_TRACE")) g_traceLeft = std::atoi(trace);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return g_failed ? 1 : 0;
}
