// Drawing cost on the machine's GL ES 3.0 (Mesa's software renderer under SDL_VIDEODRIVER=offscreen):
//   BM_ShowcaseFrame  the Showcase scene at 540 x 960, one whole frame (simulation and drawing,
//                     finished on the GPU), with its draw calls
//   BM_CrowdedRoom    a room with 20 characters, 200 particles and a full HUD; the draw-call
//                     budget for it is 150
//   BM_Level28Room    the first room of Level 28 as a player sees it: lava world dressing (sky,
//                     hills, props), its enemies and the HUD, waiting for the tap that starts play
//   BM_Level28Fight   the same room in play: the bot has tapped start and fights its enemies, with
//                     their warnings, bars, damage numbers and particles on screen (the frames
//                     differ, so the figure is a mean over the fight)
// The target is 60 frames a second (16.7 ms) on one core of Mesa's software renderer:
//   SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=1 \
//     taskset -c 2 build/bench/render_bench
// Run: SDL_VIDEODRIVER=offscreen build/bench/render_bench
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "AllTypes.h"
#include "autoplay/Autoplay.h"
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "platform/DesktopSession.h"

namespace {

// Both benchmarks call this after constructing their Runtime and before opening a session or
// creating objects.
void RegisterAll() {
  engine::Log::SetEcho(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Get());
  engine::RegisterUiTypes(engine::TypeRegistry::Get());
}

// Turns vsync off so that frame times are not held to the display's refresh rate. On failure it
// marks the benchmark as skipped and returns false, and the caller must then return without
// entering the timing loop.
bool Open(benchmark::State& state, engine::DesktopSession& session) {
  engine::AppOptions options;
  options.vsync = false;
  if (std::string error = session.Open(options); !error.empty()) {
    state.SkipWithError(("no GL ES 3.0 window: " + error).c_str());
    return false;
  }
  return true;
}

// The last frame's drawing figures, as the benchmark's counters.
void ReportStats(benchmark::State& state, engine::Runtime& runtime) {
  const auto& stats = runtime.GetSystem<engine::RenderSystem>().stats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  state.counters["particles"] = stats.particles;
  state.counters["ui_quads"] = stats.uiQuads;
}

void Measure(benchmark::State& state, engine::Runtime& runtime, engine::DesktopSession& session) {
  session.Tick(1.f / 60.f);  // the first frame uploads meshes
  for (auto _ : state) {
    session.Tick(1.f / 60.f);
    glFinish();
  }
  ReportStats(state, runtime);
}

// Opens the window and loads Level 28; false (with the reason given to the benchmark) if either fails.
bool OpenLevel28(benchmark::State& state, engine::Runtime& runtime, engine::DesktopSession& session) {
  if (!Open(state, session)) return false;
  if (std::string error = runtime.sceneManager().LoadNow("Level 28"); !error.empty()) {
    state.SkipWithError(error.c_str());
    return false;
  }
  return true;
}

// The session is declared after the runtime it refers to, so it is destroyed first. The scene is
// loaded only once the session is open.
void BM_ShowcaseFrame(benchmark::State& state) {
  engine::Runtime runtime({RUMBLE_CONTENT_DIR, false});
  RegisterAll();
  engine::DesktopSession session(runtime);
  if (!Open(state, session)) return;
  runtime.sceneManager().SetBuildList({"Showcase"});
  // LoadNow reports failure as text, and an empty string means the scene loaded.
  if (std::string error = runtime.sceneManager().LoadNow("Showcase"); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  Measure(state, runtime, session);
}
// Iterations are added until the timed loop has run for at least two seconds, which steadies the
// mean.
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Anchors and pivot all sit at (0, 0), so position is the offset from the parent's matching corner
// and size is the element's full size. Returns the object so that the caller can add a graphic or
// use it as a parent.
engine::GameObject& HudElement(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size) {
  auto& go = engine::GameObject::Create("Hud", &parent);
  auto& rt = go.AddComponent<engine::RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.f, 0.f};
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return go;
}

void BuildCrowdedRoom() {
  auto& cam = engine::GameObject::Create("Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0.f, 12.f, -12.f});
  cam.transform().SetEulerAngles({40.f, 0.f, 0.f});
  cam.AddComponent<engine::Camera>();
  engine::GameObject::Create("Sun").AddComponent<engine::Light>().transform().SetEulerAngles({50.f, -30.f, 0.f});
  auto& floor = engine::GameObject::Create("Floor").AddComponent<engine::MeshRenderer>();
  floor.mesh = "plane";
  floor.size = {2.f, 1.f, 2.f};
  for (int i = 0; i < 4; ++i) {
    auto& wall = engine::GameObject::Create("Wall").AddComponent<engine::MeshRenderer>();
    wall.transform().SetPosition({i < 2 ? (i ? 10.f : -10.f) : 0.f, 1.f, i >= 2 ? (i == 3 ? 10.f : -10.f) : 0.f});
    wall.size = i < 2 ? engine::Vec3{0.5f, 2.f, 20.f} : engine::Vec3{20.f, 2.f, 0.5f};
  }
  for (int i = 0; i < 20; ++i) {
    auto& go = engine::GameObject::Create("Character");
    go.transform().SetPosition({static_cast<float>(i % 5) * 3.f - 6.f, 0.f, static_cast<float>(i / 5) * 3.f - 4.f});
    go.AddComponent<engine::Model>().recipe = i == 0 ? "fighter" : "dummy";
  }
  for (int i = 0; i < 4; ++i) {
    auto& fx = engine::GameObject::Create("Sparks").AddComponent<engine::ParticleSystem>();
    fx.transform().SetPosition({static_cast<float>(i) * 3.f - 4.5f, 1.f, 0.f});
    fx.looping = true;
    fx.duration = 1000.f;  // one burst, then the particles just live on
    fx.maxParticles = 50;
    fx.rateOverTime = 0.f;
    fx.startLifetime = engine::FloatRange{100.f};  // they stay: 50 each, 200 in all
    fx.bursts = {engine::ParticleBurst{0.f, 50}};
  }
  auto& canvasGo = engine::GameObject::Create("Hud");
  canvasGo.AddComponent<engine::RectTransform>();
  canvasGo.AddComponent<engine::Canvas>();
  auto& root = canvasGo.transform();
  for (int i = 0; i < 14; ++i)
    HudElement(root, {40.f + static_cast<float>(i % 7) * 140.f, 1700.f - static_cast<float>(i / 7) * 140.f},
               {120.f, 120.f})
        .AddComponent<engine::Image>()
        .sprite = "icon_attack";
  for (int i = 0; i < 5; ++i)
    HudElement(root, {40.f + static_cast<float>(i) * 90.f, 1850.f}, {80.f, 80.f}).AddComponent<engine::Image>().sprite =
        "heart_full";
  auto& joystick = HudElement(root, {300.f, 200.f}, {360.f, 360.f});
  joystick.AddComponent<engine::Image>().sprite = "joystick_base";
  HudElement(joystick.transform(), {120.f, 120.f}, {120.f, 120.f}).AddComponent<engine::Image>().sprite =
      "joystick_knob";
  auto& bar = HudElement(root, {140.f, 1560.f}, {800.f, 40.f});
  bar.AddComponent<engine::Image>().sprite = "white";
  auto& fill = HudElement(bar.transform(), {0.f, 0.f}, {600.f, 40.f}).AddComponent<engine::Image>();
  fill.color = engine::Colors::Red;
  const char* texts[] = {"Stage 12", "Combo <color=#ffbf36>x42</color>", "<b>SSS</b>", "1234", "Boss", "Pause"};
  for (int i = 0; i < 6; ++i) {
    auto& label =
        HudElement(root, {60.f, 1400.f - static_cast<float>(i) * 70.f}, {600.f, 60.f}).AddComponent<engine::Label>();
    label.text = texts[i];
    label.fontSize = 48.f;
  }
}

void BM_CrowdedRoom(benchmark::State& state) {
  engine::Runtime runtime({RUMBLE_CONTENT_DIR, false});
  RegisterAll();
  engine::DesktopSession session(runtime);
  if (!Open(state, session)) return;
  BuildCrowdedRoom();
  // Together with the untimed tick in Measure, two frames pass before timing starts.
  session.Tick(1.f / 60.f);
  Measure(state, runtime, session);
}
BENCHMARK(BM_CrowdedRoom)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Level28Room(benchmark::State& state) {
  engine::Runtime runtime({RUMBLE_CONTENT_DIR, false});
  engine::Log::SetEcho(false);
  rumble::RegisterAllTypes(engine::TypeRegistry::Get());
  engine::DesktopSession session(runtime);
  if (!OpenLevel28(state, runtime, session)) return;
  for (int i = 0; i < 30; ++i) session.Tick(1.f / 60.f);  // the rooms have settled and the HUD is in
  Measure(state, runtime, session);
}
BENCHMARK(BM_Level28Room)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Level28Fight(benchmark::State& state) {
  engine::Runtime runtime({RUMBLE_CONTENT_DIR, false});
  engine::Log::SetEcho(false);
  rumble::RegisterAllTypes(engine::TypeRegistry::Get());
  engine::DesktopSession session(runtime);
  if (!OpenLevel28(state, runtime, session)) return;
  rumble::autoplay::Autoplay bot(runtime, "Level 28", 5);
  const auto frame = [&] {
    bot.BeforeFrame();
    session.Tick(1.f / 60.f);
    bot.AfterFrame();
  };
  for (int i = 0; i < 60 * 4; ++i) frame();  // play has started and the bot is in among them
  for (auto _ : state) {
    frame();
    glFinish();
  }
  ReportStats(state, runtime);
}
BENCHMARK(BM_Level28Fight)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
