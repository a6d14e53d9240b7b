#pragma once
// A headless runtime with the effect types registered, ticked at 1/8 s (exact in binary floats).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/FxSystem.h"
#include "engine/fx/FxTypes.h"
#include "engine/fx/ParticleSystem.h"

namespace fxtest {

inline constexpr float kDt = 0.125f;

struct FxTest : ::testing::Test {
  FxTest() {
    engine::Log::SetEcho(false);
    engine::RegisterFxTypes(engine::TypeRegistry::Get());
  }
  ~FxTest() override { engine::Log::SetEcho(true); }
  void Frames(int n) { rt.TickFrames(n, kDt); }

  // An effect that throws only what its bursts say, with particles that live `lifetime` seconds.
  engine::ParticleSystem& Effect(const std::string& name = "fx", float lifetime = 100.f,
                                 engine::Transform* parent = nullptr) {
    auto& go = engine::GameObject::Create(name, parent);
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.rateOverTime = 0.f;
    ps.startLifetime = lifetime;
    ps.startSpeed = 0.f;
    ps.maxParticles = 1000;
    return ps;
  }

  engine::Runtime rt;
};

}  // namespace fxtest
