// The broadphase keeps a box tree per layer and stretches the boxes of steadily moving bodies
// ahead of them: pairs must still come and go exactly as the shapes meet and part.
#include "PhysicsFixture.h"

namespace physicstest {

using engine::Physics;
using engine::Vec3;

using LayerBroadphase = PhysicsTest;

// A bullet moved by code streams through a row of targets: it enters each once, while it is at
// it, and leaves each once after it passed, however its box is stretched ahead of it.
TEST_F(LayerBroadphase, AStreamingTriggerMeetsEachTargetOnceAsItPasses) {
  struct Target {
    const char* name;
    float x;
  };
  const Target targets[] = {{"A", 2.f}, {"B", 4.f}, {"C", 7.f}};
  for (const Target& t : targets) Wall(t.name, {t.x, 0, 0}, {0.5f, 0.5f, 0.5f});
  auto& bullet = Trigger("Bullet", {0, 0, 0}, 0.25f);
  auto& log = Log(bullet);
  std::vector<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    bullet.transform().Translate({0.18f, 0, 0});
    Step();
    const float x = bullet.transform().position().x;
    for (const std::string& event : log.events) {
      seen.push_back(event);
      const Target* target = nullptr;
      for (const Target& t : targets)
        if (event.ends_with(std::string(":") + t.name)) target = &t;
      ASSERT_NE(target, nullptr) << event;
      // Touching means closer than the two half sizes (0.25 + 0.25), give or take Bullet's margin.
      const float apart = std::abs(x - target->x);
      if (event.starts_with("enter")) {
        EXPECT_LE(apart, 0.5f + 0.1f) << event << " at x = " << x;
      } else {
        EXPECT_GE(apart, 0.5f - 0.1f) << event << " at x = " << x;
        EXPECT_GT(x, target->x) << event;
      }
    }
    log.events.clear();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"enter:A", "exit:A", "enter:B", "exit:B", "enter:C", "exit:C"}));
}

// Pooled bullets are placed anew far from where they were: the jump leaves the old target at once
// and meets what stands at the new place in the same step.
TEST_F(LayerBroadphase, AJumpLeavesTheOldPlaceAndMeetsTheNewOneInOneStep) {
  Wall("Old", {0, 0, 0}, {1, 1, 1});
  Wall("New", {40, 0, 0}, {1, 1, 1});
  auto& bullet = Trigger("Bullet", {0, 0, 0}, 0.25f);
  auto& log = Log(bullet);
  for (int i = 0; i < 5; ++i) {
    bullet.transform().Translate({0.01f, 0, 0});  // a few small moves first, to stretch its box
    Step();
  }
  ASSERT_EQ(log.events, std::vector<std::string>{"enter:Old"});
  log.events.clear();
  bullet.transform().SetPosition({40, 0, 0});
  Step();
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter:New", "exit:Old"}));
}

// A layer that ignores itself never pairs its own bodies, yet each still meets the other layers.
TEST_F(LayerBroadphase, ALayerThatIgnoresItselfStillMeetsOtherLayers) {
  constexpr int kShots = 20, kTargets = 21;  // free layers
  Physics::IgnoreLayerCollision(kShots, kShots, true);
  auto& target = Trigger("Target", {0, 0, 0}, 1.f);
  target.gameObject().SetLayer(kTargets);
  std::vector<ContactLog*> logs;
  for (int i = 0; i < 4; ++i) {
    auto& shot = Trigger("Shot" + std::to_string(i), {0.1f * static_cast<float>(i), 0, 0}, 0.5f);
    shot.gameObject().SetLayer(kShots);
    logs.push_back(&Log(shot));
  }
  auto& targetLog = Log(target);
  Step(3);
  for (ContactLog* log : logs) EXPECT_EQ(log->events, std::vector<std::string>{"enter:Target"});
  EXPECT_EQ(targetLog.events.size(), 4u);
  // Letting the layer meet itself again pairs the shots with one another.
  Physics::IgnoreLayerCollision(kShots, kShots, false);
  Step();
  for (ContactLog* log : logs) EXPECT_EQ(log->events.size(), 4u);  // the target and three shots
}

// A ray meets bodies on every layer's tree and reports the nearest, whichever tree holds it.
TEST_F(LayerBroadphase, ARayFindsTheNearestBodyAcrossLayers) {
  for (int layer : {0, 4, 9}) {
    SCOPED_TRACE(layer);
    auto& far = Wall("Far", {0, 0, 8}, {2, 2, 1});
    auto& near = Wall("Near", {0, 0, 4}, {2, 2, 1});
    near.gameObject().SetLayer(layer);
    far.gameObject().SetLayer(layer == 0 ? 4 : 0);
    Step();
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.f, Physics::kDefaultRaycastLayers, &hit));
    EXPECT_EQ(hit.collider.get(), &near);
    engine::Destroy(far.gameObject());
    engine::Destroy(near.gameObject());
    Step();
  }
}

}  // namespace physicstest
