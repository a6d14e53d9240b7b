/*
 * Gives the sensing tests a quiet runtime, a hand-set input source and builders for physics
 * objects. A test places objects with At, Wall or Character, sets fields, and calls Step to let
 * physics, walkers and sensors react before it reads results. One frame equals one fixed step, so
 * a number of steps is an exact amount of simulated time.
 */
#pragma once
// A runtime ticked one fixed step per frame, and small characters and walls built in code.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/sensing/CharacterWalker.h"
#include "engine/sensing/DetectionSensor.h"
#include "engine/sensing/WalkerInput.h"

namespace sensingtest {

// Input a test sets by hand.
class FixedInput : public engine::WalkerInput {
 public:
  // Values hold until the test changes them, like a stick kept in position over many steps.
  float horizontal = 0.f, vertical = 0.f;
  bool jump = false;
  float GetHorizontalMovementInput() override { return horizontal; }
  float GetVerticalMovementInput() override { return vertical; }
  bool IsJumpKeyPressed() override { return jump; }
};

struct SensingTest : ::testing::Test {
  SensingTest() { engine::Log::SetEcho(false); }
  ~SensingTest() override { engine::Log::SetEcho(true); }

  engine::Runtime rt;

  // Fifty steps make one second.
  void Step(int n = 1) { rt.TickFrames(n, engine::Time::kFixedDeltaTime); }

  static engine::GameObject& At(const std::string& name, const engine::Vec3& position,
                                engine::Transform* parent = nullptr) {
    auto& go = engine::GameObject::Create(name, parent);
    go.transform().SetPosition(position);
    return go;
  }
  // The position is the box's centre and the size its full extent, so each face lies half the size
  // away.
  static engine::BoxCollider& Wall(const std::string& name, const engine::Vec3& position, const engine::Vec3& size) {
    auto& box = At(name, position).AddComponent<engine::BoxCollider>();
    box.size = size;
    return box;
  }
  // A standing capsule 2 units tall with its feet at `feet`.
  static engine::GameObject& Character(const std::string& name, const engine::Vec3& feet) {
    // The object's origin is the capsule's middle, half of the height of 2 above the feet; feet at
    // y = 0 put it at y = 1.
    auto& go = At(name, feet + engine::Vec3(0, 1, 0));
    auto& capsule = go.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 2.f;
    go.AddComponent<engine::Rigidbody>();
    return go;
  }
};

}  // namespace sensingtest
