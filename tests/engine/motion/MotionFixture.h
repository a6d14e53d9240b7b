#pragma once
// A runtime with the motion types and a tintable stand-in registered.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/motion/MotionTypes.h"
#include "engine/motion/Tintable.h"

namespace motiontest {

// What an image or a mesh renderer is to a fade: a colour to read and write.
class FakeTint : public engine::Component, public engine::Tintable {
  RUMBLE_TYPE(FakeTint, engine::Component)

 public:
  engine::Color tint = engine::Colors::White;
  engine::Color GetTint() const override { return tint; }
  void SetTint(const engine::Color& c) override { tint = c; }
};

// Counts calls from designer events and particle feedbacks.
class ParticleSystem : public engine::Component {
  RUMBLE_TYPE(ParticleSystem, engine::Component)

 public:
  int plays = 0;
  void Play() { ++plays; }
};

inline void FakeTint::Bind(engine::Binder<FakeTint>&) {}
inline void ParticleSystem::Bind(engine::Binder<ParticleSystem>& b) { b.Method(BIND(Play)); }

struct MotionTest {
  MotionTest() {
    engine::Log::SetEcho(false);
    auto& r = engine::TypeRegistry::Get();
    engine::RegisterMotionTypes(r);
    r.Register<FakeTint>();
    r.Register<ParticleSystem>();
  }
  ~MotionTest() { engine::Log::SetEcho(true); }
  void Frames(int n, float dt = 0.1f) { rt.TickFrames(n, dt); }
  engine::Runtime rt;
};

}  // namespace motiontest
