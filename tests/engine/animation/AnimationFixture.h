#pragma once
// A runtime with the animation types and a receiver of clip events registered, plus a helper
// that builds a controller from JSON text.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace animtest {

// Notes every clip event it receives, with the clip time at which it arrived.
class EventSink : public engine::Component {
  RUMBLE_TYPE(EventSink, engine::Component)

 public:
  std::vector<std::string> calls;
  void OnHit() { calls.push_back("OnHit"); }
  void ActivateTrigger(int index) { calls.push_back("ActivateTrigger " + std::to_string(index)); }
  void Say(const std::string& word) { calls.push_back("Say " + word); }
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

// Sets an int parameter on entry, counting how often it entered, like a variant picker.
class PickVariant : public engine::StateBehaviour {
 public:
  RUMBLE_RECORD(PickVariant)
  int intValue = 7;
  std::string strParameterName = "Variant";
  int entered = 0;
  int exited = 0;
  void OnStateEnter(engine::Animator& a, const engine::StateInfo&) override {
    ++entered;
    a.SetInteger(strParameterName, intValue);
  }
  void OnStateExit(engine::Animator&, const engine::StateInfo&) override { ++exited; }
};

inline void EventSink::Bind(engine::Binder<EventSink>& b) {
  b.Method(BIND(OnHit));
  b.Method(BIND(ActivateTrigger));
  b.Method(BIND(Say));
}
inline void PickVariant::Bind(engine::Binder<PickVariant>& b) {
  b.Field(BIND(intValue));
  b.Field(BIND(strParameterName));
}

struct AnimationTest {
  AnimationTest() {
    engine::Log::SetEcho(false);
    auto& r = engine::TypeRegistry::Get();
    engine::RegisterAnimationTypes(r);
    r.Register<EventSink>();
    engine::RegisterStateBehaviour<PickVariant>(r);
    warningListener = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Warning) warnings.push_back(m);
    });
  }
  ~AnimationTest() {
    engine::Log::Unsubscribe(warningListener);
    engine::Log::SetEcho(true);
  }

  static engine::ControllerHandle Controller(const std::string& text, const std::string& label = "test.json") {
    return engine::AnimatorController::FromJson(nlohmann::json::parse(text), label);
  }
  // An object with an event sink and an animator playing `text`.
  engine::Animator& Animated(const std::string& text, const std::string& name = "Fighter") {
    auto& go = engine::GameObject::Create(name);
    sink = &go.AddComponent<EventSink>();
    auto& a = go.AddComponent<engine::Animator>();
    a.SetController(Controller(text));
    return a;
  }
  void Frames(int n, float dt = 0.1f) { rt.TickFrames(n, dt); }

  engine::Runtime rt;
  EventSink* sink = nullptr;
  std::vector<std::string> warnings;
  std::uint64_t warningListener = 0;
};

}  // namespace animtest
