// Particle simulation and sound synthesis costs.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/fx/FxSystem.h"
#include "engine/fx/ParticleSystem.h"

namespace {

// Ten looping effects of 200 particles each: 2,000 live particles, dying and being reborn.
void BM_Simulate2000Particles(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Runtime rt;
  for (int i = 0; i < 10; ++i) {
    auto& go = engine::GameObject::Create("fx" + std::to_string(i));
    go.transform().SetPosition({static_cast<float>(i), 0.f, 0.f});
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.looping = true;
    ps.maxParticles = 200;
    // 400 births a second with a mean lifetime of one second would keep about 400 alive, twice
    // maxParticles, so the cap holds each effect full and a dead particle is soon replaced.
    ps.rateOverTime = 400.f;
    ps.startLifetime = engine::FloatRange(0.8f, 1.2f);
    ps.gravityModifier = 0.5f;
    ps.sizeOverLifetime = {1.f, 0.f};
    ps.colorOverLifetime = {engine::Colors::White, engine::Color(1.f, 0.5f, 0.f, 0.f)};
    // Every second effect simulates in local space, so both modes share the load equally.
    if (i % 2) ps.simulationSpace = engine::SimulationSpace::Local;
    // Restarted once the fields are set, so that playback begins with these values.
    ps.Stop();
    ps.Play();
  }
  engine::FxSystem& fx = engine::FxSystem::Get();
  // 120 steps are two seconds, longer than the longest lifetime of 1.2 seconds, so timing starts
  // with births and deaths already mixed.
  for (int i = 0; i < 120; ++i) fx.Step(1.f / 60.f);
  for (auto _ : state) {
    fx.Step(1.f / 60.f);
    benchmark::DoNotOptimize(fx.particleSystems().data());
  }
  // Reads the live count after the run, which shows whether the intended load was really there.
  state.counters["particles"] = fx.particleCount();
}
BENCHMARK(BM_Simulate2000Particles)->Unit(benchmark::kMicrosecond);

// Every recipe of the game synthesized from scratch (the start-up cost when all are used).
void BM_SynthesizeAllRecipes(benchmark::State& state) {
  const std::vector<std::string> names = engine::AudioClipLibrary::Names(RUMBLE_CONTENT_DIR);
  double seconds = 0.0;
  for (auto _ : state) {
    // Without emptying the cache, passes after the first would time lookups instead of synthesis.
    engine::AudioClipLibrary::ClearCache();
    // Reset in each pass, so the counter reports the length of one full set and does not grow with
    // the iterations.
    seconds = 0.0;
    for (const std::string& name : names) {
      auto clip = engine::AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, name);
      // A name that yields no clip adds no length, yet it still counts in the recipes figure.
      if (clip) seconds += clip->length();
    }
  }
  state.counters["recipes"] = static_cast<double>(names.size());
  state.counters["audio_seconds"] = seconds;
}
BENCHMARK(BM_SynthesizeAllRecipes)->Unit(benchmark::kMillisecond);

// The two music loops alone, the largest share of the synthesis.
void BM_SynthesizeMusic(benchmark::State& state) {
  for (auto _ : state) {
    engine::AudioClipLibrary::ClearCache();
    benchmark::DoNotOptimize(engine::AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "music_normal"));
    benchmark::DoNotOptimize(engine::AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "music_top"));
  }
}
BENCHMARK(BM_SynthesizeMusic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
