// Physics costs: one fixed step of a busy room (walking characters, flying trigger projectiles,
// walls), and one sensor refresh among a crowd.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/sensing/CharacterWalker.h"
#include "engine/sensing/DetectionSensor.h"
#include "engine/sensing/WalkerInput.h"

namespace {

using engine::Vec3;

// Half the side of the square floor, so the room is 30 by 30. The outer walls are centred on this
// line and 1 thick, which puts their inner faces at 14.5.
constexpr float kRoomHalf = 15.f;  // world units

// Walks in a slow circle, so the walkers keep meeting each other and the walls.
class CircleInput : public engine::WalkerInput {
 public:
  // Heading in radians. A full turn takes about 314 fixed steps at 0.02 each.
  float phase = 0.f;
  float GetHorizontalMovementInput() override { return std::cos(phase); }
  float GetVerticalMovementInput() override { return std::sin(phase); }
  bool IsJumpKeyPressed() override { return false; }
  void FixedUpdate() override { phase += 0.02f; }
};

// A straight projectile moved by its own code, wrapping round inside the room.
class Projectile : public engine::Component {
 public:
  Vec3 velocity{0.f};  // world units per second
  void FixedUpdate() override {
    Vec3 p = transform().position() + velocity * engine::Time::kFixedDeltaTime;
    // Only x and z wrap; height stays as it was. The 0.9 lands the projectile well inside the
    // limit of 14, so it does not flip straight back on the next step: 14.1 becomes -12.69.
    for (int axis : {0, 2})
      if (std::abs(p[axis]) > kRoomHalf - 1.f) p[axis] = -p[axis] * 0.9f;
    transform().SetPosition(p);
  }
};

engine::GameObject& At(const std::string& name, const Vec3& position) {
  auto& go = engine::GameObject::Create(name);
  go.transform().SetPosition(position);
  return go;
}

void Wall(const Vec3& position, const Vec3& size) {
  auto& go = At("Wall", position);
  go.SetLayer(14);
  go.AddComponent<engine::BoxCollider>().size = size;
}

void BuildRoom() {
  // Centred half a unit down and 1 thick, so the top of the floor is at y = 0.
  Wall({0, -0.5f, 0}, {2 * kRoomHalf, 1, 2 * kRoomHalf});
  for (float s : {-1.f, 1.f}) {
    Wall({s * kRoomHalf, 1.5f, 0}, {1, 4, 2 * kRoomHalf});
    Wall({0, 1.5f, s * kRoomHalf}, {2 * kRoomHalf, 4, 1});
  }
  for (int i = 0; i < 6; ++i) Wall({-10.f + 4.f * i, 1.5f, (i % 2 ? 5.f : -5.f)}, {1, 3, 3});  // pillars
}

// Spaces the walkers evenly on a circle of radius 9. With 20 of them that is 18 degrees, or about
// 2.8 units, between neighbours, so capsules 0.8 wide start apart.
void BuildWalkers(int count) {
  for (int i = 0; i < count; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    auto& go = At("Walker", {9.f * std::cos(a), 1.f, 9.f * std::sin(a)});
    go.SetLayer(9);
    auto& capsule = go.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 2.f;
    go.AddComponent<engine::Rigidbody>();
    auto& walker = go.AddComponent<engine::CharacterWalker>();
    auto& input = go.AddComponent<CircleInput>();
    // Each walker starts its circle at a different heading, so they do not all move in step.
    input.phase = a;
    walker.mobileInput = &input;
  }
}

// Scatters the projectiles by arithmetic instead of random numbers, so every run starts from the
// same layout. Both coordinates fall from -13 up to 13, inside the wrapping limit: i = 8 gives x =
// 29.6 mod 26 - 13 = -9.4.
void BuildProjectiles(int count) {
  for (int i = 0; i < count; ++i) {
    const float a = 0.618f * static_cast<float>(i);
    auto& go = At("Bullet", {std::fmod(3.7f * static_cast<float>(i), 26.f) - 13.f, 1.f,
                             std::fmod(5.3f * static_cast<float>(i), 26.f) - 13.f});
    go.SetTag("Damage");
    go.SetLayer(11);
    auto& ball = go.AddComponent<engine::SphereCollider>();
    ball.radius = 0.2f;
    ball.isTrigger = true;
    go.AddComponent<Projectile>().velocity = Vec3(std::cos(a), 0.f, std::sin(a)) * 6.f;
  }
}

void BM_FixedStepBusyRoom(benchmark::State& state) {
  engine::Log::SetEcho(false);
  auto rt = std::make_unique<engine::Runtime>();
  BuildRoom();
  BuildWalkers(20);
  BuildProjectiles(200);
  rt->TickFrames(50, engine::Time::kFixedDeltaTime);             // settle
  // The room carries on from one iteration to the next, so the figure is a mean over changing
  // positions.
  for (auto _ : state) rt->Tick(engine::Time::kFixedDeltaTime);  // one frame = one fixed step
  state.SetLabel("20 walkers, 200 trigger projectiles, 15 walls");
}
BENCHMARK(BM_FixedStepBusyRoom)->Unit(benchmark::kMicrosecond);

// The candidates stand 6 units from the sensor, whose radius is 8, so they are all within reach.
// Nothing ticks inside the loop, so each refresh meets the same scene.
void BM_SensorRefresh20(benchmark::State& state) {
  engine::Log::SetEcho(false);
  auto rt = std::make_unique<engine::Runtime>();
  auto& sensor = At("Sensor", {0, 1, 0}).AddComponent<engine::DetectionSensor>();
  sensor.radius = 8.f;
  sensor.layerMask = engine::LayerMask::GetMask("Enemy");
  for (int i = 0; i < 20; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 20.f;
    auto& go = At("Enemy", {6.f * std::cos(a), 1.f, 6.f * std::sin(a)});
    go.SetLayer(9);
    go.AddComponent<engine::SphereCollider>().radius = 0.5f;
  }
  rt->Tick(engine::Time::kFixedDeltaTime);
  for (auto _ : state) {
    sensor.Refresh();
    // Uses the result, so the compiler cannot drop the query.
    benchmark::DoNotOptimize(sensor.GetNearest());
  }
  state.SetLabel("20 candidates in range");
}
BENCHMARK(BM_SensorRefresh20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
