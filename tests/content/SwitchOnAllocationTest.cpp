// Objects made switched off (a pool's copies, a room's enemies) switch on later without touching
// the heap: the bodies of their colliders and Rigidbody, their sensors' lists, their particle
// buffers and their animators are made when the scene or the copy is made.
#include <gtest/gtest.h>

#include <vector>

#include "AllTypes.h"
#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/sensing/DetectionSensor.h"

namespace {

constexpr int kCopies = 12;

struct SwitchOn : ::testing::Test {
  SwitchOn() {
    engine::Log::SetEcho(false);
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
  }
  ~SwitchOn() override { engine::Log::SetEcho(true); }

  engine::Runtime rt;

  void Step(int frames) { rt.TickFrames(frames, engine::Time::kFixedDeltaTime); }

  // A fighter as a pool keeps it: a body with a capsule, a fist volume, a sensor and sparks.
  static engine::GameObject& Fighter() {
    auto& go = engine::GameObject::Create("Fighter");
    go.SetActive(false);
    go.AddComponent<engine::Rigidbody>();
    go.AddComponent<engine::CapsuleCollider>();
    auto& fist = engine::GameObject::Create("Fist");
    fist.transform().SetParent(&go.transform(), false);
    fist.AddComponent<engine::SphereCollider>().isTrigger = true;
    fist.AddComponent<engine::DetectionSensor>();
    fist.AddComponent<engine::ParticleSystem>().maxParticles = 64;
    return go;
  }

  // Heap allocations of switching the copies on or off and of the two frames after it.
  long AllocationsOf(const std::vector<engine::GameObject*>& copies, bool active) {
    const long before = alloccount::Allocations();
    for (engine::GameObject* go : copies) go->SetActive(active);
    Step(2);
    return alloccount::Allocations() - before;
  }
};

// The next room's fighters, made switched off, come on after the last room's left: the world has
// held as many bodies before, so only what the new fighters bring could allocate.
TEST_F(SwitchOn, FightersMadeSwitchedOffSwitchOnAndOffWithoutAllocating) {
  auto& floor = engine::GameObject::Create("Floor");
  floor.AddComponent<engine::BoxCollider>().size = engine::Vec3(80.f, 1.f, 80.f);
  floor.transform().SetPosition(engine::Vec3(0.f, -0.5f, 0.f));
  Step(1);  // the floor, made in code, has its body before the fighters are made
  const engine::GameObject& original = Fighter();
  std::vector<engine::GameObject*> lastRoom, nextRoom;
  for (int i = 0; i < kCopies; ++i)
    for (auto* room : {&lastRoom, &nextRoom}) {
      const float z = room == &lastRoom ? -10.f : 10.f;
      room->push_back(&engine::Instantiate(original, engine::Vec3(2.f * static_cast<float>(i), 1.f, z),
                                           engine::Quat(1.f, 0.f, 0.f, 0.f)));
    }
  Step(2);
  const int idle = engine::PhysicsWorld::Current().objectCount();
  AllocationsOf(lastRoom, true);
  Step(30);
  AllocationsOf(lastRoom, false);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(AllocationsOf(nextRoom, true), 0) << "switching on, round " << round;
    // Each fighter's body and fist are in the world: the switch-on was not skipped.
    EXPECT_EQ(engine::PhysicsWorld::Current().objectCount(), idle + 2 * kCopies);
    EXPECT_EQ(AllocationsOf(nextRoom, false), 0) << "switching off, round " << round;
    EXPECT_EQ(engine::PhysicsWorld::Current().objectCount(), idle);
  }
}

}  // namespace
