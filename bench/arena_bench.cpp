// The Arena in a fight: the player walking up to the nearest dummy and punching it, with everything
// the scene holds (HUD, combo panel, bars, damage numbers) but no drawing. One iteration is one
// frame of game logic and physics on a headless runtime.
//
// BM_ArenaFrame runs with 12, 25 and 50 dummies: the step between the times is the cost of one
// more enemy. BM_ArenaFrameAllocs counts the heap allocations of a frame after warm-up; any at
// all is a failure, and the executable exits with status 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Script/Character/CharacterController.h"
#include "Script/Character/Combo.h"
#include "content/AllocationCounter.h"
#include "content/ArenaFight.h"

namespace {

using arenafight::ArenaFight;
using arenafight::kFrame;

constexpr int kWarmUpFrames = 600;  // ten seconds, and on to the top combo rank
bool g_failed = false;

void BM_ArenaFrame(benchmark::State& state) {
  auto arena = std::make_unique<ArenaFight>(static_cast<int>(state.range(0)));
  const int hitsBefore = Vesk::Gameplay::Combo::instance->intBestCombo;
  long frame = 0;
  for (auto _ : state) {
    arena->Frame();
    ++frame;
  }
  state.counters["dummies"] = arena->dummies();
  state.counters["hits_per_second"] = arena->DamageDealt() /
                                      Vesk::Gameplay::CharacterController::instance->status->fltPower /
                                      (static_cast<double>(frame) * kFrame);
  state.counters["best_combo"] = Vesk::Gameplay::Combo::instance->intBestCombo - hitsBefore;
  state.SetLabel("player and dummies, logic and physics, no drawing");
}
BENCHMARK(BM_ArenaFrame)->ArgName("dummies")->Arg(12)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_ArenaFrameAllocs(benchmark::State& state) {
  auto arena = std::make_unique<ArenaFight>(static_cast<int>(state.range(0)));
  arena->WarmUp(kWarmUpFrames);
  long allocations = 0;

  for (auto _ : state) {
    const long before = alloccount::Allocations();
    arena->Frame();
    allocations += alloccount::Allocations() - before;
  }
  const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = perFrame;
  if (allocations != 0) {
    g_failed = true;
    const std::string message =
        "heap allocations in a steady Arena frame: " + std::to_string(perFrame) + " per frame, want 0";
    std::fprintf(stderr, "FAILED %s\n", message.c_str());
    state.SkipWithError(message.c_str());
  }
}
BENCHMARK(BM_ArenaFrameAllocs)->ArgName("dummies")->Arg(12)->Arg(50)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return g_failed ? 1 : 0;
}
