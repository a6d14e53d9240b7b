// Animation costs per frame: animators playing clips with events and keyed parts, and running
// tweens. Each iteration is one whole runtime frame at 60 frames per second.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/motion/MotionTypes.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"

namespace {

// Seconds handed to every Tick. The step is fixed, so an iteration advances the animation equally
// however long it takes to run.
constexpr float kFrame = 1.f / 60.f;

// Receives the footstep and swing events of the bench fighters.
class StepCounter : public engine::Component {
  RUMBLE_TYPE(StepCounter, engine::Component)

 public:
  // One total for all three events; the benchmark adds these up after its loop.
  int steps = 0;
  void OnLeftFoot() { ++steps; }
  void OnRightFoot() { ++steps; }
  void OnAttackEnd() { ++steps; }
};

// The events in kFighter name these methods as strings, so a method renamed here must be renamed
// there too.
void StepCounter::Bind(engine::Binder<StepCounter>& b) {
  b.Method(BIND(OnLeftFoot));
  b.Method(BIND(OnRightFoot));
  b.Method(BIND(OnAttackEnd));
}

// A fighter: a walk loop with two footstep events keying both arms, and a punch on a trigger.
const char* kFighter = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Coolingdown", "type": "bool"}],
  "states": [{"name": "Walk", "loop": true, "clip": {"length": 0.5,
                "tracks": [{"path": "Model/ArmL", "rotation": [[0, [0, 0, 0]], [0.25, [60, 0, 0]], [0.5, [0, 0, 0]]]},
                           {"path": "Model/ArmR", "rotation": [[0, [60, 0, 0]], [0.25, [0, 0, 0]], [0.5, [60, 0, 0]]]}],
                "events": [{"time": 0.1, "method": "OnLeftFoot"}, {"time": 0.35, "method": "OnRightFoot"}]}},
             {"name": "Punch", "clip": {"length": 0.3,
                "tracks": [{"path": "Model/ArmR", "position": [[0, [0, 0, 0]], [0.15, [0, 0, 0.6]], [0.3, [0, 0, 0]]]}],
                "events": [{"time": 0.3, "method": "OnAttackEnd"}]}}],
  "transitions": [{"from": "Walk", "to": "Punch", "conditions": [{"param": "Attack"}, {"param": "Coolingdown", "value": false}]},
                  {"from": "Punch", "to": "Walk", "exitTime": 1}]
})";

// Builds state.range(0) fighters before the timed loop, then measures whole ticks while groups of
// them are told to punch.
void BM_AnimatorsWithEvents(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Runtime rt;
  auto& registry = engine::TypeRegistry::Get();
  engine::RegisterAnimationTypes(registry);
  registry.Register<StepCounter>();
  // Parsed once and given to all the animators, so the JSON work stays out of the per-fighter
  // setup.
  const auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(kFighter), "bench");
  std::vector<engine::Animator*> animators;
  std::vector<StepCounter*> counters;
  for (int i = 0; i < state.range(0); ++i) {
    auto& go = engine::GameObject::Create("Fighter");
    // The names and nesting must match the track paths in kFighter, "Model/ArmL" and "Model/ArmR",
    // which start below the fighter.
    auto& model = engine::GameObject::Create("Model", &go.transform());
    engine::GameObject::Create("ArmL", &model.transform());
    engine::GameObject::Create("ArmR", &model.transform());
    counters.push_back(&go.AddComponent<StepCounter>());
    auto& a = go.AddComponent<engine::Animator>();
    a.SetController(controller);
    // With 100 animators the speeds run from 0.9 to 1.098.
    a.speed = 0.9f + 0.002f * static_cast<float>(i);  // out of step, like a crowd
    animators.push_back(&a);
  }
  // One tick before timing starts, so that first-frame work is not measured. Its events are still
  // counted, which is why the average below divides by `frame + 1`.
  rt.Tick(kFrame);
  long frame = 0;
  for (auto _ : state) {
    // Every 30 frames, half a second of game time, one animator in three gets the trigger. Frame
    // 30 starts at index 1, frame 60 at 2 and frame 90 at 0, so each animator is triggered once in
    // 90 frames.
    if (++frame % 30 == 0)
      for (std::size_t i = static_cast<std::size_t>(frame / 30) % 3; i < animators.size(); i += 3)
        animators[i]->SetTrigger("Attack");
    rt.Tick(kFrame);
  }
  long steps = 0;
  for (auto* c : counters) steps += c->steps;
  // For scale: 100 animators that only walked at speed 1 would fire 2 events per 0.5 seconds each,
  // about 6.7 per frame together.
  state.counters["events/frame"] = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(frame + 1));
  state.counters["animators"] = static_cast<double>(animators.size());
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_AnimatorsWithEvents)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_RunningCodeTweens(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Runtime rt;
  engine::RegisterMotionTypes(engine::TypeRegistry::Get());
  for (int i = 0; i < state.range(0); ++i) {
    auto& go = engine::GameObject::Create("Gem");
    // Durations grow by a millisecond per object, from 0.5 to 0.999 seconds for 500, so the tweens
    // do not all turn round on the same frame.
    engine::Tween::LocalMoveY(go.transform(), 1.f, 0.5f + 0.001f * static_cast<float>(i))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
  }
  rt.Tick(kFrame);
  for (auto _ : state) rt.Tick(kFrame);
  // Read after the loop, so it shows how many tweens were still active at the end and whether the
  // measured load was the intended one.
  state.counters["running"] = static_cast<double>(engine::Tween::ActiveCount());
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_RunningCodeTweens)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_RunningTweenAnimations(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Runtime rt;
  engine::RegisterMotionTypes(engine::TypeRegistry::Get());
  for (int i = 0; i < state.range(0); ++i) {
    auto& go = engine::GameObject::Create("Badge");
    auto& a = go.AddComponent<engine::TweenAnimation>();
    // Odd indices scale and even ones rotate, 250 of each for 500 objects. The end value below
    // makes the same choice and must stay paired with it.
    a.animationType = i % 2 ? engine::TweenKind::Scale : engine::TweenKind::LocalRotate;
    a.endValueV3 = i % 2 ? engine::Vec3(1.2f) : engine::Vec3(0.f, 0.f, 30.f);
    a.duration = 0.4f;
    a.loops = -1;
    a.loopType = engine::LoopType::Yoyo;
    a.easeType = engine::Ease::OutBack;
  }
  rt.Tick(kFrame);
  for (auto _ : state) rt.Tick(kFrame);
  state.counters["running"] = static_cast<double>(engine::Tween::ActiveCount());
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_RunningTweenAnimations)->Arg(500)->Unit(benchmark::kMicrosecond);

// The frame with nothing animated, to tell the runtime's own cost apart.
void BM_EmptyFrame(benchmark::State& state) {
  engine::Runtime rt;
  // The count is fixed, as this benchmark takes no Arg. BM_AnimatorsWithEvents has four objects
  // per fighter, 400 in all, so subtracting this time from that one does not leave animation cost
  // alone.
  for (int i = 0; i < 100; ++i) engine::GameObject::Create("Still");
  rt.Tick(kFrame);
  for (auto _ : state) rt.Tick(kFrame);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
